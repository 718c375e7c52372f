#pragma once

// The random choices a test screen is drawn from: the same seed draws the same screen on
// any machine, as std::mt19937 and these distributions are the same everywhere they are used.

#include <QColor>
#include <cstdint>
#include <random>
#include <span>

namespace menumaker::screens {

class Dice
{
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    QColor colour(int low, int high)
    {
        return QColor(between(low, high), between(low, high), between(low, high));
    }
    template <typename T> const T &pick(std::span<const T> items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    std::mt19937 &engine() { return engine_; }

private:
    std::mt19937 engine_;
};

} // namespace menumaker::screens
