#pragma once

// Backdrops of the kinds game screens are painted on: a sky with clouds, camouflage, and a
// metal plate with seams and rivets, each drawn from the dice.

#include "dice.h"

#include <QImage>

namespace menumaker::screens {

enum class Texture
{
    Colour,     // one colour, lighter or darker towards the bottom
    Sky,        // blue deepening upwards, with white clouds
    Camouflage, // patches of three or four drab colours with sharp edges
    MetalPlate, // brushed grey with panel seams and rows of rivets
};

// Fills `image` (RGB32) with `texture`.
void PaintTexture(QImage &image, Texture texture, Dice &dice);

} // namespace menumaker::screens
