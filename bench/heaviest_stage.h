// The lesson at its heaviest for a turn, throw 500: for "Rotate the cam"
// with every part shown; for "Pump oil " at the pumping stage the lesson
// reaches, with the beaker, the sump oil and the lubrication text up.
#pragma once

#include "form1.h"

namespace velm::bench {

struct SilentSound final : SoundRoutine {
    int sndPlaySoundA(const std::string&, std::uint32_t) override { return 1; }
};

struct NoWaits final : CountWaits {
    void turnStarts() override {}
    void countWait(int) override {}
};

inline void showEverything(Form1& form) {
    for (int slot = 0; slot < form.count(); ++slot) form.atSlot(slot).Visible = true;
    form.camthrow = 500;
}

// Clicks through every step of the lesson up to pumping with sump oil.
inline void reachPumping(Form1& form) {
    form.Command3_Click();
    form.side_Click();
    for (int i = 0; i < 4; ++i) form.Picture1_Click();
    for (auto step : {&Form1::Command3_Click, &Form1::camfollower_Click, &Form1::reset_Click,
                      &Form1::spring_Click, &Form1::Command3_Click, &Form1::pumpbody_Click,
                      &Form1::Command3_Click, &Form1::fluid_Click, &Form1::Command3_Click,
                      &Form1::valves_Click, &Form1::Command1_Click, &Form1::Command4_Click})
        (form.*step)();
}

}  // namespace velm::bench
