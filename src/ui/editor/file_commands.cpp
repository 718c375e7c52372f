/*
 * Runs the folder, make and load commands against the process's working directory. Making writes
 * the model's table out, loading replaces it, and the history is told that the table is saved only
 * once that has succeeded. Failures end in a warning box, while signals let the window follow the
 * folder and the files made.
 */
#include "ui/editor/file_commands.h"

#include "formats/file_pair.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"
#include "ui/editor/message_box.h"
#include "ui/native_path/native_path.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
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
    // A cancelled dialog returns an empty path.
    if (!path.isEmpty())
        openFolder(path);
}

bool FileCommands::openFolder(const QString &path)
{
    const std::filesystem::path folder = ToNativePath(path);
    std::error_code error;
    // The checks stop at the first failure: it is a folder, its entries can be listed, and only
    // then does it become the working directory. Each comma yields the error code that the call
    // before it has set.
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
    // Reached only after a successful write; a failure leaves the saved state as it was.
    history_.markSaved();
    if (!made->leftoversRemoved.empty())
        NewMessageBox(
            &window_, QMessageBox::Information, ProgramName(),
            QString::fromStdString(InterruptedMakeMessage(made->leftoversRemoved) +
                                   " They are removed, and both files now hold this table."))
            ->open();
    showFilesMade();
    return true;
}

// Success is said on the line under the table, with the rows still to measure.
void FileCommands::showFilesMade()
{
    // Reading the optional requires a selected side.
    const Side side = *model_.side();
    QStringList unmeasured;
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (!model_.row(row).active)
            continue;
        // One blank rectangle text is enough to list the row, counted from 1 for the user; the
        // break keeps it from being listed twice.
        for (const RowField field : kRowFields)
            if (field != RowField::Caption &&
                QString::fromStdString(model_.rowText(row, field)).trimmed().isEmpty()) {
                unmeasured << QString::number(row + 1);
                break;
            }
    }
    // Rows 2, 5 and 7 give "; rows 2, 5 and 7 have no rectangle."
    QString tail = QStringLiteral(".");
    if (unmeasured.size() == 1)
        tail = tr("; row %1 has no rectangle.").arg(unmeasured.constFirst());
    else if (!unmeasured.isEmpty())
        tail = tr("; rows %1 and %2 have no rectangle.")
                   .arg(unmeasured.mid(0, unmeasured.size() - 1).join(QStringLiteral(", ")),
                        unmeasured.constLast());
    emit filesMade(tr("Wrote %1 and %2 in ")
                       .arg(QString::fromStdU16String(MenuFileName(side).u16string()),
                            QString::fromStdU16String(SettingsFileName(side).u16string())),
                   QDir::currentPath(), tail);
}

void FileCommands::loadSettings()
{
    emit folderUsed();
    Result<MenuTable> loaded = LoadSettings(model_.table(), CurrentFolder());
    // Asked only after a failed load; when it returns true, no error is shown on top.
    if (!loaded.ok() && offerMenuFileInstead())
        return;
    if (!loaded.ok()) {
        showError(QString::fromStdString(loaded.message()));
        return;
    }
    // The table goes in first, since markSaved() takes the table as it stands; the other way round
    // the loaded one would count as unsaved.
    model_.setTable(std::move(loaded).value());
    history_.markSaved();
}

void FileCommands::showError(const QString &message)
{
    ShowWarning(&window_, message);
}

} // namespace menumaker::ui
