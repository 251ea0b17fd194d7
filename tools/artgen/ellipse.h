// Filled ellipses drawn pixel by pixel with a 1-pixel outline.
#pragma once

#include <functional>

#include "image.h"

namespace artgen {

// An ellipse in pixel coordinates: pixel (x, y) has its centre at
// (x + 0.5, y + 0.5).
struct Ellipse {
    double cx, cy, rx, ry;
    bool contains(int x, int y) const;
};

// Paints the pixels inside the ellipse: those with a neighbour (left, right,
// above, below) outside it or beyond the picture's edge form the outline and
// take outlineColour(x, y); the rest take the face colour.
void paintEllipse(Image& image, const Ellipse& ellipse, Rgb face,
                  const std::function<Rgb(int x, int y)>& outlineColour);

// A flat rectangle of the given colour with a black frame 1 pixel wide.
Image framedBox(int width, int height, Rgb face);

}  // namespace artgen
