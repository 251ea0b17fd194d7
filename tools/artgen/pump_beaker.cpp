// The beaker picture and the sump oil picture.
#include "pump_pictures.h"

namespace artgen::pump {
namespace {

void run(Image& image, int y, int from, int to) {
    for (int x = from; x <= to; ++x) image.at(x, y) = kBlack;
}

}  // namespace

Image drawBeaker() {
    Image image(162, 171, kWhite);
    // Rim.
    for (int y = 1; y <= 2; ++y) run(image, y, 1, 161);
    // Left wall, 3 pixels thick; right wall, 2 pixels thick.
    for (int y = 3; y <= 165; ++y) run(image, y, 1, 3);
    for (int y = 9; y <= 165; ++y) run(image, y, 153, 154);
    // The pouring lip, rising to the right to meet the rim.
    run(image, 8, 153, 155);
    run(image, 7, 153, 156);
    run(image, 6, 154, 157);
    run(image, 5, 155, 157);
    run(image, 4, 156, 158);
    run(image, 3, 158, 159);
    // Base, its lower corners cut off.
    run(image, 166, 2, 154);
    run(image, 167, 2, 153);
    run(image, 168, 3, 152);
    run(image, 169, 4, 151);
    return image;
}

Image drawSumpOil() {
    Image image(280, 75, kBlack);
    for (int y = 0; y < 75; ++y) image.at(279, y) = kWhite;
    return image;
}

}  // namespace artgen::pump
