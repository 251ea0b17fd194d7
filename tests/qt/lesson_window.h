// The lesson's real window, offscreen, with recording sound and waits: the
// widgets are those the program shows, the turns run without pauses.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include "parts/part_table.h"
#include "qt_window.h"
#include "recording_platform.h"

namespace velm::testing {

struct LessonWindow {
    RecordingSound sound;
    RecordingWaits waits;
    Form1 form{sound, waits};
    QtWindow window{form, form};

    LessonWindow() {
        form.Form_Load();
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowExposed(&window);
    }

    QWidget* widget(std::string_view name, int index = -1) const {
        return window.widgetAt(partSlot(name, index));
    }
    QRect area(std::string_view name, int index = -1) const {
        return window.areaOnWindow(partSlot(name, index));
    }
    QImage grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Lets the event loop deliver what has been posted, paints included,
    // those that the delivered events post in turn as well.
    void runEventLoop() { QTest::qWait(20); }
    // What the screen shows now, as the last repaint left it: read without
    // running the event loop or painting anything afresh.
    QImage screen() {
        return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // A click of the mouse where the part stands on the window, delivered to
    // whatever widget is frontmost there.
    void clickAt(QPoint onWindow) {
        QWidget* target = window.childAt(onWindow);
        if (!target) target = &window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, onWindow));
    }
    void click(std::string_view name, int index = -1) { clickAt(area(name, index).center()); }
};

}  // namespace velm::testing
