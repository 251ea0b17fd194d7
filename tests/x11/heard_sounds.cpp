#include "heard_sounds.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "wav_file.h"

namespace velm::x11 {
namespace {

// The null sink plays digital silence between sounds; every cue is far
// louder than this.
constexpr int kLoud = 32;
// Silence this long ends a sound; each cue's own quiet stretches are shorter.
const std::size_t kGap = samplesIn(0.05);
// How far a cue's first loud sample may stand from the sound's.
constexpr std::ptrdiff_t kSlack = 64;

struct Cue {
    std::string name;
    Samples samples;
    std::size_t firstLoud = 0, lastLoud = 0;
};

bool loud(std::int16_t sample) { return std::abs(sample) > kLoud; }

Cue cueFromBuild(const std::string& name) {
    std::ifstream in(std::string(VELM_CUES) + "/" + name + ".wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<PcmSound> sound = parseWav(bytes);
    if (!sound || sound->channels != 1 || sound->sampleRate != PulseServer::kRate)
        throw std::runtime_error("the build's " + name + ".wav is not a mono cue at the sink's rate");
    Cue cue{name, Samples(sound->samples.size() / 2)};
    for (std::size_t i = 0; i < cue.samples.size(); ++i)
        cue.samples[i] = static_cast<std::int16_t>(sound->samples[2 * i] | sound->samples[2 * i + 1] << 8);
    for (std::size_t i = 0; i < cue.samples.size(); ++i) {
        if (!loud(cue.samples[i])) continue;
        if (cue.lastLoud == 0) cue.firstLoud = i;
        cue.lastLoud = i;
    }
    return cue;
}

const std::vector<Cue>& lessonCues() {
    static const std::vector<Cue> cues{cueFromBuild("click"), cueFromBuild("spring"), cueFromBuild("rotate")};
    return cues;
}

// How alike the cue is to the recording laid from `at` on: 1 for the same
// samples, near 0 for unlike ones.
double likeness(const Samples& recording, std::size_t at, const Samples& cue) {
    double both = 0, heard = 0, played = 0;
    for (std::size_t i = 0; i < cue.size(); ++i) {
        const double h = recording[at + i], p = cue[i];
        both += h * p;
        heard += h * h;
        played += p * p;
    }
    return heard > 0 && played > 0 ? both / std::sqrt(heard * played) : 0;
}

// The cue as long as the sound whose samples it plays, if there is one.
std::string cueOf(const Samples& recording, const HeardSound& sound) {
    const auto lengthOf = [](std::size_t first, std::size_t last) { return static_cast<std::ptrdiff_t>(last - first); };
    for (const Cue& cue : lessonCues()) {
        if (std::abs(lengthOf(sound.start, sound.end) - lengthOf(cue.firstLoud, cue.lastLoud)) > kSlack) continue;
        for (std::ptrdiff_t shift = -kSlack; shift <= kSlack; ++shift) {
            const std::ptrdiff_t at =
                static_cast<std::ptrdiff_t>(sound.start) - static_cast<std::ptrdiff_t>(cue.firstLoud) + shift;
            if (at < 0 || static_cast<std::size_t>(at) + cue.samples.size() > recording.size()) continue;
            if (likeness(recording, static_cast<std::size_t>(at), cue.samples) > 0.95) return cue.name;
        }
    }
    return "unknown";
}

}  // namespace

std::vector<HeardSound> soundsHeard(const Samples& recording, std::size_t from) {
    std::vector<HeardSound> sounds;
    std::size_t i = from;
    while (true) {
        while (i < recording.size() && !loud(recording[i])) ++i;
        if (i == recording.size()) return sounds;
        HeardSound sound{"", i, i};
        for (; i < recording.size() && i <= sound.end + kGap; ++i)
            if (loud(recording[i])) sound.end = i;
        if (sound.end + kGap >= recording.size()) return sounds;  // still going on
        sound.cue = cueOf(recording, sound);
        sounds.push_back(sound);
    }
}

std::vector<std::string> cuesOf(const std::vector<HeardSound>& sounds) {
    std::vector<std::string> names;
    for (const HeardSound& sound : sounds) names.push_back(sound.cue);
    return names;
}

}  // namespace velm::x11
