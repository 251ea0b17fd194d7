// Reads the PCM sound of a WAV file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velm {

struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::uint8_t> samples;  // little-endian 16-bit frames
};

// Nothing for a file that is not a well-formed WAV of what a cue can be:
// PCM of 8 or 16 bits, 1 or 2 channels, 8,000 to 192,000 samples a second.
// 8-bit sound comes back as 16-bit.
std::optional<PcmSound> parseWav(std::string_view bytes);

}  // namespace velm
