#include "button_icon.h"

#include <algorithm>
#include <cstdlib>

#include "cam_drawings.h"

namespace artgen {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kFace{192, 192, 192};

// One size of the button, given for the up arrow; the down arrow is the same
// triangle turned upside down.
struct ButtonSize {
    int size;
    int bevel;      // width of the white and the dark grey bevels
    int apexRow;    // the triangle's point
    int baseRow;    // its flat side
    int apexLeft;   // the left one of the two apex pixels
};

constexpr ButtonSize kLarge{32, 2, 6, 23, 15};
constexpr ButtonSize kSmall{16, 1, 3, 11, 7};

void drawButton(IconImage& icon, int bevel) {
    const int last = icon.size() - 1;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            const int toTopLeft = std::min(x, y) - 1;
            const int toBottomRight = std::min(last - x, last - y) - 1;
            Rgb colour = kFace;
            if (toTopLeft < 0 || toBottomRight < 0) colour = kBlack;
            else if (std::min(toTopLeft, toBottomRight) < bevel) colour = toTopLeft < toBottomRight ? kWhite : kShadow;
            icon.pixels.at(x, y) = colour;
        }
    for (int x : {0, last})
        for (int y : {0, last}) icon.setTransparent(x, y);
}

// A triangle cut into the face: its left side and a top edge are in shadow
// (black), its right side and a bottom edge catch the light (white). Sides
// rising to the right are solid, sides falling to the right dotted.
void drawTriangle(IconImage& icon, const ButtonSize& s, Pointing pointing) {
    const bool up = pointing == Pointing::Up;
    const int last = icon.size() - 1;
    const int apexRow = up ? s.apexRow : last - s.apexRow;
    const int baseRow = up ? s.baseRow : last - s.baseRow;
    const int step = up ? 1 : -1;  // from the apex towards the base
    const auto left = [&](int y) { return s.apexLeft - std::abs(y - apexRow) / 2; };
    const auto right = [&](int y) { return s.apexLeft + 1 + std::abs(y - apexRow) / 2; };
    const auto dotted = [&](int y) { return std::abs(y - apexRow) % 2 == 0; };

    // White first: where the strokes meet, the black one lies on top.
    for (int y = apexRow; y != baseRow + step; y += step)
        if (!up || dotted(y)) icon.pixels.at(right(y), y) = kWhite;
    if (up)
        for (int x = left(baseRow); x <= right(baseRow); ++x) icon.pixels.at(x, baseRow) = kWhite;

    for (int y = apexRow; y != baseRow + step; y += step)
        if (up || dotted(y)) icon.pixels.at(left(y), y) = kBlack;
    if (!up)
        for (int x = left(baseRow); x <= right(baseRow); ++x) icon.pixels.at(x, baseRow) = kBlack;
}

}  // namespace

std::vector<IconImage> drawArrowButton(Pointing pointing) {
    std::vector<IconImage> images;
    for (const ButtonSize& s : {kLarge, kSmall}) {
        IconImage icon(s.size);
        drawButton(icon, s.bevel);
        drawTriangle(icon, s, pointing);
        images.push_back(std::move(icon));
    }
    return images;
}

std::vector<IconImage> drawUpArrow() { return drawArrowButton(Pointing::Up); }

std::vector<IconImage> drawDownArrow() { return drawArrowButton(Pointing::Down); }

}  // namespace artgen
