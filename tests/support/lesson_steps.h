// The lesson's clicks in the order a pupil makes them, from the first turn of
// the cam to pumping, the sump oil and an empty beaker, so a test can bring
// the window to any step without repeating the walk.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"
#include "lesson_recorder.h"

namespace velm::testing {

enum class Step {
    FirstRotate,       // "Rotate the cam" at the start throw
    FrontView,         // "Front View"
    ThrowUp200,        // four up-arrow clicks take the throw to 500
    ThrowUp300,
    ThrowUp400,
    ThrowUp500,
    RotateAt500,       // brings up "View cam follower"
    ViewFollower,      // "View cam follower"
    ResetFollower,     // "Reset follower"
    AddSpring,         // "Click to add a return spring"
    RotateWithSpring,  // brings up "Add pump body"
    AddPumpBody,       // "Add pump body"
    RotateWithBody,    // brings up "Add oil to be pumped"
    AddOil,            // "Add oil to be pumped"
    RotateWithOil,     // brings up the valves button
    AddValves,         // the valves button
    PumpOil,           // "Pump oil "
    AddSumpOil,        // "Add sump oil"
    PumpWithSumpOil,   // "Pump oil " again
    EmptyBeaker,       // "Empty beaker "
};

struct LessonClick {
    Step step;
    std::string_view name;
    std::string_view part;  // the part clicked on, as the parts table names it
    void (Form1::*handler)();
};

inline constexpr std::array<LessonClick, 20> kLessonClicks{{
    {Step::FirstRotate, "first Rotate", "Command3", &Form1::Command3_Click},
    {Step::FrontView, "Front View", "side", &Form1::side_Click},
    {Step::ThrowUp200, "up arrow to 200", "Picture1", &Form1::Picture1_Click},
    {Step::ThrowUp300, "up arrow to 300", "Picture1", &Form1::Picture1_Click},
    {Step::ThrowUp400, "up arrow to 400", "Picture1", &Form1::Picture1_Click},
    {Step::ThrowUp500, "up arrow to 500", "Picture1", &Form1::Picture1_Click},
    {Step::RotateAt500, "Rotate at 500", "Command3", &Form1::Command3_Click},
    {Step::ViewFollower, "View cam follower", "camfollower", &Form1::camfollower_Click},
    {Step::ResetFollower, "Reset follower", "reset", &Form1::reset_Click},
    {Step::AddSpring, "return spring", "spring", &Form1::spring_Click},
    {Step::RotateWithSpring, "Rotate with the spring", "Command3", &Form1::Command3_Click},
    {Step::AddPumpBody, "Add pump body", "pumpbody", &Form1::pumpbody_Click},
    {Step::RotateWithBody, "Rotate with the pump body", "Command3", &Form1::Command3_Click},
    {Step::AddOil, "Add oil to be pumped", "fluid", &Form1::fluid_Click},
    {Step::RotateWithOil, "Rotate with the oil", "Command3", &Form1::Command3_Click},
    {Step::AddValves, "valves", "valves", &Form1::valves_Click},
    {Step::PumpOil, "Pump oil", "Command1", &Form1::Command1_Click},
    {Step::AddSumpOil, "Add sump oil", "Command4", &Form1::Command4_Click},
    {Step::PumpWithSumpOil, "Pump oil with sump oil", "Command1", &Form1::Command1_Click},
    {Step::EmptyBeaker, "Empty beaker", "Command2", &Form1::Command2_Click},
}};

constexpr bool clicksInStepOrder() {
    for (std::size_t i = 0; i < kLessonClicks.size(); ++i)
        if (static_cast<std::size_t>(kLessonClicks[i].step) != i) return false;
    return true;
}
static_assert(clicksInStepOrder());

// Makes the first `count` clicks of the lesson.
inline void clickFirst(Form1& form, std::size_t count) {
    for (std::size_t i = 0; i < count && i < kLessonClicks.size(); ++i)
        (form.*kLessonClicks[i].handler)();
}

// Clicks the lesson forward from the start up to and including `last`.
inline void clickThrough(Form1& form, Step last) {
    clickFirst(form, static_cast<std::size_t>(last) + 1);
}

inline void clickWholeLesson(Form1& form) { clickFirst(form, kLessonClicks.size()); }

// Takes the throw to `throwTwips` with the arrows, as a pupil would.
inline void setThrowByArrows(Form1& form, int throwTwips) {
    for (int clicks = 0; clicks < 5 && form.camthrow < throwTwips; ++clicks) form.Picture1_Click();
    for (int clicks = 0; clicks < 5 && form.camthrow > throwTwips; ++clicks) form.Picture2_Click();
}

// The names of the parts whose Visible is set, front to back.
inline std::vector<std::string> shownParts(const Form1& form) {
    std::vector<std::string> shown;
    for (int row = 0; row < form.count(); ++row)
        if (form.atRow(row).Visible) shown.push_back(partName(form.atRow(row)));
    return shown;
}

}  // namespace velm::testing
