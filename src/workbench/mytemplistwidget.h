#pragma once

#include "recordlistwidget.h"

/// A list of templates that can be dragged into the kit tree and takes the tree's rows back.
class TemplateListWidget : public RecordListWidget
{
    Q_OBJECT

public slots:
    void onSearchlistPluginText(const QString &text);

signals:
    void sigDropFromPluginTree();

protected:
    TemplateListWidget(const QString &dragFormat, QWidget *parent);

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
    bool dropMimeData(int index, const QMimeData *data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    const QString m_dragFormat;
};

/// Back-end templates.
class MyTempListWidget : public TemplateListWidget
{
    Q_OBJECT

public:
    explicit MyTempListWidget(QWidget *parent = nullptr);
};

/// Front-end templates.
class MyFesTempListWidget : public TemplateListWidget
{
    Q_OBJECT

public:
    explicit MyFesTempListWidget(QWidget *parent = nullptr);
};
