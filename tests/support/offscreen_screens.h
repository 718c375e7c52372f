#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtGlobal>

// Gives the offscreen platform the screens `json` describes (its configuration file's
// format), whatever the machine has. Call it from a test's initMain, before the application
// is made.
inline void UseOffscreenScreens(const QByteArray &json)
{
    // Named relative to the working folder: a colon, as after a Windows drive letter, would
    // end the platform's option.
    static QTemporaryFile screens(QDir::current().filePath("screens-XXXXXX.json"));
    if (!screens.open())
        qFatal("no file for the screens");
    screens.write(json);
    screens.flush();
    const QString name = QFileInfo(screens.fileName()).fileName();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + name.toLocal8Bit());
}
