#include "qt_fonts.h"

#include <QFontInfo>
#include <QString>
#include <cmath>

namespace velm {
namespace {

constexpr const char* kSansSerif = "MS Sans Serif";
constexpr const char* kSnap = "Snap ITC";
constexpr int kWindowFontPoints = 8;
constexpr const char* kSansSerifStandIn = "Liberation Sans";
// The lesson's lines were broken by hand to fit their panels in the named
// face, which is narrower than its stand-in.
constexpr int kSansSerifStandInStretch = 90;

// 1 pt is 4/3 px at 96 dpi, whatever the screen's own setting.
int pixelsFor(int points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitution(kSansSerif, kSansSerifStandIn);
    QFont::insertSubstitution(kSnap, "Comic Neue");
}

QFont windowFont() { return toQFont(Font{kSansSerif, kWindowFontPoints, false}); }

QFont toQFont(const Font& font) {
    if (font.family.empty()) return windowFont();
    QFont qfont(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())));
    qfont.setPixelSize(pixelsFor(font.points));
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(false);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    // Set either way, so that no part takes its container's stretch.
    const bool standIn = font.family == kSansSerif && QFontInfo(qfont).family() != QLatin1String(kSansSerif);
    qfont.setStretch(standIn ? kSansSerifStandInStretch : QFont::Unstretched);
    return qfont;
}

}  // namespace velm
