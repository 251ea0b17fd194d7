// The sound cues and the routine that plays them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velm {

inline constexpr std::uint32_t SND_ASYNC = 1;

// Plays a WAV file named by its path; with SND_ASYNC it returns at once and
// the sound plays on. A new cue cuts off the one still playing.
class SoundRoutine {
public:
    virtual int sndPlaySoundA(const std::string& path, std::uint32_t flags) = 0;

protected:
    ~SoundRoutine() = default;
};

enum class Cue { Click, Spring, Rotate };

// The fixed folder the cues are read from, and each cue's path in it.
inline constexpr std::string_view kCueFolder = "c:/program files/velm/";
std::string_view cuePath(Cue cue);

}  // namespace velm
