// Rerunning the picture generator gives exactly the committed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode turns off newline translation, so the bytes compare exactly as stored. A file that
// cannot be opened gives an empty vector.
std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps bare names, without the folder, so that sets from two folders can be compared. Subfolders
// are not entered.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    return names;
}

TEST(Regenerate, GeneratorWritesTheCommittedFilesByteForByte) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path out = fs::temp_directory_path() / ("velm-artgen-" + std::to_string(::getpid()));
    // Leftovers under a reused process id would otherwise count as generated files.
    fs::remove_all(out);
    const std::string command = std::string("\"") + VELM_ARTGEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto generated = filesIn(out);
    EXPECT_EQ(generated, filesIn(VELM_ASSETS_DIR)) << "the same set of files";
    // Two empty folders would compare equal and leave the loop nothing to check.
    EXPECT_FALSE(generated.empty());
    for (const auto& name : generated) {
        const auto committed = fs::path(VELM_ASSETS_DIR) / name;
        if (!fs::exists(committed)) continue;  // reported above
        // Comparing inside EXPECT_TRUE keeps byte dumps out of the failure message.
        EXPECT_TRUE(bytesOf(out / name) == bytesOf(committed)) << name << " differs from the committed file";
    }
    fs::remove_all(out);
}

}  // namespace
