// Helpers of the pump artwork tests: the committed pictures, read back with
// Qt's own BMP reader, and the colour classes of the body texture.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <array>
#include <string_view>

#include "image.h"

namespace pumptest {

using artgen::Rgb;

inline QImage loadAsset(std::string_view name) {
    const QString path = QString(VELM_ASSETS_DIR) + "/" + QString::fromUtf8(name.data(), name.size());
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

inline Rgb at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

// The body texture's colours: reddish browns with little blue.
inline bool isBody(Rgb c) { return c.b <= 90 && c.r > c.b && !(c.r == 0 && c.g == 0); }
// Navy ball and grey bar.
inline bool isBall(Rgb c) { return c == Rgb{0, 0, 64}; }
inline bool isBar(Rgb c) { return c == Rgb{191, 191, 191}; }
// The chamber oil's look: mauve, lilac, blue-grey and the glints, all with
// much blue (at least 100; the body has at most 80).
inline bool isOil(Rgb c) { return c.b >= 100 && !isBar(c); }

// Body families by red: terracotta >= 170, light brown 135..169, mid brown
// 90..134, dark brown < 90.
enum class BodyFamily { Terracotta, Light, Mid, Dark };
inline BodyFamily bodyFamily(Rgb c) {
    if (c.r >= 170) return BodyFamily::Terracotta;
    if (c.r >= 135) return BodyFamily::Light;
    if (c.r >= 90) return BodyFamily::Mid;
    return BodyFamily::Dark;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

inline Mean meanOf(const QImage& image, int x0, int y0, int x1, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgb c = at(image, x, y);
            m.r += c.r, m.g += c.g, m.b += c.b;
            ++n;
        }
    m.r /= n, m.g /= n, m.b /= n;
    return m;
}

inline void expectMeanNear(const Mean& m, std::array<double, 3> want, double tolerance, const char* what) {
    EXPECT_NEAR(m.r, want[0], tolerance) << what << " red";
    EXPECT_NEAR(m.g, want[1], tolerance) << what << " green";
    EXPECT_NEAR(m.b, want[2], tolerance) << what << " blue";
}

}  // namespace pumptest
