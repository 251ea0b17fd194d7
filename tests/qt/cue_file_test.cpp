// A cue file is read only if it is a plain file of a cue's size: anything
// else in its place gives silence at once, without waiting or filling memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cue_file.h"
#include "wav_bytes.h"

namespace velm {
namespace {

namespace fs = std::filesystem;

class CueFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velm-cues-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path cue() const { return folder_ / "rotate.wav"; }
    void write(const std::string& bytes) const { std::ofstream(cue(), std::ios::binary) << bytes; }

    fs::path folder_;
};

TEST_F(CueFile, ReadsAWavFile) {
    write(velm::testing::wavFile({}, "\x01\x02\x03\x04"));
    const auto sound = readCueFile(cue());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(CueFile, AnythingElseInItsPlaceIsNoCue) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        {"corrupt", [this](const fs::path&) { write(velm::testing::wavFile({}, "\x01\x02\x03\x04").substr(0, 40)); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        // Opened plainly, a FIFO with no writer never opens at all.
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        // Endless: read whole, it fills memory.
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a well-formed WAV past the size cap",
         [](const fs::path& at) {
             const std::uint32_t sound = static_cast<std::uint32_t>(kMaxCueBytes);
             std::ofstream(at, std::ios::binary) << velm::testing::wavHead({}, sound);
             fs::resize_file(at, fs::file_size(at) + sound);  // sparse: no disk is spent on it
         }},
    };
    for (const Case& c : cases) {
        c.make(cue());
        EXPECT_FALSE(readCueFile(cue())) << c.what;
        fs::remove(cue());
    }
}

}  // namespace
}  // namespace velm
