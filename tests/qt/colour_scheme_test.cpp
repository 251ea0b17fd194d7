// The lesson on a dark desktop colour scheme: each colour a part's row gives
// stands with the partner it was designed with, whatever the desktop's
// scheme; what the rows leave to the desktop follows its scheme.
#include <gtest/gtest.h>

#include <QPalette>
#include <algorithm>
#include <map>
#include <string>

#include "lesson_window.h"
#include "qt_part_widgets.h"

namespace velm::testing {
namespace {

// A dark scheme such as a desktop's colour-scheme tool gives.
const QColor kDarkFace(53, 53, 53), kDarkBase(42, 42, 42), kDarkText(255, 255, 255);

QPalette darkScheme() {
    QPalette dark(kDarkText, kDarkFace, kDarkFace.lighter(150), kDarkFace.darker(150), kDarkFace.darker(120),
                  kDarkText, kDarkText, kDarkBase, kDarkFace);
    dark.setColor(QPalette::ButtonText, kDarkText);
    return dark;
}

// The application's palette is the dark scheme while the test runs, as a
// platform theme would make it before the window is made.
class DarkScheme : public ::testing::Test {
protected:
    DarkScheme() { QApplication::setPalette(darkScheme()); }
    ~DarkScheme() override { QApplication::setPalette(standard_); }

private:
    const QPalette standard_ = QApplication::palette();
};

QRgb commonest(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

int distance2(QRgb p, QColor c) {
    const int r = qRed(p) - c.red(), g = qGreen(p) - c.green(), b = qBlue(p) - c.blue();
    return r * r + g * g + b * b;
}

// The pixels of text in that colour on that back colour: those nearer to the
// text colour than to the back colour.
int textPixels(const QImage& image, QColor back, QColor text) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += distance2(image.pixel(x, y), text) < distance2(image.pixel(x, y), back);
    return inked;
}

// A part's inside, its frame left out (a button's: the style's outline and
// bevel line), as the window shows it while the part is shown; shown on its
// own, so that no part in front hides it.
QImage insideOf(LessonWindow& lesson, std::string_view name) {
    Part& part = lesson.form.atRow(partRow(name));
    const bool shown = part.Visible;
    part.Visible = true;
    const Frame frame = partTable()[partRow(name)].frame;
    const int f = frame == Frame::Button ? 2 : frameWidth(frame);
    const QImage shot = lesson.grab();
    const QImage inside = shot.copy(lesson.area(name).adjusted(f, f, -f, -f).intersected(shot.rect()));
    part.Visible = shown;
    return inside;
}

std::string nameOf(QRgb rgb) { return QColor(rgb).name().toStdString(); }

struct Pair {
    std::string_view part;
    QColor back, text;
};

const Pair kPairs[] = {
    // Rows that give one colour: the other is the standard scheme's.
    {"Text3", QColor(255, 255, 0), Qt::black},
    {"valves", QColor(255, 255, 0), Qt::black},
    {"Label1", QColor(0, 255, 0), Qt::black},
    {"Instructions2", Qt::white, QColor(192, 0, 0)},
    {"Text4", Qt::white, QColor(0, 0, 255)},
    {"Text5", Qt::white, QColor(64, 64, 0)},
    {"Text6", Qt::white, QColor(64, 64, 0)},
    {"Text7", Qt::white, QColor(255, 0, 0)},
    {"Text8", Qt::white, QColor(64, 64, 64)},
    // Rows that give neither: the desktop's scheme.
    {"Instructions1", kDarkBase, kDarkText},
    {"Text9", kDarkBase, kDarkText},
};

TEST_F(DarkScheme, EveryGivenColourStandsWithItsDesignedPartner) {
    LessonWindow lesson;
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(std::string(pair.part));
        const QImage inside = insideOf(lesson, pair.part);
        EXPECT_EQ(nameOf(commonest(inside)), nameOf(pair.back.rgb()));
        EXPECT_GT(textPixels(inside, pair.back, pair.text), 20);
    }
}

TEST_F(DarkScheme, APlainButtonFollowsTheScheme) {
    LessonWindow lesson;
    const QImage face = insideOf(lesson, "Command3");
    long gray = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) gray += qGray(face.pixel(x, y));
    EXPECT_LT(gray / (face.width() * face.height()), 100);
}

}  // namespace
}  // namespace velm::testing
