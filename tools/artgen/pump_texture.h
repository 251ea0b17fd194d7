// The body texture of the pump's walls and valve blocks: one
// mottled material of irregular patches in three colour families, with a few
// light brown pixels, and no outlines or edges.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace artgen::pump {

struct BodyPalette {
    std::vector<Rgb> terracotta, dark, mid, light;  // each family's colours, commonest first
};

struct BodyShares {
    double terracotta, dark, mid, light;  // parts of the area, adding up to 1
};

// The palettes of the wall strip (8 colours), the upright wall strip (19),
// the cylinder wall picture (33) and the valve blocks (the upright's 19).
const BodyPalette& wallStripPalette();
const BodyPalette& uprightWallPalette();
const BodyPalette& cylinderWallPalette();

// The shares the walls are made of: terracotta 30 percent, dark brown 36, mid brown
// 33, light brown 1.
inline constexpr BodyShares kBodyShares{0.30, 0.36, 0.33, 0.01};

// Patches from a domain-warped Voronoi of seeds about 2.8 pixels apart; each
// patch takes a family (to the shares) and a colour of that family, with a
// grain of the family's other colours; every palette colour appears.
Image drawBodyTexture(int width, int height, const BodyPalette& palette,
                      const BodyShares& shares, std::uint64_t seed);

}  // namespace artgen::pump
