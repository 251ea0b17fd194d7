// Without a display or a window platform to open its window on, the program
// says so in one line and ends with status 1, rather than crash inside the
// window toolkit. QT_QPA_PLATFORM may name platforms with options
// ("name:option") and fall-backs ("first;second"), as Qt reads it; Qt's own
// options -platform and -display on the command line come before the
// variables. Platforms that are installed but cannot open here say what
// failed just as plainly.
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

// Stands for the display of an X server of the test's own, in the program's
// DISPLAY and its arguments.
constexpr std::string_view kOurDisplay = "{our display}";

struct NoDisplayCase {
    const char* name;
    std::optional<std::string> display;   // none: DISPLAY unset
    std::optional<std::string> platform;  // none: QT_QPA_PLATFORM unset
    const char* said;                     // a phrase the line holds
    std::vector<std::string> args = {};
    // A platform that could open its window on this device, where there is one.
    const char* device = nullptr;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }

bool needsOurServer(const NoDisplayCase& c) {
    const auto ours = [](const std::string& text) { return text.find(kOurDisplay) != std::string::npos; };
    return (c.display && ours(*c.display)) || std::any_of(c.args.begin(), c.args.end(), ours);
}

std::string withOurDisplay(std::string text, const std::string& display) {
    if (const auto at = text.find(kOurDisplay); at != std::string::npos) text.replace(at, kOurDisplay.size(), display);
    return text;
}

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {
protected:
    void SetUp() override {
        if (GetParam().device && std::filesystem::exists(GetParam().device))
            GTEST_SKIP() << "the platform may open its window on " << GetParam().device;
        if (!needsOurServer(GetParam())) return;
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        server_ = std::make_unique<XvfbServer>(xvfb.toStdString());
    }

    std::string resolved(const std::string& text) const {
        return server_ ? withOurDisplay(text, server_->display()) : text;
    }

    std::unique_ptr<XvfbServer> server_;
};

TEST_P(NoDisplay, OneLineOnStderrAndStatus1) {
    TempFolder home("home"), work("work"), log("log");
    const std::string stderrPath = (log.path() / "stderr").string();
    std::optional<std::string> display = GetParam().display;
    if (display) display = resolved(*display);
    QProcessEnvironment environment = lessonEnvironment(display, home.path());
    if (GetParam().platform) environment.insert("QT_QPA_PLATFORM", QString::fromStdString(*GetParam().platform));
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) args.push_back(resolved(arg));
    ChildProcess lesson(ChildSpec{.program = VELM_BINARY,
                                  .args = args,
                                  .environment = environment,
                                  .workingFolder = work.path(),
                                  .stderrPath = stderrPath});

    const auto end = lesson.waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end";
    EXPECT_TRUE(end->exited) << "killed by signal " << end->signal;
    EXPECT_EQ(end->status, 1);

    const std::string said = textOf(stderrPath);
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
                      std::string(kMissing) + ";" + kMissing + "-either", kNotInstalled},
        NoDisplayCase{"ScreenTheDisplayLacks", std::string(kOurDisplay) + ".5", std::nullopt, "no such screen"},
        NoDisplayCase{"DisplayOptionNobodyServes", std::string(kOurDisplay), std::nullopt, "no display",
                      {"-display", kUnservedDisplay}},
        NoDisplayCase{"DoubleDashDisplayOptionNobodyServes", std::string(kOurDisplay), std::nullopt, "no display",
                      {"--display", kUnservedDisplay}},
        NoDisplayCase{"PlatformOptionNotInstalled", kUnservedDisplay, "xcb", kNotInstalled, {"-platform", kMissing}},
        NoDisplayCase{"PlatformOptionCannotOpen", std::string(kOurDisplay), std::nullopt, "\"linuxfb\"",
                      {"-platform", "linuxfb"}, "/dev/fb0"},
        NoDisplayCase{"EglfsCannotOpen", kUnservedDisplay, "eglfs", "\"eglfs\"", {}, "/dev/dri"},
        NoDisplayCase{"LinuxfbCannotOpen", kUnservedDisplay, "linuxfb", "\"linuxfb\"", {}, "/dev/fb0"},
        NoDisplayCase{"MinimaleglCannotOpen", kUnservedDisplay, "minimalegl", "\"minimalegl\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm::x11
