#include "lesson_on_x.h"

#include <cmath>
#include <thread>

namespace velm::x11 {
namespace {

constexpr const char* kTitle = "Mechanisms - how cams work";

const Pixels& discPicture() {
    static const Pixels picture = assetPicture("cam1.bmp");
    return picture;
}

// How far from their places at throw 0 the tests look for the disc and the
// edge-on cam: the tests keep the throw at 200 twips or below, 13 pixels.
constexpr int kReach = 16;

// At the start throw, 100, and angle 0.
const Point kDiscAtStart = pixelsOf(3825 + 100, 2895);

}  // namespace

Point pixelsOf(double leftTwips, double topTwips) {
    return {static_cast<int>(std::lround(leftTwips / 15)), static_cast<int>(std::lround(topTwips / 15))};
}

std::vector<std::string> lessonEnvironment(const std::optional<std::string>& display, const std::string& home,
                                           const std::optional<std::string>& runtimeFolder) {
    std::vector<std::string> environment = environmentWithout({"DISPLAY", "QT_QPA_PLATFORM", "HOME", "XDG_CONFIG_HOME",
                                                               "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                                               "XDG_RUNTIME_DIR"});
    if (display) environment.push_back("DISPLAY=" + *display);
    environment.push_back("HOME=" + home);
    if (runtimeFolder) environment.push_back("XDG_RUNTIME_DIR=" + *runtimeFolder);
    return environment;
}

void LessonOnX::SetUp() {
    const std::optional<std::string> xvfb = xvfbPath();
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    server_ = std::make_unique<XvfbServer>(*xvfb);
    home_ = std::make_unique<TempFolder>("home");
    work_ = std::make_unique<TempFolder>("work");
    std::optional<std::string> runtimeFolder;
    if (giveRuntimeFolder_) {
        runtime_ = std::make_unique<TempFolder>("runtime");
        runtimeFolder = runtime_->path().string();
    }
    x_ = std::make_unique<XClient>(server_->display());
    std::vector<std::string> environment = lessonEnvironment(server_->display(), home_->path(), runtimeFolder);
    for (const std::string& variable : extraEnvironment_) setVariable(environment, variable);
    lesson_ = std::make_unique<ChildProcess>(ChildSpec{VELM_BINARY, {}, environment, work_->path(), stderrPath_});

    ASSERT_TRUE(waitUntil([&] {
        if (const auto window = x_->findWindow(kTitle)) window_ = *window;
        return window_ != XCB_WINDOW_NONE || lesson_->poll();
    })) << "no window titled \"" << kTitle << "\" came up";
    ASSERT_FALSE(lesson_->poll()) << "the program ended before its window came up";
    ASSERT_TRUE(waitUntil([&] { return discAt(screen()) == kDiscAtStart; })) << "the disc was never painted";
}

void LessonOnX::click(const TwipsRect& part) {
    x_->click(window_, pixelsOf(part.left + part.width / 2, part.top + part.height / 2));
}

Pixels LessonOnX::screen() { return x_->grab(window_); }

bool LessonOnX::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::optional<Point> LessonOnX::discAt(const Pixels& screen) {
    const Match match = bestMatch(screen, discPicture(), kDiscAtStart, kReach);
    // The spindle's end and the marker stand in front of part of it.
    if (match.share < 0.8) return std::nullopt;
    return match.at;
}

bool LessonOnX::frontViewShown(const Pixels& screen) {
    static const Pixels edgeOnCam = assetPicture("Picture28.bmp");
    static const Pixels spindle = assetPicture("spindle.bmp");
    // The edge-on cam keeps its left edge and rises and falls with the disc;
    // the cam and the marks stand in front of part of the spindle.
    const Point cam = pixelsOf(1800, 2895);
    const Match camMatch = bestMatch(screen, edgeOnCam, cam, kReach);
    return camMatch.at.x == cam.x && camMatch.share > 0.9 && matchAt(screen, spindle, pixelsOf(1080, 3480)) > 0.5;
}

void LessonOnX::startTurn() {
    click(kRotateButton);
    ASSERT_TRUE(waitUntil([&] {
        const auto disc = discAt(screen());
        return disc && disc != kDiscAtStart;
    })) << "the disc did not turn after a click on \"Rotate the cam\"";
}

}  // namespace velm::x11
