// The return spring's coil: a black zig-zag of 8 turns hanging from a solid
// bar across the top. Each turn is a stroke from the right edge down to the
// left edge and one back down to the right edge, drawn one run of black per
// row; the last stroke ends in the bottom right corner.
#pragma once

#include <array>

#include "image.h"

namespace artgen {

struct CoilDesign {
    int height;                    // of the picture; the width is 82
    int barRows;                   // solid black rows at the top
    int firstRow;                  // where the first stroke leaves the right edge
    std::array<int, 8> leftTouch;  // the first row of each turn at the left edge
    int movingRowsLeftward;        // rows of a stroke down to the left between the edges
    bool thinFirstTurn;            // the first turn drawn with shorter runs
};

constexpr int kCoilWidth = 82;

// The extended spring, pitch about 17 pixels.
constexpr CoilDesign kLongCoil{137, 2, 3, {10, 27, 44, 61, 79, 96, 112, 129}, 7, false};
// The compressed spring, pitch 12 or 13 pixels, with the same runs.
constexpr CoilDesign kShortCoil{100, 1, 2, {7, 19, 32, 44, 57, 70, 81, 94}, 4, false};

// Draws the coil in black over the background, which must be 82 pixels wide
// and as tall as the design.
void drawCoil(Image& background, const CoilDesign& design);

}  // namespace artgen
