// Sound where there is none to be had: no audio server, no cue files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "lesson_recorder.h"
#include "qt_lesson.h"
#include "qt_sound.h"

namespace velm::testing {
namespace {

QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured << message; }

// The whole lesson through the widgets on the real sound routine: with its
// cue folder empty, or with the cues but (on a test machine) no audio server.
// Every click works and nothing reaches the user's terminal.
class HostileSound : public ::testing::TestWithParam<bool> {};

TEST_P(HostileSound, CuesGiveSilenceAndNoMessage) {
    QTemporaryDir empty;
    const QString folder = GetParam() ? QStringLiteral(VELM_CUES) : empty.path();
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    silenceAudioWarnings();  // passes on to capture what it lets through
    {
        QtSound sound(folder);
        LessonRecorder waits;
        QtLesson lesson(sound, waits);
        lesson.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lesson.window));
        for (auto step : {&Form1::Command3_Click, &Form1::side_Click, &Form1::Picture1_Click,
                          &Form1::Command3_Click, &Form1::spring_Click, &Form1::Command5_Click})
            (lesson.form.*step)();
        EXPECT_EQ(lesson.form.stage, 0);
        EXPECT_EQ(waits.turns, 2);
    }  // the sound thread ends here, having handled every cue
    qInstallMessageHandler(previous);
    EXPECT_TRUE(captured.isEmpty()) << captured.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EmptyFolderOrNoServer, HostileSound, ::testing::Bool());

}  // namespace
}  // namespace velm::testing
