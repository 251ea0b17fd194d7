// The oils of the pump: the chamber oil's mauve speckle, which
// the valve channels share in a speckle of their own, and the beaker oil.
#pragma once

#include <cstdint>

#include "image.h"

namespace artgen::pump {

// The chamber oil's look: a grain of single pixels, about 70 percent base
// mauve (its commonest pixel (143, 112, 128) alone 15 percent), 15 light
// lilac, 5 blue-grey, and glints: pink 4.5, white-yellow 3 and cyan 2.3, the
// cyan in short strokes slanting up to the right, about 5 percent at the
// left edge and 1 at the right. A little darker towards the bottom.
// With everyColour, every one of the speckle's 377 colours appears.
Image drawOilSpeckle(int width, int height, std::uint64_t seed, bool everyColour = false);

// The beaker oil, 179 x 187: a mauve liquid, light at the top and darker
// towards the bottom, with ripple dashes, a bluish-grey left edge and white
// glints gathered in the right part.
Image drawBeakerOilPicture();

}  // namespace artgen::pump
