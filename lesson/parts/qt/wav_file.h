// Reads the 16-bit PCM sound of a WAV file.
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

// Nothing for a file that is not a well-formed 16-bit PCM WAV.
std::optional<PcmSound> parseWav(std::string_view bytes);

}  // namespace velm
