// The pump set of pictures: walls, valves, oils, beaker, drips
// and sump oil, 14 files.
#include "pump_pictures.h"

#include <stdexcept>
#include <string>

#include "bmp.h"
#include "catalogue.h"
#include "pump_oil.h"
#include "pump_texture.h"

namespace artgen::pump {

Image cutOut(const Image& source, int x, int y, int w, int h) {
    // The rectangle may end exactly on the source's edge but not past it: the pipe oil's 18 + 191
    // = 209 columns fit in the chamber oil's 258. A negative corner or an overrun throws before
    // any pixel is read.
    if (x < 0 || y < 0 || x + w > source.width() || y + h > source.height())
        throw std::out_of_range("cut-out outside its picture");
    Image image(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) image.at(i, j) = source.at(x + i, y + j);
    return image;
}

// The seed is fixed for each wall, so every run gives the same pixels; changing the seed, size or
// palette rearranges the mottling.
Image drawWallStrip() { return drawBodyTexture(313, 14, wallStripPalette(), kBodyShares, 0x77616c6c73747270ULL); }

Image drawUprightWall() { return drawBodyTexture(31, 156, uprightWallPalette(), kBodyShares, 0x7570726967687477ULL); }

Image drawCylinderWall() { return drawBodyTexture(48, 251, cylinderWallPalette(), kBodyShares, 0x63796c696e646572ULL); }

Image drawChamberOil() { return drawOilSpeckle(258, 267, 0x6368616d6265726fULL, true); }

Image drawBeakerOil() { return drawBeakerOilPicture(); }

}  // namespace artgen::pump

namespace artgen {

std::vector<Asset> pumpAssets() {
    using namespace pump;
    std::vector<Asset> assets;
    // Encodes at once, so the picture passed in may be a temporary. The assets keep the order of
    // these calls.
    auto add = [&](std::string_view name, const Image& image) {
        assets.push_back({std::string(name), encodeBmp(image)});
    };
    add(kWallStripFile, drawWallStrip());
    add(kUprightWallFile, drawUprightWall());
    add(kCylinderWallFile, drawCylinderWall());
    add(kInletClosedFile, drawValve(Valve::InletClosed));
    add(kInletOpenFile, drawValve(Valve::InletOpen));
    add(kOutletOpenFile, drawValve(Valve::OutletOpen));
    add(kOutletClosedFile, drawValve(Valve::OutletClosed));
    // Kept in a variable because both pipe cut-outs are copied from it, so their grain matches the
    // chamber oil's at the offsets they come from.
    const Image chamber = drawChamberOil();
    add(kChamberOilFile, chamber);
    add(kPipeOilFile, cutOut(chamber, kPipeOilX, kPipeOilY, 191, 22));
    add(kDownPipeOilFile, cutOut(chamber, kDownPipeOilX, kDownPipeOilY, 18, 104));
    add(kBeakerFile, drawBeaker());
    const Image beakerOil = drawBeakerOil();
    add(kBeakerOilFile, beakerOil);
    add(kDripStripFile, cutOut(beakerOil, kDripX, kDripY, 9, 46));
    add(kSumpOilFile, drawSumpOil());
    return assets;
}

}  // namespace artgen
