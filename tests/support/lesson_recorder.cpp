/*
 * Turns the lesson's calls for sound, waits and part changes into lists, then answers questions by
 * replaying those lists. A wait or write is stamped from the form's angle at that moment, which
 * passAt turns into a pass number, so a form has to be attached first or the angle reads as 0. The
 * recording switch stops the lists from growing, while the test's callbacks still run.
 */
#include "lesson_recorder.h"

#include "parts/part_table.h"
#include "turn_passes.h"

namespace velm::testing {
namespace {

std::string describe(const Part& part, Property property) {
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

// Visible and Text have no measurement, so their writes carry a 0 that is not a position or size.
float twipsOf(const Part& part, Property property) {
    switch (property) {
        case Property::Left: return part.Left;
        case Property::Top: return part.Top;
        case Property::Width: return part.Width;
        case Property::Height: return part.Height;
        default: return 0;
    }
}

}  // namespace

std::string partName(int row) {
    const PartDesign& design = partTable()[row];
    std::string name(design.name);
    if (design.index >= 0) name += "(" + std::to_string(design.index) + ")";
    return name;
}

// The parts are handed this recorder's address, so it has to outlive their last write.
void LessonRecorder::watchParts(WindowParts& parts) {
    for (int row = 0; row < parts.count(); ++row) parts.atRow(row).setObserver(this);
}

// Zeroing turns files later writes under kBeforeTurn until turnStarts runs again; the attached
// form, switches and callbacks stay.
void LessonRecorder::clear() {
    cues.clear();
    waits.clear();
    writes.clear();
    events.clear();
    turns = 0;
}

int LessonRecorder::sndPlaySoundA(const std::string& path, std::uint32_t flags) {
    if (!recording) return 1;
    cues.push_back({path, flags});
    if (logging) {
        // With no slash, npos + 1 wraps to 0 and the whole path is kept; "c:/program
        // files/velm/click.wav" ends up as "click" after the next line.
        std::string file = path.substr(path.find_last_of('/') + 1);
        file = file.substr(0, file.find('.'));
        events.push_back("cue " + file + (flags == SND_ASYNC ? "" : " with flags " + std::to_string(flags)));
    }
    return 1;
}

void LessonRecorder::turnStarts() {
    if (recording) ++turns;
}

void LessonRecorder::countWait(int counts) {
    if (recording) {
        waits.push_back({counts, angle()});
        if (logging) events.push_back("wait " + std::to_string(counts));
    }
    // Called after the entry is stored, so while recording a callback finds this wait at the end
    // of waits.
    if (onWait) onWait(counts);
}

// A turn that a full beaker ends leaves the angle of its last pass, so the
// writes after it (the end-of-turn reveals) count as that pass's.
void LessonRecorder::partChanged(const Part& part, Property property) {
    if (recording) {
        const int pass = turns == 0 ? kBeforeTurn : passAt(angle());
        writes.push_back({pass, &part, property, twipsOf(part, property), part.Visible});
        if (logging) events.push_back(describe(part, property));
    }
    if (onWrite) onWrite(part, property);
}

std::vector<std::string> LessonRecorder::cuePaths() const {
    std::vector<std::string> out;
    for (const Cue& c : cues) out.push_back(c.path);
    return out;
}

std::vector<int> LessonRecorder::waitCounts() const {
    std::vector<int> out;
    for (const Wait& w : waits) out.push_back(w.counts);
    return out;
}

long LessonRecorder::totalCounts() const {
    long sum = 0;
    for (const Wait& w : waits) sum += w.counts;
    return sum;
}

// Only neighbours are compared: waits at 0, 0, 0.1 and 0 give 0, 0.1, 0, so a later turn's angles
// are listed again.
std::vector<double> LessonRecorder::angles() const {
    std::vector<double> out;
    for (const Wait& w : waits)
        if (out.empty() || out.back() != w.angle) out.push_back(w.angle);
    return out;
}

// Turns share their pass numbers, so several recorded turns merge here; clear first to see one
// alone.
std::map<int, std::vector<int>> LessonRecorder::waitsByPass() const {
    std::map<int, std::vector<int>> out;
    for (const Wait& w : waits) out[passAt(w.angle)].push_back(w.counts);
    return out;
}

std::map<int, float> LessonRecorder::lastByPass(const Part& part, Property property) const {
    std::map<int, float> out;
    for (const Write& w : writes)
        if (w.part == &part && w.property == property) out[w.pass] = w.twips;
    return out;
}

std::map<int, bool> LessonRecorder::shownByPass(const Part& part) const {
    std::map<int, bool> out;
    for (const Write& w : writes)
        if (w.part == &part && w.property == Property::Visible) out[w.pass] = w.visible;
    return out;
}

// Passes come out of the map in ascending order; one that shows the part and then hides it is left
// out.
std::vector<int> LessonRecorder::passesShowing(const Part& part) const {
    std::vector<int> out;
    for (const auto& [pass, shown] : shownByPass(part))
        if (shown) out.push_back(pass);
    return out;
}

int LessonRecorder::writeCount(const Part& part, Property property) const {
    int n = 0;
    for (const Write& w : writes) n += (w.part == &part && w.property == property);
    return n;
}

}  // namespace velm::testing
