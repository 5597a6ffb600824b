#pragma once

#include "data/engine.h"

#include <QUrl>

/// A project on a server that a team shares. The password is read from PLANTFORGE_DB_PASSWORD each
/// time a connection is opened.
class MariaDbEngine final : public Engine
{
public:
    /// Null, and the reason in \a error, unless \a text is a mariadb:// URL without a password.
    static std::shared_ptr<const Engine> fromUrl(const QString &text, QString &error);
    explicit MariaDbEngine(const QUrl &url);

    QString description() const override;
    QString driver() const override;
    QString open(QSqlDatabase &database) const override;
    State state(const QSqlDatabase &database) const override;
    bool isLockTimeout(const QSqlError &error) const override;
    int maxBoundValues(const QSqlDatabase &database) const override;
    QString beginStatement() const override;
    bool callProcedure(Connection &connection, const QString &name,
                       const QStringList &arguments) const override;

    QString tablesQuery() const override;
    bool exclusively(Connection &connection, const std::function<bool()> &setUp) const override;
    QString ownScript() const override;
    QStringList createTable(const TableDefinition &definition) const override;

private:
    QString createTrigger(const SqlStatement &trigger) const override;
    QStringList createProcedure(const QString &name, const QStringList &parameters,
                                const QStringList &body) const override;

    QUrl m_url;
};
