// Building the pump: its body, the oil, the valves.
#include "form1.h"

namespace velm {

// The walls are placed from where the follower stands at the click. Showing Text6 makes the next
// turn by Command3 offer fluid, and hiding Text5 keeps that turn from bringing pumpbody back.
void Form1::pumpbody_Click() {
    for (Part* wall : {&Picture3, &Picture4, &Picture5, &Picture6, &Picture8, &Picture9, &Picture10,
                       &Picture11, &Picture12, &Picture13, &rightside, &leftside})
        wall->Visible = true;
    // The cylinder walls stand flush against the follower's sides.
    leftside.Left = follower.Left - leftside.Width;
    rightside.Left = follower.Left + follower.Width;
    pumpbody.Visible = false;
    Text6.Visible = true;
    Text5.Visible = false;
    Text4.Visible = false;
    Instructions1.Visible = false;
    Instructions2.Visible = false;
}

// Text7 takes over from Text6 so that the next turn offers valves. With Picture14 shown, Picture22
// follows the lift during that turn, and hiding Picture29 keeps Picture30 hidden.
void Form1::fluid_Click() {
    soundCue(Cue::Click);
    Picture14.Visible = true;
    Picture7.Visible = true;
    Picture15.Visible = true;
    Picture30.Visible = false;
    Picture29.Visible = false;
    Picture22.Visible = true;
    Picture20.Visible = true;
    Text6.Visible = false;
    fluid.Visible = false;
    Text7.Visible = true;
}

void Form1::valves_Click() {
    soundCue(Cue::Click);
    Command1.Visible = true;
    Command3.Visible = false;
    Text7.Visible = false;
    Picture16.Visible = true;
    Picture23.Visible = true;
    Picture24.Visible = true;
    Picture25.Visible = true;
    Picture26.Visible = true;
    valves.Visible = false;
    // Pumping with Command1 then starts from level zero.
    emptyTheBeaker();
}

}  // namespace velm
