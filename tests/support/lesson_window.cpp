/*
 * Shows the lesson's window, then finds its parts by name, captures it as RGB32 images and sends
 * it mouse clicks.
 */
#include "lesson_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "parts/part_table.h"

namespace velm::testing {

LessonWindow::LessonWindow() {
    recorder.attach(form);
    window.show();
    // Keyboard focus belongs to the active window; without one, focusWidget has nothing to return.
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
}

QWidget* LessonWindow::widget(std::string_view name, int index) const {
    return window.widgetAt(partRow(name, index));
}

QRect LessonWindow::area(std::string_view name, int index) const {
    return window.areaOnWindow(partRow(name, index));
}

QImage LessonWindow::grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

void LessonWindow::runEventLoop() { QTest::qWait(20); }

QImage LessonWindow::screen() {
    return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

void LessonWindow::clickAt(QPoint onWindow) {
    QWidget* target = window.childAt(onWindow);
    // childAt gives null on bare window, so the click goes to the window itself. mouseClick takes
    // the target's own coordinates, hence mapFrom.
    if (!target) target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, onWindow));
}

}  // namespace velm::testing
