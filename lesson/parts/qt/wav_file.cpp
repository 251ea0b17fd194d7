/*
 * Turns the bytes of a WAV file into 16-bit frames by walking its chunks from offset 12, just
 * after the RIFF header. A "fmt " chunk has to come before the "data" chunk, since it gives the
 * frame size; a "data" chunk met earlier is skipped like an unknown one. The first usable "data"
 * chunk ends the walk, and whatever doesn't fit gives nullopt.
 */
#include "wav_file.h"

namespace velm {
namespace {

// Needs four bytes from at on. The casts through uint8_t keep a byte of 0x80 or more from being
// sign-extended; 40 1F 00 00 reads as 0x1F40, or 8000.
std::uint32_t read32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t read16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Below this the sound library fails; no cue is sampled so slowly.
constexpr std::uint32_t kLowestRate = 8000;
constexpr std::uint32_t kHighestRate = 192000;

}  // namespace

std::optional<PcmSound> parseWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting from the total, rather than adding size to body, can't wrap round, as the
        // loop condition ensures body is within the bytes.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            const bool pcm = read16(bytes, body) == 1;
            sound.channels = read16(bytes, body + 2);
            const std::uint32_t rate = read32(bytes, body + 4);
            bits = read16(bytes, body + 14);
            if (!pcm || (bits != 8 && bits != 16) || sound.channels < 1 || sound.channels > 2 ||
                rate < kLowestRate || rate > kHighestRate)
                return std::nullopt;
            sound.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // Never zero, as bits and channels were checked with the format. A trailing part frame
            // is cut: 16-bit stereo has 4-byte frames, so 10 bytes of data keep 8.
            const std::size_t frame = static_cast<std::size_t>(bits / 8 * sound.channels);
            const std::string_view data = bytes.substr(body, size / frame * frame);
            if (bits == 16) {
                sound.samples.assign(data.begin(), data.end());
            } else {
                // Unsigned, silence at 128: the high byte of the 16-bit sample.
                sound.samples.reserve(2 * data.size());
                for (const char sample : data) {
                    sound.samples.push_back(0);
                    // Flipping the top bit makes the sample signed: 128 gives 0x0000, 255 gives
                    // 0x7F00 and 0 gives 0x8000, the lowest value.
                    sound.samples.push_back(static_cast<std::uint8_t>(sample) ^ 0x80);
                }
            }
            return sound;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace velm
