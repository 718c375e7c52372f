// Reading a menu file back into the table: File > Open Menu File…, and "Load settings" when
// only the side's menu file is there.

#include "formats/menu_file.h"
#include "formats/menu_file_reader.h"
#include "formats/settings_file.h"
#include "ui/editor/file_commands.h"
#include "ui/editor/message_box.h"
#include "ui/native_path/native_path.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>

namespace menumaker::ui {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Going through UTF-16 keeps characters that the narrow encoding of the system could not hold.
QString FileNameOf(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.filename().u16string());
}

} // namespace

void FileCommands::chooseMenuFile()
{
    const QString path =
        QFileDialog::getOpenFileName(&window_, tr("Open Menu File"), QDir::currentPath(),
                                     tr("Menu files (*.mnu *.MNU);;All files (*)"));
    // A cancelled dialog returns an empty path, and then nothing is read.
    if (!path.isEmpty())
        openMenuFile(path);
}

// Returns true once the file has been read, which is not the same as the table having changed: the
// question about the side may still be open, or takeMenuFile() may have shown an error.
bool FileCommands::openMenuFile(const QString &path)
{
    // The / operator resolves a relative path against the current folder, while an absolute one
    // replaces that folder altogether.
    Result<MenuFileContents> read = ReadMenuFile(CurrentFolder() / ToNativePath(path));
    if (!read.ok()) {
        showError(ToQString(read.message()));
        return false;
    }
    MenuFileContents contents = std::move(read).value();
    if (contents.side) {
        takeMenuFile(contents, *contents.side);
        return true;
    }
    askSideOfMenuFile(contents);
    return true;
}

// Adds one button for each possible side and returns while the box is still open. Cancel has no
// handler, so it leaves the model as it was.
void FileCommands::askSideOfMenuFile(const MenuFileContents &contents)
{
    const std::vector<Side> sides = contents.possibleSides();
    QMessageBox *box = NewMessageBox(
        &window_, QMessageBox::Question, ProgramName(),
        tr("Nothing in \"%1\" tells which side's screen it is: its other-side captions are "
           "edited and its name is not a side's. Which side is it?")
            .arg(FileNameOf(contents.path)),
        QMessageBox::Cancel);
    for (const Side side : sides) {
        QPushButton *button = box->addButton(ToQString(SideCaption(side)), QMessageBox::AcceptRole);
        button->setObjectName(QStringLiteral("Side_%1").arg(SideIndex(side)));
        // The lambda holds its own copy of contents: the caller's object is gone by the time a
        // button is clicked.
        connect(button, &QPushButton::clicked, this,
                [this, contents, side] { takeMenuFile(contents, side); });
    }
    box->open();
}

void FileCommands::takeMenuFile(const MenuFileContents &contents, Side side)
{
    // The table is built before the signal and before any model change, so a failure here leaves
    // both model and history untouched.
    Result<MenuTable> table = contents.tableFor(side);
    if (!table.ok()) {
        showError(ToQString(table.message()));
        return;
    }
    // Choosing the side as its option does, then the file's texts, then its rectangles as
    // measured ones, so that every marker shows: one step to undo.
    emit menuFileAboutToBeTaken();
    // The counter gives each opening its own key, "menu file 1", then "menu file 2", so that two
    // files opened one after the other stay separate undo steps.
    static int opened = 0;
    const std::string step = "menu file " + std::to_string(++opened);
    std::vector<std::pair<int, ScreenRect>> rects;
    for (const MenuEntry &entry : contents.entries)
        rects.emplace_back(entry.row, entry.rect);
    // The same key goes before each of the three model changes to keep them in one run; endRun()
    // then closes it, so that the next edit does not join this step.
    history_.continueRun(step);
    model_.SelectSide(side);
    history_.continueRun(step);
    model_.setTable(std::move(table).value());
    history_.continueRun(step);
    model_.setRowRects(rects);
    history_.endRun();
}

// Returns true if the question was opened, and false if there is nothing to offer. A side must be
// chosen already, since the optional is dereferenced unchecked.
bool FileCommands::offerMenuFileInstead()
{
    const Side side = *model_.side();
    const std::filesystem::path directory = CurrentFolder();
    // With an error code the file checks report failure as false instead of throwing, so a menu
    // file that cannot be examined is not offered.
    std::error_code error;
    if (std::filesystem::exists(directory / SettingsFileName(side), error) ||
        !std::filesystem::is_regular_file(directory / MenuFileName(side), error))
        return false;
    const QString settings = FileNameOf(SettingsFileName(side));
    const QString menu = FileNameOf(MenuFileName(side));
    QMessageBox *box = NewMessageBox(
        &window_, QMessageBox::Question, ProgramName(),
        tr("There is no \"%1\" in this folder, but there is \"%2\". Read the table from the "
           "menu file instead?")
            .arg(settings, menu),
        QMessageBox::Cancel);
    QPushButton *read = box->addButton(tr("Read the menu file"), QMessageBox::AcceptRole);
    read->setObjectName(QStringLiteral("ReadMenuFile"));
    box->setDefaultButton(read);
    connect(read, &QPushButton::clicked, this, [this, menu, side] {
        // The file is read only on the click, so it may have vanished by then and the error still
        // needs handling. The side is the one chosen when the question was asked.
        Result<MenuFileContents> contents = ReadMenuFile(CurrentFolder() / MenuFileName(side));
        if (!contents.ok()) {
            showError(ToQString(contents.message()));
            return;
        }
        takeMenuFile(contents.value(), side);
    });
    box->open();
    return true;
}

} // namespace menumaker::ui
