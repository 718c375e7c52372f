#include "ui/editor/application_icon.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <array>

// A resource in a static library has to be pulled in by name, outside any namespace.
static void InitIconResources()
{
    Q_INIT_RESOURCE(application_icon);
}

namespace menumaker::ui {

namespace {

// Waits for the first paint of the window it watches, then sets the icon once the frame is
// done, and goes.
class IconAfterFirstFrame : public QObject
{
public:
    explicit IconAfterFirstFrame(QWidget &window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(ApplicationIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QIcon ApplicationIcon()
{
    InitIconResources();
    // The installed theme icon is the same picture; looking it up in the desktop's icon theme
    // would read some thousand folders at start-up.
    QIcon icon;
    for (const int size : std::array{16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/menumaker-%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetApplicationIconAfterFirstFrame(QWidget &window)
{
    new IconAfterFirstFrame(window);
}

} // namespace menumaker::ui
