#pragma once

#include <QMimeData>

/// A drag says only where it comes from; what is dragged is the selection of its source.
namespace DragFormat {

inline const QString backTemplates = "MyTempListWidget/data";
inline const QString fesTemplates = "MyFesTempListWidget/data";
inline const QString kitTree = "MyPluginTreeModel/data";

/// After a move Qt would take the dragged rows out of their source, whatever the database said.
constexpr Qt::DropAction dragAction = Qt::CopyAction;
constexpr Qt::DropActions dropActions = Qt::CopyAction | Qt::MoveAction;

inline QMimeData *createData(const QString &format)
{
    auto data = new QMimeData;
    data->setData(format, {});
    return data;
}

} // namespace DragFormat
