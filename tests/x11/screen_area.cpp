/*
 * Compares and measures rectangles of screen pixels held in memory. Both differenceIn and
 * inkedPixels first clip their area through onScreen, so their loops read no pixel outside the
 * screen and simply do not run for an empty area. What differenceIn finds goes to describe, which
 * words it for a failure message.
 */
#include "screen_area.h"

#include <algorithm>
#include <sstream>

namespace velm::x11 {
namespace {

// The part of the area that is on the screen: a part may stand out past the
// window's edges.
PixelArea onScreen(const PixelArea& area, const Pixels& screen) {
    // Edges are inclusive: left -5 with width 20 has its right edge at 14 and becomes left 0,
    // width 15. An area wholly outside gets width or height 0, not a negative one.
    const int left = std::max(area.left, 0), top = std::max(area.top, 0);
    const int right = std::min(area.right(), screen.width - 1), bottom = std::min(area.bottom(), screen.height - 1);
    return {left, top, std::max(right - left + 1, 0), std::max(bottom - top + 1, 0)};
}

}  // namespace

Difference differenceIn(const Pixels& a, const Pixels& b, const PixelArea& whole) {
    const PixelArea area = onScreen(whole, a);
    Difference difference;
    // The bounds start inside out, so the first differing pixel sets all four.
    int left = area.right(), top = area.bottom(), right = area.left, bottom = area.top;
    for (int y = area.top; y <= area.bottom(); ++y)
        for (int x = area.left; x <= area.right(); ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            ++difference.pixels;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    if (difference.pixels > 0) difference.within = {left, top, right - left + 1, bottom - top + 1};
    return difference;
}

std::string describe(const Difference& difference) {
    std::ostringstream text;
    text << difference.pixels << " pixels differ";
    if (difference.pixels > 0)
        text << " within " << difference.within.width << "x" << difference.within.height << " at ("
             << difference.within.left << ", " << difference.within.top << ")";
    return text.str();
}

int inkedPixels(const Pixels& screen, const PixelArea& whole) {
    const PixelArea area = onScreen(whole, screen);
    int inked = 0;
    for (int y = area.top; y <= area.bottom(); ++y)
        for (int x = area.left; x <= area.right(); ++x) {
            const std::uint32_t p = screen.at(x, y);
            // The weights add up to 32, so white stays 255, while pure red gives 87 and counts as
            // ink.
            const int grey = (((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32;
            if (grey < 128) ++inked;
        }
    return inked;
}

}  // namespace velm::x11
