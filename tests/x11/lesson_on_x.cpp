/*
 * Starts the built lesson as a child process on an Xvfb server, clicks its parts through an X
 * client and judges the result by the pixels on its window and the sound recorded from it. SetUp
 * prepares servers, folders and environment before the program starts, then waits for the first
 * painted disc. From there the helpers poll: a click is followed by waitUntil on a fresh grab or
 * on the recording, because the child reports nothing itself. Places are worked out in twips and
 * rounded to pixels only for clicking and matching.
 */
#include "lesson_on_x.h"

#include <QStandardPaths>
#include <cmath>
#include <thread>

#include "parts/part_table.h"

namespace velm::x11 {
namespace {

// SetUp finds the window by this exact title, so it has to change together with the program's.
constexpr const char* kTitle = "Mechanisms - how cams work";

// Loaded at the first call and kept, since discAt needs it again at each poll.
const Pixels& discPicture() {
    static const Pixels picture = assetPicture("cam1.bmp");
    return picture;
}

// How far from their places at throw 0 the tests look for the disc and the
// edge-on cam: the tests keep the throw at 200 twips or below, 13 pixels.
constexpr int kReach = 16;

// At the start throw, 100, and angle 0.
const Point kDiscAtStart = pixelsOf(3825 + 100, 2895);
// The turn's last place, at angle 6.2, is a pixel above it.
const Point kDiscAfterTurn = pixelsOf(3825 + 100 * std::cos(6.2), 2895 + 100 * std::sin(6.2));

}  // namespace

// Rounds to the nearest pixel at 15 twips each: the start place (3925, 2895) gives 261.67 and 193,
// so (262, 193).
Point pixelsOf(double leftTwips, double topTwips) {
    return {static_cast<int>(std::lround(leftTwips / 15)), static_cast<int>(std::lround(topTwips / 15))};
}

TwipsRect placeOf(std::string_view part) {
    const PartDesign& design = partTable()[partRow(part)];
    return {design.left, design.top, design.width, design.height};
}

// Rounds the edges and takes the size from their difference, so parts that touch in twips also
// touch in pixels. At 15 twips per pixel, left 5 and width 20 give edges 0 and 2, a width of 2,
// where rounding the width alone would give 1.
PixelArea areaOf(std::string_view part) {
    const TwipsRect place = placeOf(part);
    const auto edge = [](double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); };
    const int left = edge(place.left), top = edge(place.top);
    return {left, top, edge(place.left + place.width) - left, edge(place.top + place.height) - top};
}

// Drops the caller's own display, folder and sound settings first, so that a display or runtime
// folder left out here is truly unset for the child rather than inherited.
QProcessEnvironment lessonEnvironment(const std::optional<std::string>& display, const std::string& home,
                                      const std::optional<std::string>& runtimeFolder, const std::string& soundServer) {
    QProcessEnvironment environment = environmentWithout(
        {"DISPLAY", "QT_QPA_PLATFORM", "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
         "XDG_RUNTIME_DIR", "PULSE_SERVER", "PULSE_SINK", "PULSE_CLIENTCONFIG", "PULSE_COOKIE", "PULSE_RUNTIME_PATH",
         "PULSE_STATE_PATH"});
    if (display) environment.insert("DISPLAY", QString::fromStdString(*display));
    environment.insert("HOME", QString::fromStdString(home));
    if (runtimeFolder) environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(*runtimeFolder));
    environment.insert("PULSE_SERVER", QString::fromStdString(soundServer));
    return environment;
}

// The options read here must be set before SetUp runs, as the fixtures' constructors do. A skip
// returns from this function only, so an overriding SetUp has to check IsSkipped before using the
// window or the recording.
void LessonOnX::SetUp() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    std::string soundServer = kNoSoundServer;
    if (withSoundServer_) {
        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio"),
                      parec = QStandardPaths::findExecutable("parec");
        if (pulseaudio.isEmpty() || parec.isEmpty())
            GTEST_SKIP() << "PulseAudio is not installed (Debian packages pulseaudio, pulseaudio-utils)";
        sound_ = std::make_unique<PulseServer>(pulseaudio.toStdString());
        heard_ = std::make_unique<SoundRecording>(parec.toStdString(), *sound_);
        soundServer = sound_->address();
    }
    std::string program = VELM_BINARY;
    // Cues are changed in a copy laid out like an installation, which leaves the build's own cues
    // as they are for matching what is heard.
    if (changeCues_) {
        program_ = std::make_unique<TempFolder>("program");
        const std::filesystem::path bin = program_->path() / VELM_INSTALL_BINDIR,
                                    cues = program_->path() / VELM_INSTALL_DATADIR / "velm";
        std::filesystem::create_directories(bin);
        // The copy below creates the cues folder itself but not the folders above it.
        std::filesystem::create_directories(cues.parent_path());
        program = (bin / "velm").string();
        std::filesystem::copy_file(VELM_BINARY, program);
        std::filesystem::copy(VELM_CUES, cues);
        changeCues_(cues);
    }
    server_ = std::make_unique<XvfbServer>(xvfb.toStdString());
    home_ = std::make_unique<TempFolder>("home");
    work_ = std::make_unique<TempFolder>("work");
    std::optional<std::string> runtimeFolder;
    if (giveRuntimeFolder_) {
        runtime_ = std::make_unique<TempFolder>("runtime");
        runtimeFolder = runtime_->path().string();
    }
    log_ = std::make_unique<TempFolder>("log");
    x_ = std::make_unique<XClient>(server_->display());
    QProcessEnvironment environment = lessonEnvironment(server_->display(), home_->path(), runtimeFolder, soundServer);
    // Inserted last, so a test's value replaces one of the same name set above.
    environment.insert(extraEnvironment_);
    lesson_ = std::make_unique<ChildProcess>(ChildSpec{.program = program,
                                                       .environment = environment,
                                                       .workingFolder = work_->path(),
                                                       .stderrPath = (log_->path() / "stderr").string()});

    // Also stops when the child has ended, so an early exit is reported at once instead of after
    // the whole timeout.
    ASSERT_TRUE(waitUntil([&] {
        if (const auto window = x_->findWindow(kTitle)) window_ = *window;
        return window_ != XCB_WINDOW_NONE || lesson_->poll();
    })) << "no window titled \"" << kTitle << "\" came up";
    ASSERT_FALSE(lesson_->poll()) << "the program ended before its window came up";
    // A window can be found before it is painted; waiting for the disc keeps later grabs from
    // seeing an empty one.
    ASSERT_TRUE(waitUntil([&] { return discAt(screen()) == kDiscAtStart; })) << "the disc was never painted";
}

