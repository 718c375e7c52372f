// Where the rows' controls sit: positions and sizes in twips, relative to their group, brought
// to pixels at the scale of the font in use.

#include "ui/editor/column_heading.h"
#include "ui/editor/form_controls.h"
#include "ui/editor/row_label.h"
#include "ui/editor/row_table.h"
#include "ui/editor/side_texts.h"
#include "ui/editor/twip_layout.h"
#include "ui/editor/value_field.h"

#include <QLabel>
#include <QLineEdit>

namespace menumaker::ui {

namespace {

// Rows 0-7: the caption field tops, in Frame2 and Frame3 alike.
constexpr std::array<int, EditorModel::kMaxAircraftRows> kAircraftRowTops{264,  600,  936,  1272,
                                                                          1608, 1944, 2280, 2616};
// Rows 8-10, beside the window's two commands.
constexpr std::array<int, 3> kSideRowCaptionTops{2952, 3336, 3768};
constexpr std::array<int, 3> kSideRowValueTops{2976, 3360, 3768};

// The value fields are a little wider than 372 twips, so that a measured " 640" shows whole;
// they still start at the columns under the heading.
constexpr int kValueWidth = 396;
constexpr std::array<int, 4> kAircraftValueLefts{144, 540, 936, 1332};
constexpr std::array<int, 4> kSideRowValueLefts{168, 564, 960, 1356};
// The widest texts a measured value field shows.
const QStringList kWidestValues{QStringLiteral(" 640"), QStringLiteral("-640"),
                                QStringLiteral("-480")};

constexpr int kRowLabelIndent = 48;

constexpr int kCaptionGroupWidth = 3300;
constexpr int kHeadingLeft = 3312;

} // namespace

void RowTable::createControls(TwipLayout &layout, const QRect &twips, const SideTexts &sideTexts)
{
    layout.place(this, twips.x(), twips.y(), twips.width(), twips.height());

    // Frame2: row labels and captions, and the window's commands.
    captionGroup_ = new QGroupBox(tr("Click the aircraft's caption to set its position"), this);
    captionGroup_->setObjectName("Frame2");
    layout.place(captionGroup_, 0, 0, kCaptionGroupWidth, twips.height());
    layout.fitTitle(*captionGroup_);
    // Frame3: the heading doubles as the caption; its right edge stops at the window's.
    auto *heading = new ColumnHeading(tr("      L        T       W       H"), this);
    heading->setObjectName("Frame3");
    layout.place(heading, kHeadingLeft, 0, twips.width() - kHeadingLeft, twips.height());

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        RowControls &controls = rows_[row];
        controls.label = new RowLabel(captionGroup_);
        controls.label->setObjectName(IndexedName("Label2", row));
        controls.fields[0] = NewField(new QLineEdit(captionGroup_), IndexedName("Text2", row));
        for (int column = 0; column < 4; ++column)
            controls.fields[column + 1] = NewField(
                new ValueField(heading), QStringLiteral("Text%1_%2").arg(column + 3).arg(row));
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
                layout.fitText(*controls.fields[column + 1], kWidestValues);
            }
        } else {
            const int index = row - EditorModel::kFirstOtherSideRow;
            // The labels start right of the commands, which are widened to show their text.
            layout.place(controls.label, 1392, kSideRowCaptionTops[index], 744, 300);
            layout.fitText(*controls.label, sideTexts.labels[row], kRowLabelIndent);
            layout.place(controls.fields[0], 2136, kSideRowCaptionTops[index], 996, 288);
            layout.fitText(*controls.fields[0], sideTexts.captions[row]);
            for (int column = 0; column < 4; ++column) {
                layout.place(controls.fields[column + 1], kSideRowValueLefts[column],
                             kSideRowValueTops[index], kValueWidth, 300);
                layout.fitText(*controls.fields[column + 1], kWidestValues);
            }
        }
    }

    planeRow_ = new QLabel(captionGroup_);
    planeRow_->setObjectName("PlaneRow");
    planeRow_->setTextFormat(Qt::PlainText);
    planeRow_->setAccessibleName(tr("Current row"));
    planeRow_->hide();

    QList<const QWidget *> columns(rows_[0].fields.begin() + 1, rows_[0].fields.end());
    heading->setColumnFields(columns);
}

} // namespace menumaker::ui
