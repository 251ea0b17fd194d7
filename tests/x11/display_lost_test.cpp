// The X server going away under the program, with or without a cue
// playing, ends it with status 1 and one line on stderr, never a crash.
#include <algorithm>
#include <fstream>

#include "lesson_on_x.h"
#include "wav_bytes.h"

namespace velm::x11 {
namespace {

namespace fs = std::filesystem;

enum class WhenLost { Silent, CuePlaying, DuringTheTurn };

struct DisplayLostCase {
    const char* name;
    WhenLost when;
};

void PrintTo(const DisplayLostCase& c, std::ostream* out) { *out << c.name; }

// withSoundServer_ and changeCues_ are set in the constructor because SetUp, which runs after it,
// starts the sound server and the lesson from them.
class DisplayLost : public LessonOnX, public ::testing::WithParamInterface<DisplayLostCase> {
protected:
    DisplayLost() {
        withSoundServer_ = true;
        // A click cue that sounds for ten seconds, to be playing at any time.
        if (GetParam().when != WhenLost::CuePlaying) return;
        changeCues_ = [](const fs::path& cues) {
            // The length 2 is needed, as both strings begin with a zero byte, where a plain
            // literal would end. Low byte first, they are the samples 0x3000 and 0xd000, that is
            // 12288 and -12288.
            const std::string high("\x00\x30", 2), low("\x00\xd0", 2);
            std::string hum;
            // Each wave is 25 samples high and 25 low, which makes 441 waves a second at 22050
            // samples a second.
            for (int i = 0; i < 22050 * 10; ++i) hum += i % 50 < 25 ? high : low;
            std::ofstream(cues / "click.wav", std::ios::binary) << velm::testing::wavFile({}, hum);
        };
    }

    // Looks at the last 2205 samples, a tenth of a second at the cue's rate, or at fewer while the
    // recording is shorter. heardSince would not do, as it leaves out a sound that has not ended.
    bool soundPlaying() {
        const Samples samples = heard_->samples();
        return std::any_of(samples.end() - std::min<std::ptrdiff_t>(samples.size(), 2205), samples.end(),
                           [](std::int16_t s) { return s != 0; });
    }
};

TEST_P(DisplayLost, EndsWithStatus1AndOneLine) {
    switch (GetParam().when) {
        case WhenLost::Silent:
            // The start-up cue is over when this returns, so it is not playing when the display
            // goes.
            waitForTheStartUpCue();
            break;
        case WhenLost::CuePlaying:
            ASSERT_TRUE(waitUntil([&] { return soundPlaying(); })) << "the long cue did not play";
            break;
        case WhenLost::DuringTheTurn:
            waitForTheStartUpCue();
            startTurn();
            break;
    }
    loseDisplay();

    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end";
    EXPECT_TRUE(end->exited) << "killed by signal " << end->signal;
    EXPECT_EQ(end->status, 1);
    const std::string said = programStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.starts_with("velm: lost the display")) << said;
}

INSTANTIATE_TEST_SUITE_P(, DisplayLost,
                         ::testing::Values(DisplayLostCase{"Silent", WhenLost::Silent},
                                           DisplayLostCase{"CuePlaying", WhenLost::CuePlaying},
                                           DisplayLostCase{"DuringTheTurn", WhenLost::DuringTheTurn}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
