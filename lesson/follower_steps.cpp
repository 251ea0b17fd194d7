// The follower and its return spring.
#include "form1.h"

namespace velm {

void Form1::camfollower_Click() {
    reset.Visible = true;
    Text9.Visible = false;
    Text4.Visible = true;
    Pip2.Visible = false;
    Picture28.Visible = false;
    Pip3.Visible = false;
    spindle.Visible = false;
    follower.Visible = true;
    camfollower.Visible = false;
}

void Form1::reset_Click() {
    soundCue(Cue::Click);
    followerTop(-5);  // from where the disc stands now
    spring.Visible = true;
    Text5.Visible = true;
}

void Form1::spring_Click() {
    Picture29.Visible = true;
    Picture30.Visible = true;
    spring.Visible = false;
    reset.Visible = false;
    camfollower.Visible = false;
    soundCue(Cue::Spring);
}

}  // namespace velm
