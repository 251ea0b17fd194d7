// The disc, the spindle's end and the marker on it, and the front view's
// edge-on cam and spindle.
#include <array>
#include <cmath>
#include <numbers>

#include "cam_drawings.h"
#include "ellipse.h"

namespace artgen {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDiscGrey{128, 128, 128};
constexpr Rgb kDarkPurple{64, 0, 64};

// The disc's outline is dark purple on these arcs (degrees, anticlockwise
// from the right, y up) and on the leftmost and rightmost columns, black
// elsewhere: about one pixel in three purple.
struct Arc {
    double from, to;
};
constexpr std::array<Arc, 3> kPurpleArcs{{{78, 102}, {122, 152}, {-58, -28}}};

}  // namespace

Image drawDisc() {
    Image image(114, 109);
    // Slightly off the exact middle so that the rounding gives a flat top run
    // of 18 pixels (x 48 to 65) and full columns 48 to 64.
    const Ellipse disc{56.9, 54.45, 57.45, 54.65};
    paintEllipse(image, disc, kDiscGrey, [&](int x, int y) {
        if (x == 0 || x == image.width() - 1) return kDarkPurple;
        const double degrees = std::atan2(disc.cy - (y + 0.5), x + 0.5 - disc.cx) * 180 / std::numbers::pi;
        for (const Arc& arc : kPurpleArcs)
            if (degrees >= arc.from && degrees <= arc.to) return kDarkPurple;
        return kBlack;
    });
    return image;
}

Image drawSpindleEnd() {
    Image image(32, 31, kDiscGrey);
    paintEllipse(image, Ellipse{16, 15.5, 16, 15.5}, {192, 192, 192}, [](int, int) { return kBlack; });
    for (int y = 11; y <= 20; ++y)
        for (int x = 11; x <= 20; ++x) image.at(x, y) = {128, 0, 128};
    return image;
}

Image drawMarker() {
    constexpr std::array<int, 7> kRowWidths{3, 5, 7, 7, 7, 5, 3};
    Image image(7, 7, kDiscGrey);
    for (int y = 0; y < 7; ++y) {
        const int first = (7 - kRowWidths[y]) / 2;
        for (int x = first; x < first + kRowWidths[y]; ++x) image.at(x, y) = {79, 79, 80};
    }
    return image;
}

Image drawEdgeOnCam() { return framedBox(49, 109, {127, 127, 127}); }

Image drawSpindleSide() { return framedBox(145, 33, {191, 191, 191}); }

}  // namespace artgen
