// Pumping oil into the beaker, emptying it, and the sump oil.
#include "angle_windows.h"
#include "form1.h"

namespace velm {

void Form1::Command1_Click() {
    selectCue(Cue::Spring);  // sounds only once the turn is complete
    if (Picture27.Visible) {
        Command4.Visible = false;
        Text8.Visible = false;
    } else {
        Command4.Visible = true;
    }
    Picture17.Visible = true;
    water.Visible = true;
    Command2.Visible = true;
    Command3.Visible = false;
    throwDisplay();

    TurnSteps steps;
    steps.slowQuarterExtraWait = 100;
    steps.innerPass = [this](int inner) {
        if (angles::liftHalf(camangle) && camthrow > 0) {
            Picture21[inner]->Visible = true;
            Picture23.Visible = true;
            Picture25.Visible = true;
            Picture22.Visible = true;
        } else {
            Picture22.Visible = false;
            Picture23.Visible = false;
            Picture25.Visible = false;
        }
    };
    steps.innerClose = [this](int inner) { Picture21[inner]->Visible = false; };
    steps.placements = [this] {
        followerPlacement(-5);
        markerPlacement();
    };
    if (!turn(steps)) return;  // a full beaker ends the whole click

    if (!Picture27.Visible) Text8.Visible = true;
    playSelectedCue();
}

void Form1::Command2_Click() {
    soundCue(Cue::Click);
    emptyTheBeaker();
}

void Form1::Command4_Click() {
    soundCue(Cue::Click);
    Picture27.Visible = true;
    Command4.Visible = false;
}

}  // namespace velm
