// Stands in for the sound routine, the waits and the screen, and records
// what the lesson does through them: every cue, every count wait with the
// angle it ran at, and every part write with the pass it was made in, so a
// test runs a whole turn in microseconds and sees all of it. It can also
// keep a readable log of them all in order, and call a test back at each
// wait or write to look at the window at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "count_waits.h"
#include "form1.h"
#include "sound.h"

namespace velm::testing {

inline const std::string kClick = "c:/program files/velm/click.wav";
inline const std::string kSpring = "c:/program files/velm/spring.wav";
inline const std::string kRotate = "c:/program files/velm/rotate.wav";

// A part's name as the parts table gives it, "Picture21(2)" for a drip.
std::string partName(int row);
inline std::string partName(const Part& part) { return partName(part.row()); }

class LessonRecorder final : public SoundRoutine, public CountWaits, public PartObserver {
public:
    struct Cue {
        std::string path;
        std::uint32_t flags;
    };
    struct Wait {
        int counts;
        double angle;
    };
    struct Write {
        int pass;  // the pass it was made in; kBeforeTurn before the first turn since clear()
        const Part* part;
        Property property;
        float twips;   // the value written, for Left, Top, Width and Height
        bool visible;  // the part's visibility after the write
    };

    std::vector<Cue> cues;
    std::vector<Wait> waits;
    std::vector<Write> writes;
    int turns = 0;
    // "cue click", "show Picture3", "hide pumpbody", "Left leftside", "wait 1000", ...
    std::vector<std::string> events;

    bool recording = true;  // off: keeps nothing, for benchmarks
    bool logging = true;    // off: no readable log, for long runs

    std::function<void(int counts)> onWait;
    std::function<void(const Part&, Property)> onWrite;

    // The form whose angle the waits and writes are recorded at.
    void attach(const Form1& form) { form_ = &form; }
    // Records the writes to every part of the window.
    void watchParts(WindowParts& parts);
    // Forgets what was recorded; the next writes count as before a turn.
    void clear();

    int sndPlaySoundA(const std::string& path, std::uint32_t flags) override;
    void turnStarts() override;
    void countWait(int counts) override;
    void partChanged(const Part& part, Property property) override;

    std::vector<std::string> cuePaths() const;
    std::vector<int> waitCounts() const;
    long totalCounts() const;
    // The distinct angles the waits ran at, in order: one for each pass made.
    std::vector<double> angles() const;
    // The counts waited in each pass, in order.
    std::map<int, std::vector<int>> waitsByPass() const;
    // The last value each pass wrote to one twips property of a part; passes
    // that left it alone are missing.
    std::map<int, float> lastByPass(const Part& part, Property property) const;
    std::map<int, float> topsByPass(const Part& part) const { return lastByPass(part, Property::Top); }
    // Whether each pass left a part shown, by its last Visible write.
    std::map<int, bool> shownByPass(const Part& part) const;
    // The passes, among those that wrote it, that left a part shown.
    std::vector<int> passesShowing(const Part& part) const;
    // Every write of one property of a part.
    int writeCount(const Part& part, Property property) const;

private:
    double angle() const { return form_ ? form_->camangle : 0; }

    const Form1* form_ = nullptr;
};

}  // namespace velm::testing
