// Opens the lesson's window: its parts are made, Load runs, then the window
// is shown and the event loop delivers the pupil's clicks.
#include <cstdio>

#include "crash_clean_up.h"
#include "cue_folder.h"
#include "display_check.h"
#include "display_lost.h"
#include "first_paint.h"
#include "paced_waits.h"
#include "platform_check.h"
#include "program_end.h"
#include "qt_application.h"
#include "qt_lesson.h"
#include "qt_sound.h"
#include "runtime_folder.h"
#include "termination.h"
#include "toolkit_messages.h"
#include "toolkit_options.h"

namespace {

// The lesson's window until it is closed; everything the lesson made is gone
// when this returns.
int runLesson(int& argc, char** argv) {
    velm::LessonApplication app(argc, argv);
    velm::QtSound sound(velm::cueFolder());
    velm::PacedWaits waits;
    velm::QtLesson lesson(sound, waits);
    lesson.window.show();
    velm::afterFirstPaint(lesson.window, [] {
        velm::stopWatchingDisplay();
        velm::passOnToolkitMessages();
    });
    velm::quitEventLoopWhenTerminated();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    velm::endCleanlyWhenTerminated();
    velm::removeRuntimeFolderOnCrash();

    const velm::ToolkitOptions options = velm::toolkitOptions(argc, argv);
    const std::string platform = velm::installedPlatform(options.platforms, options.pluginFolder);
    if (platform.empty()) {
        std::fprintf(stderr, "velm: the window platform \"%s\" is not installed\n", options.platforms.c_str());
        return 1;
    }
    if (const std::string reason = velm::missingDisplayReason(platform, options.display); !reason.empty()) {
        std::fprintf(stderr, "velm: no display to open the lesson window on (%s)\n", reason.c_str());
        return 1;
    }
    velm::prepareLostDisplayLine(options.display);
    velm::endPlainlyOnToolkitFailure(platform);
    velm::provideRuntimeFolder();
    velm::endProgram(runLesson(argc, argv));
}
