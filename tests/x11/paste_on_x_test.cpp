// Pasting into the text boxes in each of the ways a pupil pastes on X. With
// nothing in the clipboard and the primary selection, as on a desktop where
// no program holds either, the program goes on and the text stays as it was;
// then text that another program holds goes into the boxes that take typing,
// and into no other.
#include <X11/keysym.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "lesson_on_x.h"
#include "selection_owner.h"

namespace velm::x11 {
namespace {

using testing::Step;

struct TextBoxCase {
    const char* part;
    std::optional<Step> shownBy;  // the step that brings it up; none: on view from the start
    bool takesTyping;
};

constexpr TextBoxCase kTextBoxes[] = {
    {"Instructions1", Step::FirstRotate, true},
    {"Instructions2", Step::FrontView, true},
    {"Text3", std::nullopt, false},  // the banner, one line and locked
};

enum class PasteWay { CtrlV, ShiftInsert, MiddleClick };
constexpr PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::MiddleClick};

std::string nameOf(PasteWay way) {
    switch (way) {
        case PasteWay::CtrlV: return "CtrlV";
        case PasteWay::ShiftInsert: return "ShiftInsert";
        case PasteWay::MiddleClick: return "MiddleClick";
    }
    return "";
}

void PrintTo(const TextBoxCase& box, std::ostream* out) { *out << box.part; }
void PrintTo(PasteWay way, std::ostream* out) { *out << nameOf(way); }

class PasteOnX : public LessonOnX, public ::testing::WithParamInterface<std::tuple<TextBoxCase, PasteWay>> {
protected:
    const TextBoxCase& box() const { return std::get<0>(GetParam()); }
    PixelArea boxArea() const { return areaOf(box().part); }

    // The screen once the box is on view, without the focus.
    Pixels showBox() { return box().shownBy ? walkThrough(*box().shownBy) : settledScreen(); }

    // A click into the box's first line, then the paste there.
    void pasteIntoBox() {
        const Point at{boxArea().left + 12, boxArea().top + 8};
        x_->click(window_, at);
        switch (std::get<1>(GetParam())) {
            case PasteWay::CtrlV: x_->pressKeys({XK_Control_L, XK_v}); break;
            case PasteWay::ShiftInsert: x_->pressKeys({XK_Shift_L, XK_Insert}); break;
            case PasteWay::MiddleClick: x_->click(window_, at, Button::Middle); break;
        }
    }

    // A turn of the cam after the paste: the program has handled every event
    // sent before it, and the box has given up the focus, and with it its
    // caret, to the button. The screen once the turn is over; none if the
    // program is gone.
    std::optional<Pixels> afterATurn() {
        try {
            startTurn();
            if (!HasFatalFailure()) waitForTheTurnToEnd();
            if (!HasFatalFailure()) return settledScreen();
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
        if (const auto end = lesson_->waitForEnd(std::chrono::seconds(5)))
            ADD_FAILURE() << "the program ended, " << (end->exited ? "status " : "killed by signal ")
                          << (end->exited ? end->status : end->signal);
        return std::nullopt;
    }
};

TEST_P(PasteOnX, NothingToPasteChangesNothingThenTextGoesInWhereTypingDoes) {
    const Pixels before = showBox();
    ASSERT_FALSE(HasFailure()) << "the box did not come up";
    pasteIntoBox();
    const std::optional<Pixels> afterNothing = afterATurn();
    ASSERT_TRUE(afterNothing) << "no turn after a paste of nothing";
    const Difference changedByNothing = differenceIn(before, *afterNothing, boxArea());
    EXPECT_EQ(changedByNothing.pixels, 0) << "a paste of nothing: " << describe(changedByNothing);

    const SelectionOwner owner(server_->display(), "Pasted text");
    pasteIntoBox();
    const std::optional<Pixels> afterText = afterATurn();
    ASSERT_TRUE(afterText) << "no turn after a paste of text";
    const Difference changedByText = differenceIn(before, *afterText, boxArea());
    if (box().takesTyping) {
        EXPECT_GT(owner.textsHanded(), 0) << "the program never took the text";
        EXPECT_GT(changedByText.pixels, 0) << "the pasted text does not show";
    } else {
        EXPECT_EQ(changedByText.pixels, 0) << "a paste of text into a locked box: " << describe(changedByText);
    }
}

INSTANTIATE_TEST_SUITE_P(, PasteOnX, ::testing::Combine(::testing::ValuesIn(kTextBoxes), ::testing::ValuesIn(kPasteWays)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).part) + "_" + nameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace velm::x11
