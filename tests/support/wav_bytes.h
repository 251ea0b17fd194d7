// WAV files of any shape, well formed or not, as the tests need them.
#pragma once

#include <cstdint>
#include <string>

namespace velm::testing {

inline std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

struct WavShape {
    int format = 1;  // 1: PCM
    int channels = 1;
    int bits = 16;
    std::uint32_t rate = 22050;
};

// Everything up to the sound itself: the RIFF header, the format, any other
// chunks given and the data chunk's header for `dataBytes` of sound.
inline std::string wavHead(const WavShape& shape, std::uint32_t dataBytes, const std::string& otherChunks = "") {
    const std::uint32_t frame = static_cast<std::uint32_t>(shape.channels * shape.bits / 8);
    const std::string format = littleEndian(shape.format, 2) + littleEndian(shape.channels, 2) +
                               littleEndian(shape.rate, 4) + littleEndian(shape.rate * frame, 4) +
                               littleEndian(frame, 2) + littleEndian(shape.bits, 2);
    const std::string chunks =
        "fmt " + littleEndian(16, 4) + format + otherChunks + "data" + littleEndian(dataBytes, 4);
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size() + dataBytes), 4) + "WAVE" + chunks;
}

inline std::string wavFile(const WavShape& shape, const std::string& sound, const std::string& otherChunks = "") {
    return wavHead(shape, static_cast<std::uint32_t>(sound.size()), otherChunks) + sound;
}

}  // namespace velm::testing