void LessonOnX::click(const TwipsRect& part) {
    x_->click(window_, pixelsOf(part.left + part.width / 2, part.top + part.height / 2));
}

Pixels LessonOnX::screen() { return x_->grab(window_); }

// The condition is tried before the clock is read, so it runs at least once even with no time
// allowed. A slow condition can overrun the deadline, as it is never interrupted.
bool LessonOnX::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Empty when the disc is hidden or out of reach; an empty result equals no Point, so comparisons
// with a place simply fail.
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
    // The height is left free but the column must be exact, here pixel 120. The spindle is checked
    // at its one fixed place.
    const Match camMatch = bestMatch(screen, edgeOnCam, cam, kReach);
    return camMatch.at.x == cam.x && camMatch.share > 0.9 && matchAt(screen, spindle, pixelsOf(1080, 3480)) > 0.5;
}

// Each changed grab restarts the quiet period. On a timeout the failure is recorded and the latest
// grab is still returned.
Pixels LessonOnX::settledScreen() {
    // Longer than any pause inside a turn, whose passes move the disc every
    // 40 ms, but shorter than the caret's blink, so that a blinking caret
    // still lets the screen settle between blinks.
    constexpr auto kQuiet = std::chrono::milliseconds(400);
    Pixels last = screen();
    auto since = std::chrono::steady_clock::now();
    EXPECT_TRUE(waitUntil([&] {
        Pixels now = screen();
        if (now.rgb != last.rgb) {
            last = std::move(now);
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since >= kQuiet;
    })) << "the screen never settled";
    return last;
}

// The first change may be just the start of a turn, whose 63 passes at 40 ms take about 2.5 s,
// hence the wait for quiet afterwards. The click must alter some pixel, or this fails.
Pixels LessonOnX::clickAndSettle(std::string_view part) {
    const Pixels before = screen();
    click(placeOf(part));
    EXPECT_TRUE(waitUntil([&] { return screen().rgb != before.rgb; })) << "nothing changed after a click on " << part;
    return settledScreen();
}

// Begins at the first click of the lesson, so it needs a freshly started program.
Pixels LessonOnX::walkThrough(testing::Step last) {
    Pixels settled;
    for (const testing::LessonClick& step : testing::kLessonClicks) {
        SCOPED_TRACE(step.name);
        settled = clickAndSettle(step.part);
        if (step.step == last) break;
    }
    return settled;
}

// Returns at the first movement, with the turn still running, so that tests can act during it. A
// failed assertion leaves this helper only, not the calling test.
void LessonOnX::startTurn() {
    const auto before = discAt(screen());
    click(kRotateButton);
    ASSERT_TRUE(waitUntil([&] {
        const auto disc = discAt(screen());
        return disc && disc != before;
    })) << "the disc did not turn after a click on \"Rotate the cam\"";
}

// Serves turns at the start throw of 100 only: there the disc ends at column 262, while at throw
// 200 it would end at 268.
void LessonOnX::waitForTheTurnToEnd() {
    ASSERT_TRUE(waitUntil([&] { return discAt(screen()) == kDiscAfterTurn; })) << "the turn did not end";
}

// The mark is a sample position in the recording, which exists only when the fixture asked for the
// sound server.
std::vector<HeardSound> LessonOnX::heardSince(std::size_t mark) const { return soundsHeard(heard_->samples(), mark); }

// A sound counts once silence has followed it, so this returns after the cue has ended, not when
// it begins.
std::optional<HeardSound> LessonOnX::waitToHear(std::size_t mark, std::chrono::milliseconds timeout) {
    std::optional<HeardSound> first;
    waitUntil(
        [&] {
            const std::vector<HeardSound> sounds = heardSince(mark);
            if (!sounds.empty()) first = sounds.front();
            return first.has_value();
        },
        timeout);
    return first;
}

// The mark is taken before the click so the cue's beginning is not missed. Earlier cues must have
// ended, or the rest of one would be taken for this click's sound. "nothing" means silence;
// "unknown" means a sound that matched no cue.
std::string LessonOnX::clickAndHear(const TwipsRect& part) {
    const std::size_t mark = soundMark();
    click(part);
    const std::optional<HeardSound> sound = waitToHear(mark);
    return sound ? sound->cue : "nothing";
}

// Listens from the recording's beginning, so a cue that ended before this call still counts.
void LessonOnX::waitForTheStartUpCue() { ASSERT_TRUE(waitToHear(0)) << "nothing was heard at start-up"; }

// The client goes before the server it is connected to. The program is left running without its
// display, and clicks and grabs are no longer possible.
void LessonOnX::loseDisplay() {
    x_.reset();
    server_.reset();
}

std::string LessonOnX::programStderr() const {
    return textOf(log_->path() / "stderr");
}

}  // namespace velm::x11
