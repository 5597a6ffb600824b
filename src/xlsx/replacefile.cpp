#include "replacefile.h"

#include <QSaveFile>

QString replaceFile(const QString &path, const QByteArray &content)
{
    // commit() overlooks a failure to write what is still buffered, hence the flush().
    QSaveFile file(path);
    const bool replaced = file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
                          && file.flush() && file.commit();
    return replaced ? QString() : file.errorString();
}
