/*
 * Builds Qt fonts from the design's fonts, sized in pixels so that the screen's dpi setting
 * doesn't change the layout: 8 points is 10.67 and rounds to 11 pixels.
 */
#include "qt_fonts.h"

#include <QString>
#include <cmath>

namespace velm {
namespace {

constexpr const char* kSansSerif = "MS Sans Serif";
constexpr const char* kSnap = "Snap ITC";
constexpr int kWindowFontPoints = 8;

// 1 pt is 4/3 px at 96 dpi, whatever the screen's own setting.
int pixelsFor(int points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitution(kSansSerif, "Liberation Sans");
    QFont::insertSubstitution(kSnap, "Comic Neue");
}

QFont windowFont() { return toQFont(Font{kSansSerif, kWindowFontPoints, false}); }

QFont toQFont(const Font& font) {
    // windowFont() calls back into this function, but with a family that is not empty, so the two
    // don't recurse further.
    if (font.family.empty()) return windowFont();
    QFont qfont(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())));
    qfont.setPixelSize(pixelsFor(font.points));
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(false);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    return qfont;
}

}  // namespace velm
