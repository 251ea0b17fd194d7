/*
 * Sets throw and angle first, then the disc, whose top the follower needs.
 */
#include "form1.h"

namespace velm {

void Form1::Form_Load() {
    soundCue(Cue::Click);
    stage = 0;
    oillevel = 0;
    water.Height = 0;
    camthrow = 100;
    camangle = 0;
    discPlacement();
    followerPlacement(0);
    markerPlacement();
}

}  // namespace velm
