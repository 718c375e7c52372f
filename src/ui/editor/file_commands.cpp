#include "ui/editor/file_commands.h"

#include "formats/file_pair.h"
#include "formats/make_files.h"
#include "formats/settings_file.h"
#include "ui/editor/message_box.h"
#include "ui/native_path/native_path.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace menumaker::ui {

FileCommands::FileCommands(EditorModel &model, EditHistory &history, QWidget &window)
    : QObject(&window), model_(model), history_(history), window_(window)
{}

void FileCommands::chooseFolder()
{
    const QString path =
        QFileDialog::getExistingDirectory(&window_, tr("Open Folder"), QDir::currentPath());
    if (!path.isEmpty())
        openFolder(path);
}

bool FileCommands::openFolder(const QString &path)
{
    const std::filesystem::path folder = ToNativePath(path);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) ||
        (std::filesystem::directory_iterator(folder, error), error) ||
        (std::filesystem::current_path(folder, error), error)) {
        showError(tr("The folder \"%1\" cannot be opened: it cannot be read.")
                      .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    emit folderOpened();
    return true;
}

// The files go to the working directory as it is now, even when it was renamed meanwhile.
bool FileCommands::makeMenuFile()
{
    emit folderUsed();
    const Result<MadeFiles> made = MakeMenuAndSettingsFiles(model_.table(), CurrentFolder());
    if (!made.ok()) {
        showError(QString::fromStdString(made.message()));
        return false;
    }
    history_.markSaved();
    if (!made->leftoversRemoved.empty())
        NewMessageBox(
            &window_, QMessageBox::Information, window_.windowTitle(),
            QString::fromStdString(InterruptedMakeMessage(made->leftoversRemoved) +
                                   " They are removed, and both files now hold this table."))
            ->open();
    return true;
}

void FileCommands::loadSettings()
{
    emit folderUsed();
    Result<MenuTable> loaded = LoadSettings(model_.table(), CurrentFolder());
    if (!loaded.ok() && offerMenuFileInstead())
        return;
    if (!loaded.ok()) {
        showError(QString::fromStdString(loaded.message()));
        return;
    }
    model_.setTable(std::move(loaded).value());
    history_.markSaved();
}

void FileCommands::showError(const QString &message)
{
    ShowWarning(&window_, message);
}

} // namespace menumaker::ui
