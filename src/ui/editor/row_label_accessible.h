#pragma once

namespace menumaker::ui {

// Makes assistive technology see every RowLabel as a button (see row_label_accessible.cpp).
// Safe to call more than once.
void InstallRowLabelAccessibility();

} // namespace menumaker::ui
