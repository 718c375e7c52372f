/*
 * Searches a picture for the default captions of a side and prints where each one is. A fresh
 * EditorModel supplies the captions of the side's active rows, and the finder's rectangles and
 * reasons are read back by the same index as those captions. Positions go to the output, reasons
 * for a miss to the error stream, and the exit status tells whether every caption was found.
 */
#include "app/find_captions_command.h"

#include "app/exit_status.h"
#include "detect/caption_finder.h"
#include "detect/not_found.h"
#include "detect/reader_pool.h"
#include "model/editor_model.h"
#include "ui/finder_image/finder_image.h"
#include "ui/image_file/image_loader.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace menumaker::app {

int FindCaptionsOnPicture(const QString &imagePath, Side side, std::ostream &out, std::ostream &err)
{
    // The same checks as the locator's: no pipe or device is waited on, and no file that would
    // take very long to decode is decoded.
    const Result<QImage> loaded = ui::LoadImageFile(imagePath);
    if (!loaded.ok()) {
        // The system's own words may end in a full stop already (Windows' do).
        std::string reason = loaded.message();
        // Every full stop at the end goes, so that the one added below is the only one.
        while (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        return Refuse(err, "\"" + imagePath.toStdString() +
                               "\" cannot be read as a picture: " + reason + ".");
    }
    const QImage &image = loaded.value();
    // Tesseract loads its data while the picture is searched.
    const detect::ReaderAhead reader = detect::OpenReaderAhead();

    EditorModel model;
    model.SelectSide(side);
    // These two lists run in step, since inactive rows are skipped: with only rows 0 and 2 active,
    // captions[1] belongs to row 2 and is printed as row 3.
    std::vector<int> rows;
    std::vector<std::string> captions;
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (!model.row(row).active)
            continue;
        rows.push_back(row);
        captions.push_back(model.rowText(row, RowField::Caption));
    }

    const detect::CaptionFinder finder(ui::ToRgb8Image(image));
    const detect::CaptionResults search = finder.findCaptions(captions);
    // A problem concerns the search as a whole, so it is refused before any row is printed.
    if (search.problem)
        return Refuse(
            err, ui::NoCaptionSearchText(QString::fromStdString(*search.problem)).toStdString());

    bool allFound = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out << rows[i] + 1 << '\t' << captions[i];
        // A row has no rectangle when the results are too short to reach it, when its caption was
        // not found, or when OnScreen gives nothing for the place found.
        const std::optional<ScreenRect> rect = i < search.rects.size() && search.rects[i]
                                                   ? ui::OnScreen(*search.rects[i])
                                                   : std::nullopt;
        if (rect)
            out << '\t' << rect->left << '\t' << rect->top << '\t' << rect->width << '\t'
                << rect->height << '\n';
        else
            out << "\t\t\t\t\n";
        if (!rect) {
            const detect::NotFound reason =
                i < search.reasons.size() ? search.reasons[i] : detect::NotFound::NothingLooked;
            err << "row " << rows[i] + 1 << " (" << captions[i]
                << "): " << detect::NotFoundText(reason) << '\n';
        }
        allFound = allFound && rect.has_value();
    }
    // The note about cropping leaves the exit status alone.
    if (finder.croppedToScreen())
        err << ui::CroppedToScreenText().toStdString() << '\n';
    out.flush();
    err.flush();
    return allFound ? kExitSuccess : kExitSomeNotFound;
}

} // namespace menumaker::app
