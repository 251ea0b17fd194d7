// The lesson's window: its parts, the state its handlers share, and the
// handlers themselves, one per event of one part.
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

    // The window's one public method.
    void stages();

    // Event handlers.
    void Form_Load();
    void Command3_Click();
    void side_Click();
    void Picture1_Click();
    void Picture2_Click();
    void camfollower_Click();
    void reset_Click();
    void spring_Click();
    void pumpbody_Click();
    void fluid_Click();
    void valves_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();

    // The toolkit delivers clicks here.
    bool handlesClick(int slot) const override;
    void click(int slot) override;

    // What one animation brings to the shared turn of the cam.
    struct TurnSteps {
        int slowQuarterExtraWait = 0;               // counts before each inner pass's wait
        std::function<void(int inner)> innerPass;   // visibility work, before the waits
        std::function<void(int inner)> innerClose;  // after the waits, if any
        std::function<void()> placements;           // after the disc placement
    };
    // Runs passes 0 to 62; false when a full beaker on view ended the turn early.
    bool turn(const TurnSteps& steps);

    // The cam geometry.
    struct Centre {
        float x, y;
    };
    Centre camCentre() const;
    void discPlacement();
    void followerPlacement(int d);
    void followerTop(int d);
    void markerPlacement();
    void throwDisplay();

    // The beaker.
    void springStretch();
    void oilRise();
    bool fullBeaker();  // true when the beaker is full and on view
    void emptyTheBeaker();

    // Sound cues.
    void selectCue(Cue cue);
    void playSelectedCue();
    void soundCue(Cue cue);

private:
    void frontViewMarks();

    SoundRoutine& sound_;
    CountWaits& waits_;
};

}  // namespace velm
