// The four return spring pictures: one coil design, extended or compressed,
// on white or on the oil's speckle.
#include "cam_drawings.h"
#include "coil.h"
#include "oil_grain.h"

namespace artgen {
namespace {

// Both oil springs share their speckle, so where the short one covers the
// long one during a turn only the coil changes.
constexpr std::uint32_t kOilSpringSeed = 0x5eed0111u;

Image coilOn(Image background, const CoilDesign& design) {
    drawCoil(background, design);
    return background;
}

Image white(const CoilDesign& design) { return Image(kCoilWidth, design.height); }

Image oil(const CoilDesign& design) { return oilSpeckleImage(kCoilWidth, design.height, kOilSpringSeed); }

}  // namespace

Image drawLongSpring() {
    CoilDesign thin = kLongCoil;
    thin.thinFirstTurn = true;
    return coilOn(white(thin), thin);
}

Image drawShortSpring() { return coilOn(white(kShortCoil), kShortCoil); }

Image drawLongOilSpring() { return coilOn(oil(kLongCoil), kLongCoil); }

Image drawShortOilSpring() { return coilOn(oil(kShortCoil), kShortCoil); }

}  // namespace artgen
