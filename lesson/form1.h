// The lesson's window: its parts, the state its handlers share, and the
// handlers themselves, one per event of one part. This header is the map of
// the lesson: each handler says which button or part it answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "count_waits.h"
#include "parts/toolkit.h"
#include "parts/window_parts.h"
#include "sound.h"

namespace velm {

class Form1 : public WindowParts, public ClickSink {
public:
    Form1(SoundRoutine& sound, CountWaits& waits) : sound_(sound), waits_(waits) {}

    // Form-level state, shared by every handler.
    std::int16_t stage = 0;
    std::int16_t camthrow = 0;
    double camangle = 0;
    double camx = 0;
    double camy = 0;
    double oillevel = 0;
    std::string soundfile;
    std::int16_t soundflags = 0;

    // What the start-up and the toolkit call.
    void Form_Load();  // the window is made: the start state
    bool handlesClick(int row) const override;
    void click(int row) override;  // runs the clicked part's handler

    // The handlers, one per button or part that takes a click.
    void Command3_Click();     // "Rotate the cam"
    void side_Click();         // "Front View"
    void Picture1_Click();     // the up arrow: a larger throw
    void Picture2_Click();     // the down arrow: a smaller throw
    void camfollower_Click();  // "View cam follower"
    void reset_Click();        // "Reset follower"
    void spring_Click();       // "Click to add a return spring"
    void pumpbody_Click();     // "Add pump body"
    void fluid_Click();        // "Add oil to be pumped"
    void valves_Click();       // "Add non return valves"
    void Command1_Click();     // "Pump oil "
    void Command2_Click();     // "Empty beaker "
    void Command4_Click();     // "Add sump oil"
    void Command5_Click();     // "Restart Demonstration"

    // The form's own method, which "Rotate the cam" calls: the next text and
    // button of the opening stage.
    void stages();

    // The lesson's operations that the tests drive directly, since their
    // worked values are checked there.
    // What one animation brings to the shared turn of the cam.
    struct TurnSteps {
        int slowQuarterExtraWait = 0;               // counts before each inner pass's wait
        std::function<void(int inner)> innerPass;   // visibility work, before the waits
        std::function<void(int inner)> innerClose;  // after the waits, if any
        std::function<void()> placements;           // after the disc placement
    };
    // Runs passes 0 to 62; false when a full beaker on view ended the turn early.
    bool turn(const TurnSteps& steps);
    // The cam geometry: the disc, the follower (d twips off the disc's box)
    // and the marker, placed from the throw and the angle.
    void discPlacement();
    void followerPlacement(int d);
    void followerTop(int d);
    void markerPlacement();
    void emptyTheBeaker();

private:
    struct Centre {
        float x, y;
    };
    Centre camCentre() const;
    void throwDisplay();
    void throwArrow(bool canStep, int step);
    void frontViewMarks();

    // The beaker, pass by pass.
    void springStretch();
    void oilRise();
    bool fullBeaker();  // true when the beaker is full and on view

    // Sound cues.
    void selectCue(Cue cue);
    void playSelectedCue();
    void soundCue(Cue cue);

    SoundRoutine& sound_;
    CountWaits& waits_;
};

}  // namespace velm
