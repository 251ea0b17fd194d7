// The application as the lesson ships: its name and version, the Fusion
// style, the stand-ins for the named fonts, and the audio library's warnings
// kept quiet. The program, the tests, the benchmarks and the screenshot tool
// all start from it, so that they all show the same window.
#pragma once

#include <QApplication>

namespace velm {

namespace detail {
// A base made before QApplication, so that no audio warning slips through
// while the application starts.
struct QuietAudio {
    QuietAudio();
};
}  // namespace detail

class LessonApplication final : private detail::QuietAudio, public QApplication {
public:
    LessonApplication(int& argc, char** argv);
};

}  // namespace velm
