// The cost of a turn of the cam: the lesson's own work, the work of showing
// every change at once through the widgets, and a paced turn against its
// 2.5 s.
#include <benchmark/benchmark.h>

#include <QTest>

#include "heaviest_stage.h"
#include "paced_waits.h"
#include "qt_application.h"
#include "qt_lesson.h"
#include "recorded_lesson.h"
#include "turn_passes.h"

namespace velm::bench {
namespace {

// Runs one click's turn per iteration, the beaker emptied so that the turn
// is never cut short.
void runTurns(benchmark::State& state, Form1& form, void (Form1::*click)()) {
    for (auto _ : state) {
        form.emptyTheBeaker();
        (form.*click)();
    }
    state.SetItemsProcessed(state.iterations() * testing::kPasses);  // items are passes
}

void rotateStage(Form1& form) { showEverything(form); }
void pumpingStage(Form1& form) {
    reachPumping(form);
    form.camthrow = 500;
}

// The recorders keep nothing: the turns cost what the lesson and its screen cost.
void coreTurn(benchmark::State& state, void (*stage)(Form1&), void (Form1::*click)()) {
    testing::RecordedLesson lesson;
    lesson.recorder.recording = false;
    stage(lesson.form);
    runTurns(state, lesson.form, click);
}

// Through the widgets, paced by `waits`, or without pauses when none is given.
void widgetTurn(benchmark::State& state, CountWaits* waits, void (*stage)(Form1&), void (Form1::*click)()) {
    testing::LessonRecorder silence;
    silence.recording = false;
    QtLesson lesson(silence, waits ? *waits : silence);
    lesson.window.show();
    if (!QTest::qWaitForWindowExposed(&lesson.window)) state.SkipWithError("window not exposed");
    stage(lesson.form);
    runTurns(state, lesson.form, click);
}

void BM_RotateTurn_Core(benchmark::State& s) { coreTurn(s, rotateStage, &Form1::Command3_Click); }
void BM_PumpTurn_Core(benchmark::State& s) { coreTurn(s, pumpingStage, &Form1::Command1_Click); }
void BM_RotateTurn_Widgets(benchmark::State& s) { widgetTurn(s, nullptr, rotateStage, &Form1::Command3_Click); }
void BM_PumpTurn_Widgets(benchmark::State& s) { widgetTurn(s, nullptr, pumpingStage, &Form1::Command1_Click); }
BENCHMARK(BM_RotateTurn_Core);
BENCHMARK(BM_PumpTurn_Core);
BENCHMARK(BM_RotateTurn_Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PumpTurn_Widgets)->Unit(benchmark::kMillisecond);

// A complete paced turn through the widgets: wall time against 2.5 s, and
// the processor time it takes meanwhile.
void BM_PacedRotateTurn_Widgets(benchmark::State& s) {
    PacedWaits waits;
    widgetTurn(s, &waits, rotateStage, &Form1::Command3_Click);
}
BENCHMARK(BM_PacedRotateTurn_Widgets)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace velm::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velm::LessonApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
