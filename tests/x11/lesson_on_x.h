#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "heard_sounds.h"
#include "lesson_steps.h"
#include "picture_match.h"
#include "pulse_server.h"
#include "screen_area.h"
#include "sound_recording.h"
#include "temp_folder.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace velm::x11 {

// A part's place in the window, in twips, as the lesson lays it out.
struct TwipsRect {
    double left, top, width, height;
};

inline constexpr TwipsRect kRotateButton{10320, 4680, 1455, 375};
inline constexpr TwipsRect kFrontViewButton{10320, 5040, 1455, 375};
inline constexpr TwipsRect kUpArrow{2160, 960, 540, 540};
inline constexpr TwipsRect kRestartButton{10200, 120, 1575, 495};
inline constexpr TwipsRect kViewFollowerButton{10320, 5040, 1455, 375};
inline constexpr TwipsRect kResetFollowerButton{10320, 3840, 1455, 375};
inline constexpr TwipsRect kSpringButton{3480, 0, 2415, 375};

// The artwork is drawn for 15 twips to the pixel.
Point pixelsOf(double leftTwips, double topTwips);

// A part's design place, from the parts table.
TwipsRect placeOf(std::string_view part);
// The pixels a part covers at its design place: each edge at its nearest
// pixel edge, as the window lays parts out.
PixelArea areaOf(std::string_view part);

// The program's environment: ours without a display, Qt platform, home,
// XDG folders or sound server of our own, then DISPLAY, HOME and
// XDG_RUNTIME_DIR, each if given, and PULSE_SERVER.
QProcessEnvironment lessonEnvironment(const std::optional<std::string>& display, const std::string& home,
                                      const std::optional<std::string>& runtimeFolder = std::nullopt,
                                      const std::string& soundServer = kNoSoundServer);

// The real program on an Xvfb of its own, with a fresh home and working
// folder, its window shown and painted.
class LessonOnX : public ::testing::Test {
protected:
    void SetUp() override;

    // A desktop session gives every program a runtime folder of its own; a
    // fixture that clears this runs the program without one.
    bool giveRuntimeFolder_ = true;
    // Variables the program is given beyond lessonEnvironment's.
    QProcessEnvironment extraEnvironment_;
    // A fixture that sets this plays the cues into a sound server of the
    // test's own and records what it plays; otherwise there is none.
    bool withSoundServer_ = false;
    // A fixture that sets this runs a copy of the program, installed in a
    // folder of its own, whose cue folder, a copy of the build's, this
    // changes first.
    std::function<void(const std::filesystem::path& cues)> changeCues_;

    void click(const TwipsRect& part);
    Pixels screen();
    // Polls until the condition holds or the generous timeout runs out.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // Where the disc's picture stands, if it is on view near the spindle.
    std::optional<Point> discAt(const Pixels& screen);
    // Both front view pictures on view: the edge-on cam and the spindle side on.
    bool frontViewShown(const Pixels& screen);
    // The screen once it has stayed the same for a while: the click before
    // it, and any turn it started, are over.
    Pixels settledScreen();
    // Clicks the part of a step and gives the screen once the click, and any
    // turn it starts, are over.
    Pixels clickAndSettle(std::string_view part);
    // Makes the lesson's clicks from the first up to and including `last`.
    Pixels walkThrough(testing::Step last);
    // Clicks "Rotate the cam" and returns once the disc is seen turning: away
    // from where it stood before the click.
    void startTurn();
    // Returns once the disc is seen where a turn at the start throw ends.
    void waitForTheTurnToEnd();

    // With the sound server: a mark of this moment in the recording, and the
    // sounds heard since a mark.
    std::size_t soundMark() const { return heard_->length(); }
    std::vector<HeardSound> heardSince(std::size_t mark) const;
    // The first sound heard since the mark, once it has been heard whole.
    std::optional<HeardSound> waitToHear(std::size_t mark,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Clicks the part and gives the cue heard next, or "nothing".
    std::string clickAndHear(const TwipsRect& part);
    // Returns once a sound has been heard to its end since start-up, so that
    // the next cue neither cuts it off nor runs into it.
    void waitForTheStartUpCue();

    // The X server goes away under the program.
    void loseDisplay();
    // What the program has written to stderr so far.
    std::string programStderr() const;

    std::unique_ptr<PulseServer> sound_;
    std::unique_ptr<SoundRecording> heard_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<TempFolder> home_;
    std::unique_ptr<TempFolder> work_;
    std::unique_ptr<TempFolder> runtime_;
    std::unique_ptr<TempFolder> program_;
    std::unique_ptr<TempFolder> log_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<ChildProcess> lesson_;  // last: it ends before the server stops
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

}  // namespace velm::x11
