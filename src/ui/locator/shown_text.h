#pragma once

#include <QString>

namespace menumaker::ui {

// A text as a title or a screen reader shows it: whole when short, else its start and its
// length, so that a caption of a million characters costs no more than one of eighty.
QString ShownText(const QString &text);

} // namespace menumaker::ui
