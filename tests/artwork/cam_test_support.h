// Helpers of the cam artwork tests: the committed files, read back with
// Qt's own BMP and ICO readers.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>
#include <string_view>
#include <vector>

#include "image.h"

namespace camtest {

using artgen::Rgb;

inline QString assetPath(std::string_view name) {
    return QString(VELM_ASSETS_DIR) + "/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

inline QImage loadBitmap(std::string_view name) {
    const QImage image(assetPath(name));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Every image of an icon file, in the file's order, with alpha.
inline std::vector<QImage> loadIcon(std::string_view name) {
    QImageReader reader(assetPath(name));
    std::vector<QImage> images;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    return images;
}

inline Rgb at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

inline bool transparentAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDiscGrey{128, 128, 128};

}  // namespace camtest

// Readable colours in test failures.
namespace artgen {
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")"; }
}  // namespace artgen
