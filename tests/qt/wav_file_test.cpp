/*
 * Feeds parseWav files built in memory and checks both what it accepts and what it refuses.
 * Accepted files are compared down to channels, rate and sample bytes, or just for having a
 * result; refused ones must give an empty result. wavFile builds the bytes from a shape, the
 * sample data and, optionally, extra chunks.
 */
#include <gtest/gtest.h>

#include <string>

#include "wav_bytes.h"
#include "wav_file.h"

namespace velm {
namespace {

using velm::testing::littleEndian;
using velm::testing::WavShape;
using velm::testing::wavFile;

TEST(WavFile, ReadsSixteenBitPcmPastOtherChunks) {
    // The odd chunk states size 3 yet takes 12 bytes: 8 of header, 3 of content, 1 of padding.
    // Moving on by the stated size alone would look for the next header one byte early.
    const std::string odd = "LIST" + littleEndian(3, 4) + "abc" + std::string(1, '\0');  // padded to even
    const auto sound = parseWav(wavFile({}, "\x01\x02\x03\x04", odd));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->samples, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

// 8-bit samples are unsigned with silence at 128; they play as 16-bit ones.
TEST(WavFile, ReadsEightBitPcmAsSixteenBit) {
    // The explicit length keeps the zero byte, which would otherwise end the string after two. A
    // sample becomes (byte - 128) * 256, low byte first: 0xff gives 127 * 256 = 0x7f00, stored as
    // 00 7f.
    const auto sound = parseWav(wavFile({.channels = 2, .bits = 8}, std::string("\x80\xff\x00\x81", 4)));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->samples, (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x7f, 0x00, 0x80, 0x00, 0x01}));
}

// 8000 and 192000 are the ends of the accepted range; 7999 and 192001 are refused below.
TEST(WavFile, TakesEveryShapeACueCanHave) {
    for (const WavShape shape : {WavShape{.rate = 8000}, WavShape{.rate = 192000}, WavShape{.channels = 2},
                                 WavShape{.channels = 2, .bits = 8, .rate = 44100}})
        EXPECT_TRUE(parseWav(wavFile(shape, std::string(4, '\x10'))))
            << shape.channels << " channels, " << shape.bits << " bits, " << shape.rate << " Hz";
}

TEST(WavFile, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = wavFile({}, "\x01\x02");
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"24-bit", wavFile({.bits = 24}, std::string(3, '\x01'))},
        {"compressed", wavFile({.format = 2}, "\x01\x02")},
        {"no channels", wavFile({.channels = 0}, "")},
        {"three channels", wavFile({.channels = 3}, std::string(6, '\x01'))},
        // No cue is sampled this slowly; the sound library fails on such rates.
        {"1 Hz", wavFile({.rate = 1}, "\x01\x02")},
        {"40 Hz", wavFile({.rate = 40}, "\x01\x02")},
        {"7999 Hz", wavFile({.rate = 7999}, "\x01\x02")},
        {"192001 Hz", wavFile({.rate = 192001}, "\x01\x02")},
        {"cut short", good.substr(0, good.size() - 1)},
        {"data before format", "RIFF" + littleEndian(16, 4) + "WAVEdata" + littleEndian(0, 4)},
        {"chunk size past the end", "RIFF" + littleEndian(12, 4) + "WAVEfmt " + littleEndian(0xffffffff, 4)},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseWav(c.bytes)) << c.what;
}

}  // namespace
}  // namespace velm
