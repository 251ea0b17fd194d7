// "Rotate the cam": one turn of the disc, with the follower, springs and
// front view following it, then the next step's button.
#include <cmath>

#include "angle_windows.h"
#include "form1.h"

namespace velm {

void Form1::stages() {
    if (stage == 1) {
        Instructions1.Visible = true;
        side.Visible = true;
    }
}

void Form1::Command3_Click() {
    soundCue(Cue::Rotate);
    if (stage < 1) stage = 1;
    if (!Picture7.Visible) emptyTheBeaker();
    stages();
    throwDisplay();

    TurnSteps steps;
    steps.innerPass = [this](int) {
        const bool lifted = angles::liftHalf(camangle) && camthrow > 0;
        Picture22.Visible = Picture14.Visible && lifted;
        Picture30.Visible = Picture29.Visible && lifted;
    };
    steps.placements = [this] {
        Picture28.Top = cam1.Top;
        // Without its return spring the follower stays where the disc left it.
        if (!reset.Visible || angles::pushWindow(camangle)) followerPlacement(-5);
        markerPlacement();
        if (spindle.Visible) frontViewMarks();
    };
    turn(steps);

    if (camthrow == 500 && !follower.Visible) camfollower.Visible = true;
    if (Text5.Visible && !reset.Visible) pumpbody.Visible = true;
    if (Text6.Visible) fluid.Visible = true;
    if (Text7.Visible) valves.Visible = true;
}

// The marks swing with the sine of the angle and hide while they would be on
// the far side of the cam and the spindle.
void Form1::frontViewMarks() {
    const float cy = camCentre().y;
    Pip2.Top = cy - pip.Height / 2 + (800 + camthrow) * std::sin(camangle) + 40;
    Pip3.Top = cy - pip.Height / 2 + 220 * std::sin(camangle) + 60;
    const bool hide = angles::marksHidden(camangle);
    Pip2.Visible = !hide;
    Pip3.Visible = !hide;
}

}  // namespace velm
