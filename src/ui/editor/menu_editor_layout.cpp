// Where the editor's controls sit: positions and sizes in twips, relative to their group,
// brought to pixels at the scale of the font in use.

#include "ui/editor/file_kinds.h"
#include "ui/editor/file_list.h"
#include "ui/editor/form_controls.h"
#include "ui/editor/menu_editor.h"
#include "ui/editor/row_table.h"
#include "ui/editor/side_option.h"
#include "ui/editor/side_texts.h"
#include "ui/editor/twip_layout.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace menumaker::ui {

namespace {

constexpr int kClientWidth = 5100;
constexpr int kClientHeight = 5208;

// The side options end where "Load settings" begins.
constexpr int kSideOptionWidth = 744;

// The file list starts right of the file-type options, which it would otherwise cover.
constexpr int kFileListLeft = 708;

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void MenuEditor::createControls()
{
    // The client area: the menu bar above it and the folder line below lie outside.
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName("ClientArea");
    auto &layout = *new TwipLayout(*clientArea_, QSize(kClientWidth, kClientHeight));
    const SideTexts sideTexts = AllSideTexts();

    // Frame1: the side options, the picture name and "Load settings".
    auto *frame1 = new QFrame(clientArea_);
    frame1->setObjectName("Frame1");
    layout.place(frame1, 24, 0, 2652, 996);
    sideGroup_ = new QButtonGroup(this);
    constexpr std::array<int, kSideCount> sideOptionTops{48, 336, 648};
    for (int i = 0; i < kSideCount; ++i) {
        auto *option = new SideOption(ToQString(SideCaption(static_cast<Side>(i))), frame1);
        option->setObjectName(IndexedName("Option1", i));
        layout.place(option, 96, sideOptionTops[i], kSideOptionWidth, 252);
        layout.fitText(*option, QStyle::SE_RadioButtonContents);
        option->setAccessibleName(tr("%1 side").arg(option->text()));
        sideGroup_->addButton(option, i);
        sideOptions_[i] = option;
    }
    auto *pictureNameLabel = new QLabel(tr("Picfile Name"), frame1);
    pictureNameLabel->setObjectName("Label1");
    pictureNameLabel->setTextFormat(Qt::PlainText);
    layout.place(pictureNameLabel, 1080, 24, 1452, 216);
    layout.fitText(*pictureNameLabel, {pictureNameLabel->text()});
    pictureNameField_ = NewField(new QLineEdit(frame1), "Text1");
    layout.place(pictureNameField_, 864, 240, 1668, 288);
    layout.fitText(*pictureNameField_, sideTexts.pictureNames);
    pictureNameField_->setAccessibleName(pictureNameLabel->text());
    pictureNameLabel->setBuddy(pictureNameField_);
    loadButton_ = new QPushButton(tr("Load settings"), frame1);
    loadButton_->setObjectName("Command3");
    layout.place(loadButton_, 840, 600, 1692, 300);
    layout.fitText(*loadButton_, QStyle::SE_PushButtonContents);

    // Frame4: the file-type options and the file list.
    auto *frame4 = new QFrame(clientArea_);
    frame4->setObjectName("Frame4");
    layout.place(frame4, 2688, 0, 2412, 996);
    auto *patternGroup = new QButtonGroup(this);
    constexpr std::array<int, 4> patternOptionTops{24, 216, 432, 648};
    for (int i = 0; i < static_cast<int>(kFileKinds.size()); ++i) {
        const QString caption = QString::fromLatin1(kFileKinds[i].caption);
        auto *option = new QRadioButton(caption, frame4);
        option->setObjectName(IndexedName("Option2", i));
        layout.place(option, 0, patternOptionTops[i], 684, 192);
        layout.fitText(*option, QStyle::SE_RadioButtonContents);
        option->setAccessibleName(tr("%1 files").arg(caption));
        patternGroup->addButton(option, i);
        patternOptions_[i] = option;
    }
    fileList_ = new FileList(QStringLiteral("."), frame4);
    fileList_->setObjectName("File1");
    layout.place(fileList_, kFileListLeft, 48, 1596, 840);
    fileList_->setAccessibleName(tr("Image files"));

    // Frame2 and Frame3: the rows, and the two commands beside the last rows.
    rowTable_ = new RowTable(model_, history_, layout, QRect(0, 1008, kClientWidth, 4188),
                             sideTexts, clientArea_);
    QGroupBox *frame2 = rowTable_->captionGroup();

    makeButton_ = new QPushButton(tr("Make  .mnu file"), frame2);
    makeButton_->setObjectName("Command1");
    layout.place(makeButton_, 168, 3000, 1200, 564);
    layout.fitText(*makeButton_, QStyle::SE_PushButtonContents);
    // Said as it reads, two blanks and all.
    makeButton_->setAccessibleName(makeButton_->text());
    exitButton_ = new QPushButton(tr("Exit"), frame2);
    exitButton_->setObjectName("Command2");
    layout.place(exitButton_, 168, 3672, 1200, 420);
    layout.fitText(*exitButton_, QStyle::SE_PushButtonContents);
    // Return on a focused button presses it, as Space does.
    for (QPushButton *button : {loadButton_, makeButton_, exitButton_})
        button->setAutoDefault(true);

    layout.apply();
}

} // namespace menumaker::ui
