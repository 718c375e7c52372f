#pragma once

// Where examples/make_selection_screen.cpp draws the captions of the example Axis screen
// (hangarg.bmp, .jpg and .gif), in row order: eight aircraft in two columns, the two other
// sides and EXIT along the bottom, each a frame on a filled rectangle. The screen's drawing
// and every check against it read this one table.

struct ExampleScreenBox
{
    const char *caption;
    int left, top, width, height;
};

inline constexpr ExampleScreenBox kExampleScreenBoxes[] = {
    {"Bf 109K", 60, 120, 150, 28},  {"Bf 109G", 60, 170, 150, 28},  {"FW 190A", 60, 220, 150, 28},
    {"FW 190D", 60, 270, 150, 28},  {"Bf 109E", 430, 120, 150, 28}, {"Me 262A", 430, 170, 150, 28},
    {"Bf 110G", 430, 220, 150, 28}, {"Bf 110C", 430, 270, 150, 28}, {"Britain", 60, 400, 120, 28},
    {"USA", 260, 400, 120, 28},     {"EXIT", 460, 400, 120, 28},
};
