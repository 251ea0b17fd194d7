/*
 * Loads reference pictures and finds them on a captured screen by brute force, scoring each
 * candidate position by the share of exactly equal pixels.
 */
#include "picture_match.h"

#include <QImage>
#include <stdexcept>

namespace velm::x11 {

Pixels assetPicture(const std::string& fileName) {
    const QString path = QString::fromStdString(std::string(VELM_ASSETS_DIR) + "/" + fileName);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    // A file that cannot be read gives a null image, and converting it keeps it null, so one check
    // after the conversion is enough.
    if (image.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
    Pixels pixels{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xffffff);
    return pixels;
}

double matchAt(const Pixels& screen, const Pixels& picture, Point at) {
    int same = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = at.x + x, sy = at.y + y;
            if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height &&
                screen.at(sx, sy) == picture.at(x, y))
                ++same;
        }
    }
    return static_cast<double>(same) / (picture.width * picture.height);
}

Match bestMatch(const Pixels& screen, const Pixels& picture, Point around, int reach) {
    // Starting at -1 lets even a share of 0 replace it; on a tie the first position in row order
    // stays. A reach of 2 tries 5 x 5 = 25 positions.
    Match best{around, -1};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Point at{around.x + dx, around.y + dy};
            if (const double share = matchAt(screen, picture, at); share > best.share) best = {at, share};
        }
    }
    return best;
}

}  // namespace velm::x11
