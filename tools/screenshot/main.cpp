// Makes the README's picture of the pump at work: the lesson clicked through
// offscreen to pumping at the largest throw, the window caught in the middle
// of a pumping turn while a drip runs down into the beaker.
#include <QTest>
#include <cstdio>

#include "lesson_recorder.h"
#include "lesson_steps.h"
#include "qt_application.h"
#include "qt_lesson.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velm-screenshot OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velm::LessonApplication app(argc, argv);

    // Silent, and no pauses.
    velm::testing::LessonRecorder recorder;
    velm::QtLesson lesson(recorder, recorder);
    lesson.window.show();
    if (!QTest::qWaitForWindowExposed(&lesson.window)) return 1;

    velm::testing::clickThrough(lesson.form, velm::testing::Step::AddSumpOil);
    for (int i = 0; i < 8; ++i) lesson.form.Command1_Click();

    // Pass 44 (the disc near the top), the drip of inner pass 2 on view.
    const std::size_t grabAt = 4 * 16 + 4 * 44 + 2;
    QImage shot;
    recorder.onWait = [&](int) {
        if (recorder.waits.size() == grabAt + 1) shot = lesson.window.grab().toImage();
    };
    recorder.clear();
    lesson.form.Command1_Click();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
