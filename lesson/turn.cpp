// The turn of the cam that both animations share, and the beaker's level.
#include "angle_windows.h"
#include "form1.h"

namespace velm {

namespace {
constexpr int kInnerPasses = 4;
constexpr int kCountWait = 1000;
constexpr float kEmptyTop = 5380;
constexpr float kFullTop = 3000;
}  // namespace

bool Form1::turn(const TurnSteps& steps) {
    waits_.turnStarts();
    camangle = 0;
    while (camangle <= angles::kLastAngle) {
        for (int inner = 0; inner < kInnerPasses; ++inner) {
            if (steps.innerPass) steps.innerPass(inner);
            if (steps.slowQuarterExtraWait > 0 && angles::slowQuarter(camangle))
                waits_.countWait(steps.slowQuarterExtraWait);
            waits_.countWait(kCountWait);
            if (steps.innerClose) steps.innerClose(inner);
        }
        springStretch();
        discPlacement();
        if (steps.placements) steps.placements();
        oilRise();
        if (fullBeaker()) return false;
        camangle = camangle + angles::kAngleStep;
    }
    return true;
}

void Form1::springStretch() { Picture20.Height = follower.Top - Picture20.Top; }

void Form1::oilRise() {
    if (water.Top <= kFullTop) return;  // a hidden beaker turned on past full takes no more
    if (angles::riseWindow(camangle)) water.Top = water.Top - camthrow / 100.0;
    if (angles::riseWindow(camangle)) oillevel = oillevel + camthrow / 100.0;
    if (angles::riseWindow(camangle)) water.Height = oillevel;
}

// Only a beaker on view stops the cam: the level of a hidden one is never
// seen, and "Rotate the cam" must always turn.
bool Form1::fullBeaker() {
    if (water.Top > kFullTop) return false;
    water.Top = kFullTop;
    return water.Visible;
}

void Form1::emptyTheBeaker() {
    oillevel = 0;
    water.Height = 0;
    water.Top = kEmptyTop;
}

}  // namespace velm
