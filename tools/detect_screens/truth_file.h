#pragma once

// The truth of a screen kept beside its picture, one line per row:
//   caption TAB "box" L T W H
//   caption TAB "letters" L T W H TAB "within" L T W H
//   caption TAB "-"                       (the caption is not on the screen)

#include "found_check.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace menumaker::screens {

struct TruthRow
{
    std::string caption;
    std::optional<CaptionTruth> truth;
};

QString TruthLine(const std::string &caption, const std::optional<CaptionTruth> &truth);

// The rows of a truth file; none and `problem` set when it cannot be read or a line is not
// as above.
std::vector<TruthRow> ReadTruthFile(const QString &path, QString &problem);

} // namespace menumaker::screens
