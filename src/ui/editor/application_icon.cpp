#include "ui/editor/application_icon.h"

#include <QString>
#include <array>

// A resource in a static library has to be pulled in by name, outside any namespace.
static void InitIconResources()
{
    Q_INIT_RESOURCE(application_icon);
}

namespace menumaker::ui {

QIcon ApplicationIcon()
{
    InitIconResources();
    QIcon builtIn;
    for (const int size : std::array{16, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/menumaker-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("menumaker"), builtIn);
}

} // namespace menumaker::ui
