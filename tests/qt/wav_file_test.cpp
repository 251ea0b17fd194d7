#include <gtest/gtest.h>

#include <string>

#include "wav_file.h"

namespace velm {
namespace {

std::string le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

std::string wav(int format, int channels, int bits, const std::string& data, const std::string& extra = "") {
    std::string fmt = le(format, 2) + le(channels, 2) + le(22050, 4) + le(22050 * channels * bits / 8, 4) +
                      le(channels * bits / 8, 2) + le(bits, 2);
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + extra + "data" +
                       le(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(WavFile, ReadsSixteenBitPcmPastOtherChunks) {
    const std::string odd = "LIST" + le(3, 4) + "abc" + std::string(1, '\0');  // padded to even
    const auto sound = parseWav(wav(1, 1, 16, "\x01\x02\x03\x04", odd));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->samples, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(WavFile, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = wav(1, 1, 16, "\x01\x02");
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"8-bit", wav(1, 1, 8, "\x01\x02")},
        {"compressed", wav(2, 1, 16, "\x01\x02")},
        {"no channels", wav(1, 0, 16, "")},
        {"cut short", good.substr(0, good.size() - 1)},
        {"data before format", "RIFF" + le(16, 4) + "WAVEdata" + le(0, 4)},
        {"chunk size past the end", "RIFF" + le(12, 4) + "WAVEfmt " + le(0xffffffff, 4)},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseWav(c.bytes)) << c.what;
}

}  // namespace
}  // namespace velm
