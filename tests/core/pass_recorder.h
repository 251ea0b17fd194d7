// Watches a turn of the cam pass by pass: every count wait with the angle it
// ran at, and every part write with the pass it was made in, so a test can
// ask which passes showed a part or what top a pass gave it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "count_waits.h"
#include "form1.h"
#include "recording_platform.h"

namespace velm::testing {

inline constexpr int kPasses = 63;
inline constexpr int kBeforeTurn = -1;  // a write of the click before its turn began
inline constexpr int kAfterTurn = kPasses;  // a write at the angle a complete turn leaves

// The angles of passes 0 to 62, summed step by step as a turn sums them.
inline const std::array<double, kPasses>& passAngles() {
    static const std::array<double, kPasses> angles = [] {
        std::array<double, kPasses> a{};
        double angle = 0;
        for (double& pass : a) {
            pass = angle;
            angle = angle + 0.1;
        }
        return a;
    }();
    return angles;
}

// The pass that runs at `angle`, or kAfterTurn for any other angle.
inline int passAt(double angle) {
    for (int pass = 0; pass < kPasses; ++pass)
        if (passAngles()[pass] == angle) return pass;
    return kAfterTurn;
}

class PassRecorder final : public CountWaits, public PartObserver {
public:
    struct Wait {
        int counts;
        double angle;
    };
    struct Write {
        int pass;
        const Part* part;
        Property property;
        float twips;   // the value written, for Left, Top, Width and Height
        bool visible;  // the part's visibility after the write
    };

    std::vector<Wait> waits;
    std::vector<Write> writes;
    int turns = 0;

    // Watches every part of the form; records only between begin() and end().
    void attach(Form1& form) {
        form_ = &form;
        for (int slot = 0; slot < form.count(); ++slot) form.atSlot(slot).setObserver(this);
    }
    void begin() {
        waits.clear();
        writes.clear();
        turns = 0;
        recording_ = true;
    }
    void end() { recording_ = false; }

    void turnStarts() override {
        if (recording_) ++turns;
    }
    void countWait(int counts) override {
        if (recording_) waits.push_back({counts, form_->camangle});
    }
    // A turn that a full beaker ends leaves the angle of its last pass, so the
    // writes after it (the end-of-turn reveals) count as that pass's.
    void partChanged(const Part& part, Property property) override {
        if (!recording_) return;
        const int pass = turns == 0 ? kBeforeTurn : passAt(form_->camangle);
        float twips = 0;
        switch (property) {
            case Property::Left: twips = part.Left; break;
            case Property::Top: twips = part.Top; break;
            case Property::Width: twips = part.Width; break;
            case Property::Height: twips = part.Height; break;
            default: break;
        }
        writes.push_back({pass, &part, property, twips, part.Visible});
    }

    // The distinct angles the waits ran at, in order: one for each pass made.
    std::vector<double> angles() const {
        std::vector<double> out;
        for (const Wait& w : waits)
            if (out.empty() || out.back() != w.angle) out.push_back(w.angle);
        return out;
    }
    // The counts waited in each pass, in order.
    std::map<int, std::vector<int>> waitsByPass() const {
        std::map<int, std::vector<int>> out;
        for (const Wait& w : waits) out[passAt(w.angle)].push_back(w.counts);
        return out;
    }
    // The last value each pass wrote to one twips property of a part; passes
    // that left it alone are missing.
    std::map<int, float> lastByPass(const Part& part, Property property) const {
        std::map<int, float> out;
        for (const Write& w : writes)
            if (w.part == &part && w.property == property) out[w.pass] = w.twips;
        return out;
    }
    std::map<int, float> topsByPass(const Part& part) const { return lastByPass(part, Property::Top); }
    // Whether each pass left a part shown, by its last Visible write.
    std::map<int, bool> shownByPass(const Part& part) const {
        std::map<int, bool> out;
        for (const Write& w : writes)
            if (w.part == &part && w.property == Property::Visible) out[w.pass] = w.visible;
        return out;
    }
    // The passes, among those that wrote it, that left a part shown.
    std::vector<int> passesShowing(const Part& part) const {
        std::vector<int> out;
        for (const auto& [pass, shown] : shownByPass(part))
            if (shown) out.push_back(pass);
        return out;
    }
    // Every write of one property of a part.
    int writeCount(const Part& part, Property property) const {
        int n = 0;
        for (const Write& w : writes) n += (w.part == &part && w.property == property);
        return n;
    }

private:
    Form1* form_ = nullptr;
    bool recording_ = false;
};

// The window as the program makes it, Load already run, with a recorder that
// watches whatever the test asks it to.
struct RecordedLesson {
    RecordingSound sound;
    PassRecorder passes;
    Form1 form{sound, passes};
    RecordedLesson() {
        passes.attach(form);
        form.Form_Load();
    }
    // Runs one handler with the recorder on.
    void record(void (Form1::*handler)()) {
        passes.begin();
        (form.*handler)();
        passes.end();
    }
    void rotate() { record(&Form1::Command3_Click); }
};

// The passes first to last, for comparing with passesShowing().
inline std::vector<int> passRange(int first, int last) {
    std::vector<int> out;
    for (int pass = first; pass <= last; ++pass) out.push_back(pass);
    return out;
}

}  // namespace velm::testing
