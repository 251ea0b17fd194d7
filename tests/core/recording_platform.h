// Stand-ins for the sound routine and the waits that record every call, so
// a test runs a whole turn in microseconds and sees every cue and wait.
#pragma once

#include <string>
#include <vector>

#include "count_waits.h"
#include "form1.h"
#include "sound.h"

namespace velm::testing {

struct RecordingSound final : SoundRoutine {
    struct Call {
        std::string path;
        std::uint32_t flags;
    };
    std::vector<Call> calls;
    int sndPlaySoundA(const std::string& path, std::uint32_t flags) override {
        calls.push_back({path, flags});
        return 1;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.path);
        return out;
    }
};

struct RecordingWaits final : CountWaits {
    std::vector<int> waits;  // every count wait, in order
    int turns = 0;
    void turnStarts() override { ++turns; }
    void countWait(int counts) override { waits.push_back(counts); }
    long total() const {
        long sum = 0;
        for (int w : waits) sum += w;
        return sum;
    }
};

inline const std::string kClick = "c:/program files/velm/click.wav";
inline const std::string kSpring = "c:/program files/velm/spring.wav";
inline const std::string kRotate = "c:/program files/velm/rotate.wav";

// The window as the program makes it, Load already run.
struct Lesson {
    RecordingSound sound;
    RecordingWaits waits;
    Form1 form{sound, waits};
    Lesson() { form.Form_Load(); }
};

}  // namespace velm::testing
