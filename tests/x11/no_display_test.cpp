// Without a display to open its window on, the program says so in one line
// and ends with status 1, rather than crash inside the window toolkit.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

struct NoDisplayCase {
    const char* name;
    std::optional<std::string> display;  // none: DISPLAY unset
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, OneLineOnStderrAndStatus1) {
    TempFolder home("home"), work("work"), log("log");
    const std::string stderrPath = (log.path() / "stderr").string();
    ChildProcess lesson(ChildSpec{.program = VELM_BINARY,
                                  .environment = lessonEnvironment(GetParam().display, home.path()),
                                  .workingFolder = work.path(),
                                  .stderrPath = stderrPath});

    const auto end = lesson.waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end";
    EXPECT_TRUE(end->exited) << "killed by signal " << end->signal;
    EXPECT_EQ(end->status, 1);

    std::stringstream text;
    text << std::ifstream(stderrPath).rdbuf();
    const std::string said = text.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.ends_with('\n')) << said;
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    , NoDisplay,
    ::testing::Values(NoDisplayCase{"DisplayUnset", std::nullopt},
                      NoDisplayCase{"DisplayNobodyServes", ":" + std::to_string(unservedDisplayNumber(kPastOurDisplays))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
