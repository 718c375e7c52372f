// Where the editor's controls sit: positions and sizes in twips, relative to their group,
// brought to pixels at the scale of the font in use.

#include "ui/editor/column_heading.h"
#include "ui/editor/file_list.h"
#include "ui/editor/menu_editor.h"
#include "ui/editor/row_label.h"
#include "ui/editor/side_option.h"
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

// Rows 0-7: the caption field tops, in Frame2 and Frame3 alike.
constexpr std::array<int, EditorModel::kMaxAircraftRows> kAircraftRowTops{264,  600,  936,  1272,
                                                                          1608, 1944, 2280, 2616};
// Rows 8-10, beside the two buttons.
constexpr std::array<int, 3> kSideRowCaptionTops{2952, 3336, 3768};
constexpr std::array<int, 3> kSideRowValueTops{2976, 3360, 3768};

// The value fields are a little wider than 372 twips, so that a measured " 640" shows whole;
// they still start at the columns under the heading.
constexpr int kValueWidth = 396;
constexpr std::array<int, 4> kAircraftValueLefts{144, 540, 936, 1332};
constexpr std::array<int, 4> kSideRowValueLefts{168, 564, 960, 1356};
// The widest texts a measured value field shows.
const std::array<QString, 3> kWidestValues{QStringLiteral(" 640"), QStringLiteral("-640"),
                                           QStringLiteral("-480")};

constexpr int kRowLabelIndent = 48;

// The side options end where "Load settings" begins.
constexpr int kSideOptionWidth = 744;

// The file list starts right of the file-type options, which it would otherwise cover.
constexpr int kFileListLeft = 708;

QString ObjectName(const char *kind, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index);
}

QLineEdit *NewField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts a side puts into the table, for every side: what the controls must have room for.
struct SideTexts
{
    std::array<QStringList, EditorModel::kRowCount> labels;
    std::array<QStringList, EditorModel::kRowCount> captions;
    QStringList pictureNames;
};

SideTexts AllSideTexts()
{
    SideTexts texts;
    EditorModel model;
    for (int i = 0; i < kSideCount; ++i) {
        model.SelectSide(static_cast<Side>(i));
        texts.pictureNames << ToQString(model.pictureName());
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            texts.labels[row] << ToQString(model.row(row).label);
            texts.captions[row] << ToQString(model.row(row).caption());
        }
    }
    return texts;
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
        option->setObjectName(ObjectName("Option1", i));
        layout.place(option, 96, sideOptionTops[i], kSideOptionWidth, 252);
        layout.fitText(*option, QStyle::SE_RadioButtonContents);
        option->setAccessibleName(tr("%1 side").arg(option->text()));
        sideGroup_->addButton(option, i);
        sideOptions_[i] = option;
    }
    auto *pictureNameLabel = new QLabel(tr("Picfile Name"), frame1);
    pictureNameLabel->setObjectName("Label1");
    layout.place(pictureNameLabel, 1080, 24, 1452, 216);
    layout.fitText(*pictureNameLabel, {pictureNameLabel->text()});
    pictureNameField_ = NewField(frame1, "Text1");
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
    const std::array<QString, 4> patternCaptions{".BMP", ".JPG", ".GIF", "All"};
    constexpr std::array<int, 4> patternOptionTops{24, 216, 432, 648};
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(patternCaptions[i], frame4);
        option->setObjectName(ObjectName("Option2", i));
        layout.place(option, 0, patternOptionTops[i], 684, 192);
        layout.fitText(*option, QStyle::SE_RadioButtonContents);
        option->setAccessibleName(tr("%1 files").arg(patternCaptions[i]));
        patternGroup->addButton(option, i);
        patternOptions_[i] = option;
    }
    fileList_ = new FileList(QStringLiteral("."), frame4);
    fileList_->setObjectName("File1");
    layout.place(fileList_, kFileListLeft, 48, 1596, 840);
    fileList_->setAccessibleName(tr("Image files"));

    // Frame2: row labels and captions, the two commands, the hidden current row.
    auto *frame2 =
        new QGroupBox(tr("Click the aircraft's caption to set its position"), clientArea_);
    frame2->setObjectName("Frame2");
    layout.place(frame2, 0, 1008, 3300, 4188);
    layout.fitTitle(*frame2);
    // Frame3: the heading doubles as the caption; its right edge stops at the window's.
    auto *frame3 = new ColumnHeading(tr("      L        T       W       H"), clientArea_);
    frame3->setObjectName("Frame3");
    layout.place(frame3, 3312, 1008, kClientWidth - 3312, 4188);

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        RowControls &controls = rows_[row];
        controls.label = new RowLabel(frame2);
        controls.label->setObjectName(ObjectName("Label2", row));
        controls.fields[0] = NewField(frame2, ObjectName("Text2", row));
        for (int column = 0; column < 4; ++column)
            controls.fields[column + 1] =
                NewField(frame3, QStringLiteral("Text%1_%2").arg(column + 3).arg(row));
        const bool aircraftRow = row < EditorModel::kMaxAircraftRows;
        if (aircraftRow) {
            const int top = kAircraftRowTops[row];
            layout.place(controls.label, row == 0 ? 168 : 144, top, 1116, 300);
            layout.fitText(*controls.label, sideTexts.labels[row], kRowLabelIndent);
            layout.place(controls.fields[0], 1296, top, 1836, 288);
            layout.fitText(*controls.fields[0], sideTexts.captions[row]);
            for (int column = 0; column < 4; ++column) {
                layout.place(controls.fields[column + 1], kAircraftValueLefts[column], top,
                             kValueWidth, 288);
                layout.fitText(*controls.fields[column + 1],
                               {kWidestValues.begin(), kWidestValues.end()});
            }
        } else {
            const int index = row - EditorModel::kFirstOtherSideRow;
            // The labels start right of the buttons, which are widened to show their text.
            layout.place(controls.label, 1392, kSideRowCaptionTops[index], 744, 300);
            layout.fitText(*controls.label, sideTexts.labels[row], kRowLabelIndent);
            layout.place(controls.fields[0], 2136, kSideRowCaptionTops[index], 996, 288);
            layout.fitText(*controls.fields[0], sideTexts.captions[row]);
            for (int column = 0; column < 4; ++column) {
                layout.place(controls.fields[column + 1], kSideRowValueLefts[column],
                             kSideRowValueTops[index], kValueWidth, 300);
                layout.fitText(*controls.fields[column + 1],
                               {kWidestValues.begin(), kWidestValues.end()});
            }
        }
    }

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

    planeRow_ = new QLabel(frame2);
    planeRow_->setObjectName("PlaneRow");
    planeRow_->setAccessibleName(tr("Current row"));
    planeRow_->hide();

    QList<const QWidget *> columns(rows_[0].fields.begin() + 1, rows_[0].fields.end());
    frame3->setColumnFields(columns);
    layout.apply();
}

} // namespace menumaker::ui
