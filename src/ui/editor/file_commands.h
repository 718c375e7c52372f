#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"

#include <QObject>
#include <QString>

class QWidget;

namespace menumaker {
struct MenuFileContents;
}

namespace menumaker::ui {

// The commands that read and write the table's files in the working folder, and the choice of
// that folder. Questions and failures are asked and shown in boxes over `window`.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(EditorModel &model, EditHistory &history, QWidget &window);

    // Makes `path` the working directory, where the file list, "Make" and "Load" look; a
    // folder that cannot be read is refused with a message and nothing changes.
    bool openFolder(const QString &path);
    void chooseFolder();
    // Success comes back as true; a failure is shown.
    bool makeMenuFile();
    void loadSettings();
    // Reads the menu file at `path` (relative to the working directory, or absolute) into the
    // table; false, with a message, when the file is refused. When nothing in the file tells
    // its side, the user is asked first.
    bool openMenuFile(const QString &path);
    void chooseMenuFile();

signals:
    // A command is about to use the working folder: it may have been renamed meanwhile.
    void folderUsed();
    void folderOpened();
    // The files were written: what and where, and which rows have no rectangle.
    void filesMade(const QString &lead, const QString &folder, const QString &tail);
    // A menu file's rectangles are about to come into the table.
    void menuFileAboutToBeTaken();

private:
    void askSideOfMenuFile(const MenuFileContents &contents);
    void takeMenuFile(const MenuFileContents &contents, Side side);
    // When the side's settings file is missing but its menu file is there, offers to read
    // that instead; false when there is nothing to offer.
    bool offerMenuFileInstead();
    void showError(const QString &message);
    void showFilesMade();

    EditorModel &model_;
    EditHistory &history_;
    QWidget &window_;
};

} // namespace menumaker::ui
