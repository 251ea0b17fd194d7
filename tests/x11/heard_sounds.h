#pragma once

#include <string>
#include <vector>

#include "sound_recording.h"

namespace velm::x11 {

// One sound in a recording, from its first to its last loud sample, named
// after the cue it matches sample for sample, or "unknown".
struct HeardSound {
    std::string cue;
    std::size_t start = 0;
    std::size_t end = 0;
};

// The sounds heard from `from` on, one for each stretch of sound between
// silences; a sound still going on when the recording ends is left out.
std::vector<HeardSound> soundsHeard(const Samples& recording, std::size_t from = 0);

// The cues' names in the order heard.
std::vector<std::string> cuesOf(const std::vector<HeardSound>& sounds);

}  // namespace velm::x11
