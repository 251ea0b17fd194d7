// Without a display or a window platform to open its window on, the program
// says so in one line and ends with status 1, rather than crash inside the
// window toolkit. QT_QPA_PLATFORM may name platforms with options
// ("name:option") and fall-backs ("first;second"), as Qt reads it.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

struct NoDisplayCase {
    const char* name;
    std::optional<std::string> display;   // none: DISPLAY unset
    std::optional<std::string> platform;  // none: QT_QPA_PLATFORM unset
    const char* said;                     // a phrase the line holds
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, OneLineOnStderrAndStatus1) {
    TempFolder home("home"), work("work"), log("log");
    const std::string stderrPath = (log.path() / "stderr").string();
    QProcessEnvironment environment = lessonEnvironment(GetParam().display, home.path());
    if (GetParam().platform) environment.insert("QT_QPA_PLATFORM", QString::fromStdString(*GetParam().platform));
    ChildProcess lesson(ChildSpec{.program = VELM_BINARY,
                                  .environment = environment,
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
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
}

const std::string kUnservedDisplay = ":" + std::to_string(unservedDisplayNumber(kPastOurDisplays));
// No Qt has platforms of these names.
constexpr const char* kMissing = "velm-nowhere";
constexpr const char* kNotInstalled = "is not installed";

INSTANTIATE_TEST_SUITE_P(
    , NoDisplay,
    ::testing::Values(
        NoDisplayCase{"DisplayUnset", std::nullopt, std::nullopt, "no display"},
        NoDisplayCase{"DisplayNobodyServes", kUnservedDisplay, std::nullopt, "no display"},
        NoDisplayCase{"X11WithOptionsDisplayUnset", std::nullopt, "xcb:nomitshm", "no display"},
        NoDisplayCase{"X11AfterMissingPlatformDisplayNobodyServes", kUnservedDisplay,
                      std::string(kMissing) + ";XCB", "no display"},
        NoDisplayCase{"PlatformNotInstalled", kUnservedDisplay, kMissing, kNotInstalled},
        NoDisplayCase{"PlatformNotInstalledWithOptions", kUnservedDisplay, std::string(kMissing) + ":size=1",
                      kNotInstalled},
        NoDisplayCase{"NoPlatformOfTheListInstalled", kUnservedDisplay,
                      std::string(kMissing) + ";" + kMissing + "-either", kNotInstalled}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
