// Rectangles of the window's client area in whole pixels, and what two
// screens show differently inside one.
#pragma once

#include <string>

#include "picture_match.h"

namespace velm::x11 {

struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    PixelArea inset(int by) const { return {left + by, top + by, width - 2 * by, height - 2 * by}; }
};

struct Difference {
    int pixels = 0;     // how many differ
    PixelArea within;   // the smallest area that holds them all
};

// Over the part of the area on the screens, which are of one size.
Difference differenceIn(const Pixels& a, const Pixels& b, const PixelArea& area);

// For a failure message: how many and where.
std::string describe(const Difference& difference);

// How many pixels of the area on the screen are dark, as text is.
int inkedPixels(const Pixels& screen, const PixelArea& area);

}  // namespace velm::x11
