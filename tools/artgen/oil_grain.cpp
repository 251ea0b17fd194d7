#include "oil_grain.h"

#include <array>

namespace artgen {
namespace {

struct Share {
    Rgb colour;
    std::uint32_t perMille;
};

// The oil's colour mix; the shares add up to 1000 and give the mean colour
// (158.6, 134.3, 150.1).
constexpr std::array<Share, 13> kOilMix{{
    {{144, 96, 144}, 270},   // mauve
    {{144, 144, 144}, 230},  // grey
    {{144, 96, 96}, 160},    // dull red
    {{207, 144, 144}, 66},
    {{255, 207, 207}, 16},
    {{255, 255, 207}, 65},
    {{144, 144, 207}, 76},
    {{144, 207, 255}, 21},
    {{207, 207, 207}, 18},
    {{255, 255, 255}, 20},
    {{144, 144, 96}, 18},
    {{96, 96, 144}, 20},
    {{96, 96, 96}, 20},
}};

}  // namespace

Rgb oilSpeckle(Xorshift32& rng) {
    std::uint32_t pick = rng.below(1000);
    for (const Share& share : kOilMix) {
        if (pick < share.perMille) return share.colour;
        pick -= share.perMille;
    }
    return kOilMix.front().colour;  // not reached: the shares add up to 1000
}

Image oilSpeckleImage(int width, int height, std::uint32_t seed) {
    Image image(width, height);
    Xorshift32 rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = oilSpeckle(rng);
    return image;
}

}  // namespace artgen
