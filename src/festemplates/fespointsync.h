#pragma once

#include <QStringList>

class TezTableModel;
struct FesKindInfo;

/// Carries the rows of a front-end template to some of the devices that were made from it.
///
/// Rows and columns are those of the model. Each call works inside the caller's transaction and
/// returns false at its first step that fails.
class FesPointSync
{
public:
    /// \a model has loaded template rows of one kind: points, settings or data blocks.
    FesPointSync(TezTableModel &model, const QStringList &devices);

    /// Gives each device a row made from the template row, with the next number on its RTU.
    bool add(int row) const;
    /// Deletes the devices' rows, then the template row. The model keeps it until it is read again.
    bool remove(int row) const;

    /// Whether the devices' rows have an editable counterpart of the column.
    bool canPush(int column) const;
    /// Writes the row's values in those of \a columns that can be pushed.
    bool push(int row, const QList<int> &columns) const;
    /// Stores \a values as the template row, moves the devices' rows over to a changed tag, and
    /// pushes \a columns. If the devices' rows cannot follow, the template row stays as it was.
    bool modify(int row, const QStringList &values, const QList<int> &columns) const;

private:
    QStringList getSyncTables(QString &column) const;
    bool renamePointRefs(const QString &oldTag, const QString &newTag) const;
    bool update(const QString &tag, const QStringList &assignments) const;
    QString madeFrom(const QString &tag) const;
    QString tagOf(int row) const;

    TezTableModel &m_model;
    const QStringList m_devices;
    /// Null when the rows are of no known kind, which no device has.
    const FesKindInfo *const m_kind;
};
