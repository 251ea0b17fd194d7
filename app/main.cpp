// Opens the lesson's window: its parts are made, Load runs, then the window
// is shown and the event loop delivers the pupil's clicks.
#include <cstdio>

#include "cue_folder.h"
#include "display_check.h"
#include "paced_waits.h"
#include "qt_application.h"
#include "qt_lesson.h"
#include "qt_sound.h"
#include "runtime_folder.h"

int main(int argc, char** argv) {
    if (const std::string reason = velm::missingDisplayReason(); !reason.empty()) {
        std::fprintf(stderr, "velm: no display to open the lesson window on (%s)\n", reason.c_str());
        return 1;
    }
    velm::provideRuntimeFolder();
    velm::LessonApplication app(argc, argv);

    velm::QtSound sound(velm::cueFolder());
    velm::PacedWaits waits;
    velm::QtLesson lesson(sound, waits);
    lesson.window.show();
    return app.exec();
}
