/*
 * Lets template lists exchange drags with the kit tree: a drag out carries the format given to the
 * base constructor, while a drop in must carry the kit tree's format and changes no rows here, as
 * it only emits a signal for the connected code to act on.
 */
#include "mytemplistwidget.h"

#include "dragformats.h"
#include "listitems.h"

TemplateListWidget::TemplateListWidget(const QString &dragFormat, QWidget *parent)
    : RecordListWidget(parent)
    , m_dragFormat(dragFormat)
{}

void TemplateListWidget::onSearchlistPluginText(const QString &text)
{
    filterList(this, text);
}

QStringList TemplateListWidget::mimeTypes() const
{
    return {DragFormat::kitTree};
}

QMimeData *TemplateListWidget::mimeData(const QList<QListWidgetItem *>) const
{
    // The dragged items are not passed on; the data is made from the list's format alone.
    return DragFormat::createData(m_dragFormat);
}

bool TemplateListWidget::dropMimeData(int, const QMimeData *data, Qt::DropAction action)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data->hasFormat(DragFormat::kitTree))
        return false;
    emit sigDropFromPluginTree();
    return true;
}

Qt::DropActions TemplateListWidget::supportedDropActions() const
{
    return DragFormat::dropActions;
}

void TemplateListWidget::startDrag(Qt::DropActions)
{
    QListWidget::startDrag(DragFormat::dragAction);
}

MyTempListWidget::MyTempListWidget(QWidget *parent)
    : TemplateListWidget(DragFormat::backTemplates, parent)
{}

MyFesTempListWidget::MyFesTempListWidget(QWidget *parent)
    : TemplateListWidget(DragFormat::fesTemplates, parent)
{}
