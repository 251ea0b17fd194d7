// The lesson's window as the program makes it, without a screen: one
// recorder is its sound routine, its waits and the watcher of its parts, and
// keeps what the lesson does from Load on.
#pragma once

#include "form1.h"
#include "lesson_recorder.h"

namespace velm::testing {

struct RecordedLesson {
    LessonRecorder recorder;
    Form1 form{recorder, recorder};

    RecordedLesson() {
        recorder.attach(form);
        recorder.watchParts(form);
        form.Form_Load();
    }
    // Runs one handler with the record cleared first.
    void record(void (Form1::*handler)()) {
        recorder.clear();
        (form.*handler)();
    }
    void rotate() { record(&Form1::Command3_Click); }
};

}  // namespace velm::testing
