// The lesson's real window as the program ships it, offscreen and shown, with
// a recorder for its sound routine and its waits: the widgets are those the
// program shows, the turns run without pauses.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <string_view>

// What the widget tests drive and read the window with: Qt's application
// and test events, and the parts table's names.
#include <QApplication>
#include <QTest>

#include "lesson_recorder.h"
#include "parts/part_table.h"
#include "qt_lesson.h"

namespace velm::testing {

struct LessonWindow {
    LessonRecorder recorder;
    QtLesson shipped{recorder, recorder};
    Form1& form = shipped.form;
    QtWindow& window = shipped.window;

    LessonWindow();

    QWidget* widget(std::string_view name, int index = -1) const;
    QRect area(std::string_view name, int index = -1) const;
    QImage grab();
    // Lets the event loop deliver what has been posted, paints included,
    // those that the delivered events post in turn as well.
    void runEventLoop();
    // What the screen shows now, as the last repaint left it: read without
    // running the event loop or painting anything afresh.
    QImage screen();

    // A click of the mouse where the part stands on the window, delivered to
    // whatever widget is frontmost there.
    void clickAt(QPoint onWindow);
    void click(std::string_view name, int index = -1) { clickAt(area(name, index).center()); }
};

}  // namespace velm::testing
