#include <gtest/gtest.h>

#include <QEvent>

#include "lesson_window.h"

namespace velm::testing {
namespace {

// Counts the paints a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Each write shows at once, while the handler still runs: no event loop in
// between.
TEST(ImmediateRepaint, MovesShowsAndTextsPaintBeforeTheWriteReturns) {
    LessonWindow lesson;
    PaintCounter disc, follower, display;
    lesson.widget("cam1")->installEventFilter(&disc);
    lesson.widget("follower")->installEventFilter(&follower);
    lesson.widget("Text2")->focusProxy()->installEventFilter(&display);

    lesson.form.cam1.Left = 3000.0;
    EXPECT_GE(disc.paints, 1);
    EXPECT_EQ(lesson.area("cam1").left(), 200);

    lesson.form.follower.Visible = true;
    EXPECT_GE(follower.paints, 1);

    lesson.form.Text2.Visible = true;
    const int before = display.paints;
    lesson.form.Text2.Text = std::string("500");
    EXPECT_GT(display.paints, before);
}

TEST(ImmediateRepaint, AWriteThatChangesNothingPaintsNothing) {
    LessonWindow lesson;
    PaintCounter spring;
    lesson.widget("Picture22")->installEventFilter(&spring);
    lesson.form.Picture22.Visible = false;
    lesson.form.Picture22.Top = 120.0;
    EXPECT_EQ(spring.paints, 0);
}

TEST(ImmediateRepaint, SettingHeightKeepsTheTopAndCutsThePicture) {
    LessonWindow lesson;
    lesson.form.Picture20.Visible = true;
    lesson.form.Picture20.Height = 735.0;
    EXPECT_EQ(lesson.area("Picture20"), QRect(272, 8, 82, 49));
    lesson.form.Picture20.Height = 0.0;
    EXPECT_EQ(lesson.area("Picture20").height(), 0);
}

}  // namespace
}  // namespace velm::testing
