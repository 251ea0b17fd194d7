// A window whose sound cues, count waits and part writes all land in one
// ordered log, with hooks that let a test look at the window at the moment a
// wait or a write happens (for example, which drip is up during a wait).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "count_waits.h"
#include "form1.h"
#include "parts/part_table.h"
#include "sound.h"

namespace velm::testing {

inline std::string partName(const Part& part) {
    const PartSpec& row = partTable()[part.slot()];
    std::string name(row.name);
    if (row.index >= 0) name += "(" + std::to_string(row.index) + ")";
    return name;
}

class EventLog final : public SoundRoutine, public CountWaits, public PartObserver {
public:
    // "cue click", "show Picture3", "hide pumpbody", "Left leftside", "wait 1000", ...
    std::vector<std::string> events;
    bool logEvents = true;  // off for long runs that only need the counters

    std::vector<std::string> cuePaths;  // every sndPlaySoundA call
    std::vector<int> waits;             // every count wait
    int turns = 0;

    std::function<void(int counts)> onWait;
    std::function<void(const Part&, Property)> onWrite;

    void watch(WindowParts& window) {
        for (int slot = 0; slot < window.count(); ++slot) window.atSlot(slot).setObserver(this);
    }

    int sndPlaySoundA(const std::string& path, std::uint32_t flags) override {
        cuePaths.push_back(path);
        if (logEvents) {
            const auto slash = path.find_last_of('/');
            std::string file = path.substr(slash + 1);
            file = file.substr(0, file.find('.'));
            events.push_back("cue " + file + (flags == SND_ASYNC ? "" : " with flags " + std::to_string(flags)));
        }
        return 1;
    }
    void turnStarts() override { ++turns; }
    void countWait(int counts) override {
        waits.push_back(counts);
        if (logEvents) events.push_back("wait " + std::to_string(counts));
        if (onWait) onWait(counts);
    }
    void partChanged(const Part& part, Property property) override {
        if (logEvents) events.push_back(describe(part, property));
        if (onWrite) onWrite(part, property);
    }

    // The part writes only, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("cue ", 0) != 0 && e.rfind("wait ", 0) != 0) out.push_back(e);
        return out;
    }
    void clear() {
        events.clear();
        cuePaths.clear();
        waits.clear();
        turns = 0;
    }

private:
    static std::string describe(const Part& part, Property property) {
        switch (property) {
            case Property::Visible: return (part.Visible ? "show " : "hide ") + partName(part);
            case Property::Left: return "Left " + partName(part);
            case Property::Top: return "Top " + partName(part);
            case Property::Width: return "Width " + partName(part);
            case Property::Height: return "Height " + partName(part);
            case Property::Text: return "Text " + partName(part);
        }
        return "?";
    }
};

// The window as the program makes it, Load already run, every event logged
// from the first click on.
struct LoggedLesson {
    EventLog log;
    Form1 form{log, log};
    LoggedLesson() {
        log.watch(form);
        form.Form_Load();
        log.clear();
    }
};

}  // namespace velm::testing
