// The oil's speckle: single pixels in a few colours whose channels take only
// the levels 96, 144, 207 and 255, mostly mauve, grey and dull red, with a
// mean colour near (158, 135, 150).
#pragma once

#include "image.h"
#include "prng.h"

namespace artgen {

// One speckle pixel drawn from the oil's colour mix.
Rgb oilSpeckle(Xorshift32& rng);

// A picture of the given size filled with speckle from a fixed seed.
Image oilSpeckleImage(int width, int height, std::uint32_t seed);

}  // namespace artgen
