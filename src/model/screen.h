#pragma once

#include <string>

namespace menumaker {

// The host's selection screen: rectangles are measured in its units, origin top-left, y down.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// A rectangle on the screen in whole units.
struct ScreenRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// A whole number as the rectangle texts hold it: a blank in front of zero or a positive
// number, a minus sign in front of a negative one.
std::string SignPositionText(int value);

} // namespace menumaker
