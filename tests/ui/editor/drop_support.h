#pragma once

// Drags of files and folders onto a window, as the desktop delivers them.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace menumaker::ui::testing {

// Whether `target` takes a drag carrying `mimeData` as it enters.
inline bool TakesDrag(QWidget *target, const QMimeData &mimeData)
{
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &mimeData, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// Enters and drops the local file or folder `path` on `target`; false when it was refused.
inline bool DropPath(QWidget *target, const QString &path)
{
    QMimeData mimeData;
    mimeData.setUrls({QUrl::fromLocalFile(path)});
    if (!TakesDrag(target, mimeData))
        return false;
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, &mimeData, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace menumaker::ui::testing
