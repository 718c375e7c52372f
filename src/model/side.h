#pragma once

#include <optional>
#include <string_view>

namespace menumaker {

// The three sides, in the order of the side options (index 0, 1, 2).
enum class Side
{
    Usa,
    Britain,
    Axis
};

inline constexpr int kSideCount = 3;

constexpr int SideIndex(Side side)
{
    return static_cast<int>(side);
}

constexpr std::optional<Side> SideFromIndex(int index)
{
    if (index < 0 || index >= kSideCount)
        return std::nullopt;
    return static_cast<Side>(index);
}

// The caption of the side's option: "USA", "Britain" or "Axis".
std::string_view SideCaption(Side side);

} // namespace menumaker
