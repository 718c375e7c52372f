#pragma once

#include "detect/image_types.h"
#include "model/screen.h"

#include <QImage>
#include <QString>
#include <optional>

namespace menumaker::ui {

// The picture as the caption finder reads it: its colours without transparency, pixel for
// pixel, whatever its size.
detect::Rgb8Image ToRgb8Image(const QImage &image);

// The part of a rectangle found on the picture that lies on the host screen; nothing when
// none of it does.
std::optional<ScreenRect> OnScreen(const detect::PixelRect &rect);

// What the windows and the command line say when the finder could make no search at all.
QString NoCaptionSearchText(const QString &problem);

// What they say when the picture is larger than the screen and only the screen's area was
// looked at.
QString CroppedToScreenText();

} // namespace menumaker::ui
