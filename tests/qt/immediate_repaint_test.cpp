#include <gtest/gtest.h>

#include <QEvent>
#include <functional>

#include "lesson_window.h"

namespace velm::testing {
namespace {

// One write made the way a handler makes it, with no event loop after it.
struct Write {
    std::string what;
    std::function<void(Form1&)> before;  // brought on screen first, event loop run
    std::function<void(Form1&)> write;
};

std::vector<Write> writes() {
    std::vector<Write> all = {
        {"cam1 moved", {}, [](Form1& f) { f.cam1.Left = 3000.0; }},
        {"follower shown", {}, [](Form1& f) { f.follower.Visible = true; }},
        {"Text2 given a new throw", [](Form1& f) { f.Text2.Visible = true; },
         [](Form1& f) { f.Text2.Text = std::string("300"); }},
        {"Instructions1 shown again", [](Form1& f) {
             f.Instructions1.Visible = true;
             f.Instructions1.Visible = false;
         },
         [](Form1& f) { f.Instructions1.Visible = true; }},
    };
    // Every text box and the label that the lesson shows.
    for (int row = 0; row < kPartCount; ++row) {
        const PartDesign& design = partTable()[row];
        if ((design.kind == Kind::TextBox || design.kind == Kind::Label) && !design.shown)
            all.push_back({std::string(design.name) + " shown", {}, [row](Form1& f) { f.atRow(row).Visible = true; }});
    }
    return all;
}

int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

// Each write is on the screen in its final look before the write returns,
// while the handler still runs: the screen then is the screen that the
// event loop leaves once it has delivered everything that the write posted.
TEST(ImmediateRepaint, EveryWriteShowsInItsFinalLookBeforeTheEventLoopRuns) {
    for (const Write& write : writes()) {
        SCOPED_TRACE(write.what);
        LessonWindow lesson;
        if (write.before) {
            write.before(lesson.form);
            lesson.runEventLoop();
        }
        write.write(lesson.form);
        const QImage atOnce = lesson.screen();
        lesson.runEventLoop();
        const QImage settled = lesson.screen();
        ASSERT_EQ(atOnce.size(), QSize(788, 435));
        EXPECT_EQ(differingPixels(atOnce, settled), 0);
    }
}

// A text box shown draws its text, not only its blank panel.
TEST(ImmediateRepaint, AShownTextPanelShowsItsTextAtOnce) {
    LessonWindow lesson;
    const QRect panel = lesson.area("Instructions1");
    lesson.form.Instructions1.Visible = true;
    const QImage atOnce = lesson.screen();
    int inked = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x)
            if (qGray(atOnce.pixel(x, y)) < 128) ++inked;
    EXPECT_GT(inked, 500);
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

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
