// The push buttons' faces: a back colour of the part's own shows flat, the
// plain buttons keep the style's.
#include <gtest/gtest.h>

#include "lesson_steps.h"
#include "lesson_window.h"

namespace velm::testing {
namespace {

// Inside the style's outline and bevel line.
QRect faceOf(const LessonWindow& lesson, std::string_view button) {
    return lesson.area(button).adjusted(2, 2, -2, -2);
}

TEST(ButtonFace, TheValvesButtonShowsItsYellowFlatUnderItsCaption) {
    LessonWindow lesson;
    clickThrough(lesson.form, Step::RotateWithOil);
    ASSERT_TRUE(lesson.widget("valves")->isVisible());
    const QImage shot = lesson.grab();
    const QRect face = faceOf(lesson, "valves");
    const QRgb yellow = qRgb(255, 255, 0);
    // Every pixel is the yellow or the black caption blended into it.
    int flat = 0, other = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (p == yellow) ++flat;
            else if (qRed(p) != qGreen(p) || qBlue(p) != 0) ++other;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(flat, face.width() * face.height() * 3 / 4);
    // The style's outline still frames it.
    const QRect button = lesson.area("valves");
    EXPECT_NE(shot.pixel(button.center().x(), button.top()), yellow);
    EXPECT_NE(shot.pixel(button.left(), button.center().y()), yellow);
}

TEST(ButtonFace, APlainButtonKeepsTheStylesShading) {
    LessonWindow lesson;
    const QImage shot = lesson.grab();
    const QRect face = faceOf(lesson, "Command3");
    // The left margin, clear of the caption, shades from top to bottom.
    EXPECT_NE(shot.pixel(face.left() + 1, face.top()), shot.pixel(face.left() + 1, face.bottom()));
}

}  // namespace
}  // namespace velm::testing
