// Opens the lesson's window: its parts are made, Load runs, then the window
// is shown and the event loop delivers the pupil's clicks.
#include <cstdio>

#include "cue_folder.h"
#include "display_check.h"
#include "display_lost.h"
#include "paced_waits.h"
#include "platform_check.h"
#include "program_end.h"
#include "qt_application.h"
#include "qt_lesson.h"
#include "qt_sound.h"
#include "runtime_folder.h"
#include "termination.h"

namespace {

// The lesson's window until it is closed; everything the lesson made is gone
// when this returns.
int runLesson(int& argc, char** argv) {
    velm::LessonApplication app(argc, argv);
    velm::endPlainlyWhenDisplayLost();
    velm::endCleanlyWhenTerminated();

    velm::QtSound sound(velm::cueFolder());
    velm::PacedWaits waits;
    velm::QtLesson lesson(sound, waits);
    lesson.window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string requestedPlatforms = velm::requestedPlatforms();
    const std::string platform = velm::installedPlatform(requestedPlatforms);
    if (platform.empty()) {
        std::fprintf(stderr, "velm: the window platform \"%s\" is not installed\n", requestedPlatforms.c_str());
        return 1;
    }
    if (const std::string reason = velm::missingDisplayReason(platform); !reason.empty()) {
        std::fprintf(stderr, "velm: no display to open the lesson window on (%s)\n", reason.c_str());
        return 1;
    }
    velm::provideRuntimeFolder();
    velm::endProgram(runLesson(argc, argv));
}
