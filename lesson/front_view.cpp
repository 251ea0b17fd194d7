// "Front View" and the two throw arrows.
#include "form1.h"

namespace velm {

void Form1::side_Click() {
    Text9.Visible = true;
    stage = 2;
    Picture28.Visible = true;
    spindle.Visible = true;
    Pip2.Visible = true;
    Pip3.Visible = true;
    Instructions1.Visible = false;
    Instructions2.Visible = true;
    side.Visible = false;
    Label1.Visible = true;
    Picture1.Visible = true;
    Picture2.Visible = true;
    Text2.Visible = true;
}

// Both arrows: the throw within its bounds, then the cam back at angle 0.
void Form1::throwArrow(bool canStep, int step) {
    soundCue(Cue::Click);
    if (canStep) camthrow = static_cast<std::int16_t>(camthrow + step);
    throwDisplay();
    camangle = 0;
    discPlacement();
    followerPlacement(0);
    markerPlacement();
}

void Form1::Picture1_Click() { throwArrow(camthrow <= 400, +100); }

void Form1::Picture2_Click() { throwArrow(camthrow >= 100, -100); }

}  // namespace velm
