/*
 * Checks the lesson's window as it stands after loading and before any click, then how it holds up
 * when resized and how long captions wrap. Each test builds its own LessonWindow, whose
 * constructor loads the form, shows the window and waits for it to be exposed, so no state passes
 * between tests. Places are read in window pixels through area(), while looks are read from a grab
 * of the whole window. Loops over the part table's rows let a check reach parts without naming
 * them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

#include "lesson_window.h"
#include "parts/part_table.h"

namespace velm::testing {
namespace {

const std::vector<std::string_view> kSeenAtStart = {"Command5", "Text3", "Command3", "cam1", "cam2", "pip"};

TEST(StartWindow, ClientAreaTitleAndPlace) {
    LessonWindow lesson;
    const QWidget& w = lesson.window;
    EXPECT_EQ(w.size(), QSize(788, 435));
    // geometry() leaves out the window frame, so this is the corner of the client area.
    EXPECT_EQ(w.geometry().topLeft(), QPoint(11, 19));
    EXPECT_EQ(w.windowTitle(), QString("Mechanisms - how cams work"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// At 15 twips to the pixel, cam1's left of 3925 gives 261.67, so 262, and pip's 4727.5 gives
// 315.17, so 315.
TEST(StartWindow, PartsStandAtTheirTwipsRoundedToPixels) {
    LessonWindow lesson;
    // cam1 at 3925, 2895 after Load; pip at 4727.5, 3660; cam2 never moves.
    EXPECT_EQ(lesson.area("cam1"), QRect(262, 193, 114, 109));
    EXPECT_EQ(lesson.area("cam2"), QRect(296, 232, 32, 31));
    EXPECT_EQ(lesson.area("pip"), QRect(315, 244, 7, 7));
    // Areas are not cut to the window: this one runs to x 800 and y 435, past the last column 787
    // and last row 434.
    EXPECT_EQ(lesson.area("Text3"), QRect(0, 364, 801, 72));
    EXPECT_EQ(lesson.area("Picture9").left(), -32);
    // Text1 stands below the inside of its container, which clips it away.
    const QWidget* inside = lesson.widget("Text1")->parentWidget();
    EXPECT_EQ(inside->parentWidget(), lesson.widget("Picture1"));
    EXPECT_EQ(inside->geometry(), QRect(2, 2, 32, 32));
    // The inside has rows 0 to 31, so a top of 32 is the first row that no longer shows.
    EXPECT_EQ(lesson.widget("Text1")->y(), inside->height());
}

TEST(StartWindow, OnlyTheSixStartPartsAreSeen) {
    LessonWindow lesson;
    const QImage shot = lesson.grab();
    ASSERT_EQ(shot.size(), QSize(788, 435));
    QRegion seen;
    for (auto name : kSeenAtStart) seen += lesson.area(name);
    int strayPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!seen.contains(QPoint(x, y)) && shot.pixel(x, y) != qRgb(255, 255, 255)) ++strayPixels;
    EXPECT_EQ(strayPixels, 0);
    // The banner is yellow where its text leaves room.
    EXPECT_EQ(shot.pixel(780, 430), qRgb(255, 255, 0));
}

TEST(StartWindow, TabOrderAtStart) {
    LessonWindow lesson;
    // A known starting point: the loop notes the focused part before each Tab, so cam1 itself
    // comes first in the order.
    lesson.widget("cam1")->setFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (int row = 0; row < kPartCount; ++row) {
            QWidget* part = lesson.window.widgetAt(row);
            // Focus may sit on a widget inside the part, such as a text box's editor, so the
            // part's descendants count as the part.
            if (part == focus || part->isAncestorOf(focus)) order.emplace_back(partTable()[row].name);
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"cam1", "cam2", "pip", "Command3", "Text3", "Command5"}));
}

TEST(StartWindow, TextBoxesBreakAtCrLfAndTakeTypingOnlyWhenUnlocked) {
    LessonWindow lesson;
    const auto editor = [&](std::string_view name) {
        return lesson.widget(name)->findChild<QPlainTextEdit*>();
    };
    ASSERT_NE(editor("Text4"), nullptr);
    // A CR LF pair must make one break; if each character broke the line, eight pairs would give
    // 17 blocks.
    EXPECT_EQ(editor("Text4")->document()->blockCount(), 9);  // eight lines and the empty last
    EXPECT_TRUE(editor("Text4")->isReadOnly());
    EXPECT_FALSE(editor("Instructions1")->isReadOnly());
    EXPECT_FALSE(editor("Instructions2")->isReadOnly());
    EXPECT_EQ(editor("Text4")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(StartWindow, NamedFontsFallBackToTheirStandInsAtFixedPixelSizes) {
    LessonWindow lesson;
    const auto fontOf = [&](std::string_view name) {
        // QFontInfo tells the font actually matched, not the one asked for, which is what reveals
        // a fallback.
        return QFontInfo(lesson.widget(name)->focusProxy()->font());
    };
    EXPECT_EQ(fontOf("Text3").family(), QString("Comic Neue"));
    EXPECT_EQ(fontOf("Text3").pixelSize(), 48);
    EXPECT_EQ(lesson.widget("Text3")->focusProxy()->font().stretch(), QFont::Unstretched);
    EXPECT_EQ(fontOf("Text4").family(), QString("Liberation Sans"));
    EXPECT_EQ(fontOf("Text4").pixelSize(), 20);
    EXPECT_EQ(fontOf("Text9").pixelSize(), 24);
    EXPECT_TRUE(fontOf("Text8").bold());
}

}  // namespace
}  // namespace velm::testing

namespace velm::testing {
namespace {

TEST(WindowFrame, ResizingMovesAndScalesNoPart) {
    LessonWindow lesson;
    std::vector<QRect> before;
    for (int row = 0; row < kPartCount; ++row) before.push_back(lesson.window.areaOnWindow(row));
    lesson.window.resize(500, 300);
    // Lets pending resize and layout events arrive, so that a part they moved would show in the
    // comparison.
    QApplication::processEvents();
    for (int row = 0; row < kPartCount; ++row)
        EXPECT_EQ(lesson.window.areaOnWindow(row), before[row]) << partTable()[row].name;
}

TEST(WindowFrame, LongCaptionsWrapOntoTwoLinesKeepingTheirBlanks) {
    LessonWindow lesson;
    for (const char* name : {"Command5", "valves"}) {
        QWidget* button = lesson.widget(name);
        const QString caption = QString::fromUtf8(partTable()[partRow(name)].text.data());
        const QRect wrapped = button->fontMetrics().boundingRect(button->rect().adjusted(3, 2, -3, -2),
                                                                 Qt::AlignCenter | Qt::TextWordWrap, caption);
        // The height need not be an exact multiple of the line spacing, so the ratio is rounded:
        // 29 over 15 is 1.93 and counts as two lines.
        EXPECT_EQ(std::lround(double(wrapped.height()) / button->fontMetrics().lineSpacing()), 2) << name;
    }
}

}  // namespace
}  // namespace velm::testing
