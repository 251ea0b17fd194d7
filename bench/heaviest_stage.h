// The lesson at its heaviest for a turn, throw 500: for "Rotate the cam"
// with every part shown; for "Pump oil " at the pumping stage the lesson
// reaches, with the beaker and the sump oil in.
#pragma once

#include "form1.h"
#include "lesson_steps.h"

namespace velm::bench {

inline void showEverything(Form1& form) {
    for (int row = 0; row < form.count(); ++row) form.atRow(row).Visible = true;
    form.camthrow = 500;
}

// Clicks through every step of the lesson up to pumping with sump oil.
inline void reachPumping(Form1& form) { testing::clickThrough(form, testing::Step::AddSumpOil); }

}  // namespace velm::bench
