// The lesson's window as the program makes it: Form1 with its widgets, which
// watch the parts before Load runs, so that the screen shows every write of
// Load. Showing the window is the caller's.
#pragma once

#include "count_waits.h"
#include "form1.h"
#include "qt_window.h"
#include "sound.h"

namespace velm {

class QtLesson {
public:
    QtLesson(SoundRoutine& sound, CountWaits& waits);

    Form1 form;
    QtWindow window;
};

}  // namespace velm
