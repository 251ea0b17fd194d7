// The window's icon: a grey open-ended spanner lying diagonally, its head in
// the top right quarter and its handle cut off at the bottom left corner.
#include <cmath>

#include "cam_drawings.h"

namespace artgen {
namespace {

// The shape at 32 x 32, in pixels from the top left corner; u runs along the
// spanner towards the head's open end (top right), v across it (bottom right).
// The sizes make 581 of the large image's 1024 pixels opaque.
struct SpannerShape {
    double headX = 21.5, headY = 10.5;  // centre of the head and its opening
    double headRadius = 11.8;
    double openingAlong = 3.3, openingAcross = 3.0;  // half sizes of the opening
    double slotAcross = 1.3;                         // half width of the slot out of it
    double handleAcross = 6.0;                       // half width at the head
    double handleFlare = 0.06;                       // widening per pixel towards the end
};

struct Place {
    double along, across;
    bool inHead;
};

Place placeOf(const SpannerShape& s, int x, int y, double scale) {
    const double dx = (x + 0.5) / scale - s.headX;
    const double dy = (y + 0.5) / scale - s.headY;
    const double r = std::sqrt(0.5);
    return {(dx - dy) * r, (dx + dy) * r, dx * dx + dy * dy <= s.headRadius * s.headRadius};
}

bool isMetal(const SpannerShape& s, const Place& p) {
    const bool handle = p.along <= 0 && std::abs(p.across) <= s.handleAcross - s.handleFlare * p.along;
    const bool opening = std::abs(p.along) <= s.openingAlong && std::abs(p.across) <= s.openingAcross;
    const bool slot = p.along >= 0 && std::abs(p.across) <= s.slotAcross;
    return (p.inHead || handle) && !opening && !slot;
}

IconImage drawSpannerImage(int size) {
    const SpannerShape shape;
    const double scale = size / 32.0;
    IconImage icon(size);
    const auto metal = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size) return true;  // cut off by the edge: no outline there
        return isMetal(shape, placeOf(shape, x, y, scale));
    };
    const auto outline = [&](int x, int y) {
        return metal(x, y) && (!metal(x - 1, y) || !metal(x + 1, y) || !metal(x, y - 1) || !metal(x, y + 1));
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!metal(x, y)) {
                icon.setTransparent(x, y);
                continue;
            }
            Rgb colour;
            if (outline(x, y)) colour = {0, 0, 0};
            else if (outline(x - 1, y) || outline(x, y - 1)) colour = {255, 255, 255};  // lit from the top left
            else colour = placeOf(shape, x, y, scale).across < 0 ? Rgb{192, 192, 192} : Rgb{128, 128, 128};
            icon.pixels.at(x, y) = colour;
        }
    return icon;
}

}  // namespace

std::vector<IconImage> drawSpanner() { return {drawSpannerImage(32), drawSpannerImage(16)}; }

}  // namespace artgen
