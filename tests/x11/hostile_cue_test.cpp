// A rotate cue that cannot be played gives silence where the cue would be,
// and nothing else: the lesson and its other cues go on, memory stays small
// and closing the window ends the program promptly.
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "lesson_on_x.h"
#include "wav_bytes.h"

namespace velm::x11 {
namespace {

namespace fs = std::filesystem;
using velm::testing::wavFile;
using velm::testing::wavHead;

struct HostileCueCase {
    const char* name;
    std::function<void(const fs::path& cue)> make;
};

void PrintTo(const HostileCueCase& c, std::ostream* out) { *out << c.name; }

void writeFile(const fs::path& at, const std::string& bytes) { std::ofstream(at, std::ios::binary) << bytes; }

// A second of a loud square wave, at the given rate.
void writeSlowWav(const fs::path& at, std::uint32_t rate) {
    std::string sound;
    for (std::uint32_t i = 0; i < rate; ++i) sound += i % 2 ? std::string("\x00\x40", 2) : std::string("\x00\xc0", 2);
    writeFile(at, wavFile({.rate = rate}, sound));
}

// The peak of the process's resident memory so far, in bytes.
long peakMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
    return -1;
}

class HostileCue : public LessonOnX, public ::testing::WithParamInterface<HostileCueCase> {
protected:
    HostileCue() {
        withSoundServer_ = true;
        changeCues_ = [](const fs::path& cues) {
            fs::remove(cues / "rotate.wav");
            GetParam().make(cues / "rotate.wav");
        };
    }
};

TEST_P(HostileCue, SilenceAndTheLessonGoesOn) {
    waitForTheStartUpCue();
    const std::size_t clicked = soundMark();
    startTurn();
    waitForTheTurnToEnd();
    // The sound library failed on slow rates some seconds after the click.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(cuesOf(heardSince(clicked)), std::vector<std::string>{}) << "the rotate cue was heard";
    EXPECT_EQ(clickAndHear(kRestartButton), "click") << "the next cue was not played";
    EXPECT_LT(peakMemory(lesson_->pid()), 512l << 20);

    x_->sendClose(window_);
    const auto end = lesson_->waitForEnd(std::chrono::seconds(10));
    ASSERT_TRUE(end) << "the program did not end after its window was closed";
    EXPECT_TRUE(end->exited) << "killed by signal " << end->signal;
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(programStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , HostileCue,
    ::testing::Values(
        HostileCueCase{"Missing", [](const fs::path&) {}},
        HostileCueCase{"Corrupt",
                       [](const fs::path& at) { writeFile(at, wavFile({}, "\x01\x02\x03\x04").substr(0, 40)); }},
        HostileCueCase{"Folder", [](const fs::path& at) { fs::create_directory(at); }},
        HostileCueCase{"Rate1Hz", [](const fs::path& at) { writeSlowWav(at, 1); }},
        HostileCueCase{"Rate40Hz", [](const fs::path& at) { writeSlowWav(at, 40); }},
        HostileCueCase{"Fifo", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }},
        HostileCueCase{"LinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        HostileCueCase{"OneGiBWav",
                       [](const fs::path& at) {
                           const std::uint32_t sound = 1u << 30;
                           writeFile(at, wavHead({}, sound));
                           fs::resize_file(at, fs::file_size(at) + sound);  // sparse: no disk is spent
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
