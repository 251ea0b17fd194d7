#include "wav_file.h"

namespace velm {
namespace {

std::uint32_t read32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t read16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

std::optional<PcmSound> parseWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            const bool pcm16 = read16(bytes, body) == 1 && read16(bytes, body + 14) == 16;
            sound.channels = read16(bytes, body + 2);
            sound.sampleRate = static_cast<int>(read32(bytes, body + 4));
            if (!pcm16 || sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const std::size_t frame = 2 * static_cast<std::size_t>(sound.channels);
            const std::size_t length = size / frame * frame;
            sound.samples.assign(bytes.begin() + body, bytes.begin() + body + length);
            return sound;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace velm
