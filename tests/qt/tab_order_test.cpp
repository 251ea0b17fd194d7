// The keyboard focus order through the real widgets at later stages of the
// lesson: Tab and Shift+Tab walk the shown parts by their tab index, round
// and round, skipping the label and whatever is hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lesson_steps.h"
#include "lesson_window.h"

namespace velm::testing {
namespace {

using Names = std::vector<std::string>;

// The part that holds the focus: the innermost part whose widget is, or
// holds, the focus widget (a text box inside a picture box names the box).
std::string focusedPart(const LessonWindow& lesson) {
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* holder = nullptr;
    std::string name = "(none)";
    for (int row = 0; row < kPartCount; ++row) {
        const QWidget* part = lesson.window.widgetAt(row);
        if (!focus || !(part == focus || part->isAncestorOf(focus))) continue;
        if (!holder || holder->isAncestorOf(part)) {
            holder = part;
            name = partName(lesson.form.atRow(row));
        }
    }
    return name;
}

// From `first`, the parts that `key` takes the focus to, one a press, until
// it has gone round once and come back.
Names focusChain(LessonWindow& lesson, const std::string& first, Qt::Key key, std::size_t presses) {
    lesson.widget(first)->setFocus();
    Names chain{focusedPart(lesson)};
    for (std::size_t i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        chain.push_back(focusedPart(lesson));
    }
    return chain;
}

struct TabStage {
    std::string name;
    std::function<void(Form1&)> bringTo;
    Names order;  // the shown parts that take the focus, by tab index
};

const Names kFrontViewOrder{"cam1", "cam2", "Picture1", "Picture2", "Text1", "Text2", "pip", "Command3",
                            "Picture28", "Pip2", "Pip3", "spindle", "Instructions2", "Text3", "Text9",
                            "Command5"};

Names without(Names names, const std::string& leftOut) {
    std::erase(names, leftOut);
    return names;
}

const std::vector<TabStage>& tabStages() {
    static const std::vector<TabStage> stages{
        {"after Front View", [](Form1& f) { clickThrough(f, Step::FrontView); }, kFrontViewOrder},
        // Restart hides Text1, which never comes back into the order.
        {"after Restart and Front View",
         [](Form1& f) {
             clickThrough(f, Step::FrontView);
             f.Command5_Click();
             clickThrough(f, Step::FrontView);
         },
         without(kFrontViewOrder, "Text1")},
        {"at the pumping stage",
         [](Form1& f) { clickThrough(f, Step::AddValves); },
         {"Command1", "cam1", "cam2", "follower", "Picture1", "Picture2", "Text1", "Text2", "pip",
          "leftside", "rightside", "Picture4", "Picture5", "Picture6", "Picture3", "Picture7", "Picture8",
          "Picture9", "Picture10", "Picture11", "Picture12", "Picture13", "Picture14", "Picture15",
          "Picture16", "Picture20", "Picture22", "Picture23", "Picture24", "Picture25", "Picture26",
          "Text3", "Command5"}},
        // The beaker, its oil, two buttons and the lubrication text come in.
        {"after the first Pump oil",
         [](Form1& f) { clickThrough(f, Step::PumpOil); },
         {"Command1", "cam1", "cam2", "follower", "Picture1", "Picture2", "Text1", "Text2", "pip",
          "leftside", "rightside", "Picture4", "Picture5", "Picture6", "Picture3", "Picture7", "Picture8",
          "Picture9", "Picture10", "Picture11", "Picture12", "Picture13", "Picture14", "Picture15",
          "Picture16", "Picture17", "water", "Picture20", "Command2", "Picture22", "Picture23",
          "Picture24", "Picture25", "Picture26", "Text3", "Text8", "Command4", "Command5"}},
    };
    return stages;
}

TEST(TabOrder, TabWalksTheShownPartsByTabIndexAndComesRound) {
    for (const TabStage& stage : tabStages()) {
        SCOPED_TRACE(stage.name);
        LessonWindow lesson;
        stage.bringTo(lesson.form);
        Names round = stage.order;
        round.push_back(stage.order.front());
        EXPECT_EQ(focusChain(lesson, stage.order.front(), Qt::Key_Tab, stage.order.size()), round);
    }
}

TEST(TabOrder, ShiftTabWalksTheSameChainBackwards) {
    for (const TabStage& stage : tabStages()) {
        SCOPED_TRACE(stage.name);
        LessonWindow lesson;
        stage.bringTo(lesson.form);
        Names round(stage.order.rbegin(), stage.order.rend());
        round.insert(round.begin(), stage.order.front());
        EXPECT_EQ(focusChain(lesson, stage.order.front(), Qt::Key_Backtab, stage.order.size()), round);
    }
}

}  // namespace
}  // namespace velm::testing
