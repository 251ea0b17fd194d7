/*
 * Tests pixel centres against the ellipse equation and paints in one pass over the picture,
 * leaving pixels outside the shape as they were.
 */
#include "ellipse.h"

namespace artgen {

bool Ellipse::contains(int x, int y) const {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void paintEllipse(Image& image, const Ellipse& ellipse, Rgb face,
                  const std::function<Rgb(int x, int y)>& outlineColour) {
    // A neighbour beyond the picture counts as outside, so a shape that touches the border still
    // gets an outline there.
    const auto inside = [&](int x, int y) {
        const bool onPicture = x >= 0 && y >= 0 && x < image.width() && y < image.height();
        return onPicture && ellipse.contains(x, y);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.at(x, y) = edge ? outlineColour(x, y) : face;
        }
}

Image framedBox(int width, int height, Rgb face) {
    Image image(width, height, {0, 0, 0});
    // A box less than 3 pixels wide or high stays wholly black.
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) image.at(x, y) = face;
    return image;
}

}  // namespace artgen
