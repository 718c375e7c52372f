#pragma once

#include <QString>

namespace menumaker::ui {

// A text as a title or a screen reader shows it: whole when short, else its start and its
// length, so that a caption of a million characters costs no more than one of eighty.
QString ShownText(const QString &text);

// A tooltip that shows `text` as it stands. Qt guesses whether a tooltip is markup, and a
// name like "<img src=p>" would make it load the file p; this one is markup that says the
// text, blanks and all.
QString PlainToolTip(const QString &text);

} // namespace menumaker::ui
