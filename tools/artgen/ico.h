// Icon files: a 32 x 32 and a 16 x 16 image, 4 bits per pixel in the
// standard 16-colour palette, with a 1-bit transparency mask.
#pragma once

#include <vector>

#include "image.h"

namespace artgen {

// One image of an icon: its pixels, each one of the 16 standard colours,
// and which of them are transparent (their colour is then ignored).
struct IconImage {
    Image pixels;
    std::vector<bool> transparent;  // row by row, width x height

    explicit IconImage(int size, Rgb fill = {0, 0, 0})
        : pixels(size, size, fill), transparent(static_cast<std::size_t>(size) * size, false) {}
    int size() const { return pixels.width(); }
    bool isTransparent(int x, int y) const { return transparent[static_cast<std::size_t>(y) * size() + x]; }
    void setTransparent(int x, int y, bool t = true) { transparent[static_cast<std::size_t>(y) * size() + x] = t; }
};

// The standard 16-colour palette in its usual order (black, maroon, green,
// olive, navy, purple, teal, silver, grey, red, lime, yellow, blue, fuchsia,
// aqua, white).
const std::vector<Rgb>& standardPalette();

// The ICO file of the given images (large one first). Every opaque pixel must
// be a colour of the standard palette; throws std::invalid_argument if not.
std::vector<std::uint8_t> encodeIco(const std::vector<IconImage>& images);

}  // namespace artgen
