#include "app/command_line.h"
#include "formats/file_pair.h"
#include "ui/editor/application_icon.h"
#include "ui/editor/menu_editor.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace {

// Files an earlier Make in the working folder left when it was killed midway.
void ReportInterruptedMakes(QWidget &window)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        return;
    std::vector<std::filesystem::path> leftovers;
    for (int i = 0; i < menumaker::kSideCount; ++i) {
        const auto found = menumaker::LeftoverTemporaries(folder, static_cast<menumaker::Side>(i));
        leftovers.insert(leftovers.end(), found.begin(), found.end());
    }
    if (leftovers.empty())
        return;
    auto *box =
        new QMessageBox(QMessageBox::Warning, window.windowTitle(),
                        QString::fromStdString(menumaker::InterruptedMakeMessage(leftovers) +
                                               " Make the files again to put them in step."),
                        QMessageBox::Ok, &window);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

int main(int argc, char *argv[])
{
    using menumaker::app::CommandLine;
    CommandLine commandLine;
    // The modes print or write a file and end: they need no window system.
    if (commandLine.asksForMode(menumaker::app::ArgumentsOf(argc, argv))) {
        QCoreApplication application(argc, argv);
        menumaker::app::SetApplicationIdentity();
        return commandLine.runMode(menumaker::app::ArgumentsOf(argc, argv), std::cout, std::cerr);
    }

    QApplication application(argc, argv);
    menumaker::app::SetApplicationIdentity();
    // Lets the desktop match the running windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("menumaker"));
    if (const std::optional<int> refused =
            commandLine.prepareWindows(menumaker::app::ArgumentsOf(argc, argv), std::cerr))
        return *refused;

    // The windows' places, and nothing else, are kept from one run to the next.
    QSettings places(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("menumaker"),
                     QStringLiteral("menumaker"));
    menumaker::ui::MenuEditor editor;
    editor.rememberPlacesIn(&places);
    menumaker::ui::SetApplicationIconAfterFirstFrame(editor);
    editor.show();
    ReportInterruptedMakes(editor);
    return application.exec();
}
