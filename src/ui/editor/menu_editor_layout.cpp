// Where the editor's controls sit: positions and sizes in twips, relative to their group.

#include "ui/editor/file_list.h"
#include "ui/editor/menu_editor.h"
#include "ui/editor/row_label.h"
#include "ui/editor/twips.h"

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

} // namespace

void MenuEditor::createControls()
{
    // The client area: the menu bar above it and the folder line below lie outside.
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName("ClientArea");
    clientArea_->setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    // Frame1: the side options, the picture name and "Load settings".
    auto *frame1 = new QFrame(clientArea_);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(TwipRect(24, 0, 2652, 996));
    sideGroup_ = new QButtonGroup(this);
    constexpr std::array<int, kSideCount> sideOptionTops{48, 336, 648};
    for (int i = 0; i < kSideCount; ++i) {
        const std::string_view caption = SideCaption(static_cast<Side>(i));
        auto *option = new QRadioButton(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), frame1);
        option->setObjectName(ObjectName("Option1", i));
        option->setGeometry(TwipRect(96, sideOptionTops[i], 756, 252));
        option->setAccessibleName(tr("Side %1").arg(option->text()));
        sideGroup_->addButton(option, i);
        sideOptions_[i] = option;
    }
    auto *pictureNameLabel = new QLabel(tr("Picfile Name"), frame1);
    pictureNameLabel->setObjectName("Label1");
    pictureNameLabel->setGeometry(TwipRect(1080, 24, 1452, 216));
    pictureNameField_ = NewField(frame1, "Text1");
    pictureNameField_->setGeometry(TwipRect(864, 240, 1668, 288));
    pictureNameField_->setAccessibleName(tr("Picture file name"));
    pictureNameLabel->setBuddy(pictureNameField_);
    loadButton_ = new QPushButton(tr("Load settings"), frame1);
    loadButton_->setObjectName("Command3");
    loadButton_->setGeometry(TwipRect(840, 600, 1692, 300));

    // Frame4: the file-type options and the file list.
    auto *frame4 = new QFrame(clientArea_);
    frame4->setObjectName("Frame4");
    frame4->setGeometry(TwipRect(2688, 0, 2412, 996));
    auto *patternGroup = new QButtonGroup(this);
    const std::array<QString, 4> patternCaptions{".BMP", ".JPG", ".GIF", "All"};
    constexpr std::array<int, 4> patternOptionTops{24, 216, 432, 648};
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(patternCaptions[i], frame4);
        option->setObjectName(ObjectName("Option2", i));
        option->setGeometry(TwipRect(0, patternOptionTops[i], 684, 192));
        option->setAccessibleName(i == 3 ? tr("List all files")
                                         : tr("List %1 files").arg(patternCaptions[i]));
        patternGroup->addButton(option, i);
        patternOptions_[i] = option;
    }
    fileList_ = new FileList(QStringLiteral("."), frame4);
    fileList_->setObjectName("File1");
    fileList_->setGeometry(TwipRect(624, 48, 1596, 840));
    fileList_->setAccessibleName(tr("Image files"));

    // Frame2: row labels and captions, the two commands, the hidden current row.
    auto *frame2 =
        new QGroupBox(tr("Click the aircraft's caption to set its position"), clientArea_);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(TwipRect(0, 1008, 3300, 4188));
    // Frame3: the heading doubles as the caption; its right edge stops at the window's.
    auto *frame3 = new QGroupBox(tr("      L        T       W       H"), clientArea_);
    frame3->setObjectName("Frame3");
    frame3->setGeometry(TwipRect(3312, 1008, kClientWidth - 3312, 4188));

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        RowControls &controls = rows_[row];
        controls.label = new RowLabel(frame2);
        controls.label->setObjectName(ObjectName("Label2", row));
        controls.label->setIndent(TwipsToPixels(48));
        controls.fields[0] = NewField(frame2, ObjectName("Text2", row));
        for (int column = 0; column < 4; ++column)
            controls.fields[column + 1] =
                NewField(frame3, QStringLiteral("Text%1_%2").arg(column + 3).arg(row));
        const bool aircraftRow = row < EditorModel::kMaxAircraftRows;
        if (aircraftRow) {
            const int top = kAircraftRowTops[row];
            controls.label->setGeometry(TwipRect(row == 0 ? 168 : 144, top, 1116, 300));
            controls.fields[0]->setGeometry(TwipRect(1296, top, 1836, 288));
            for (int column = 0; column < 4; ++column)
                controls.fields[column + 1]->setGeometry(
                    TwipRect(kAircraftValueLefts[column], top, kValueWidth, 288));
        } else {
            const int index = row - EditorModel::kFirstOtherSideRow;
            // The labels start right of the buttons, which are widened to show their text.
            controls.label->setGeometry(TwipRect(1392, kSideRowCaptionTops[index], 744, 300));
            controls.fields[0]->setGeometry(TwipRect(2136, kSideRowCaptionTops[index], 996, 288));
            for (int column = 0; column < 4; ++column)
                controls.fields[column + 1]->setGeometry(TwipRect(
                    kSideRowValueLefts[column], kSideRowValueTops[index], kValueWidth, 300));
        }
    }

    makeButton_ = new QPushButton(tr("Make  .mnu file"), frame2);
    makeButton_->setObjectName("Command1");
    makeButton_->setGeometry(TwipRect(168, 3000, 1200, 564));
    makeButton_->setAccessibleName(tr("Make menu file"));
    exitButton_ = new QPushButton(tr("Exit"), frame2);
    exitButton_->setObjectName("Command2");
    exitButton_->setGeometry(TwipRect(168, 3672, 1200, 420));

    planeRow_ = new QLabel(frame2);
    planeRow_->setObjectName("PlaneRow");
    planeRow_->setAccessibleName(tr("Current row"));
    planeRow_->hide();
}

} // namespace menumaker::ui
