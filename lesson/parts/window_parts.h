// The window's 67 parts, made at their design values from the parts table and
// reached by name, the four drips as Picture21[0] to Picture21[3].
#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "part.h"

namespace velm {

// Owns the parts and hands them out in two ways, by table row through atRow() and by name through
// the reference members. Both reach the same Part, so a write through a name is seen by code that
// goes by row. The names are looked up once, while the object is being constructed, and stay bound
// for its lifetime.
class WindowParts {
public:
    WindowParts();
    // A copy's reference members would still be bound to the parts of the object it was copied
    // from.
    WindowParts(const WindowParts&) = delete;
    WindowParts& operator=(const WindowParts&) = delete;

    // The part in a row of the parts table.
    Part& atRow(int row) { return parts_[row]; }
    const Part& atRow(int row) const { return parts_[row]; }
    int count() const { return static_cast<int>(parts_.size()); }

private:
    static std::deque<Part> makeParts();
    // Must stay declared above the references: members are initialised in order of declaration,
    // and named() indexes this deque.
    std::deque<Part> parts_ = makeParts();  // a deque never moves its elements
    Part& named(std::string_view name, int index = -1);

public:
    // The order of these declarations doesn't matter, since each is found by name and not by
    // position.
    Part& Command5 = named("Command5");
    Part& Text9 = named("Text9");
    Part& Command4 = named("Command4");
    Part& Text8 = named("Text8");
    Part& Command2 = named("Command2");
    // While this is hidden, Command3_Click places the follower at every step of the turn; once
    // shown, only within the push window.
    Part& reset = named("reset");
    Part& Command1 = named("Command1");
    Part& valves = named("valves");
    Part& Text7 = named("Text7");
    Part& fluid = named("fluid");
    Part& Text6 = named("Text6");
    Part& pumpbody = named("pumpbody");
    Part& follower = named("follower");
    Part& Picture30 = named("Picture30");
    Part& Picture29 = named("Picture29");
    Part& Text5 = named("Text5");
    Part& spring = named("spring");
    Part& Text4 = named("Text4");
    Part& camfollower = named("camfollower");
    Part& Text3 = named("Text3");
    Part& Instructions2 = named("Instructions2");
    Part& Pip2 = named("Pip2");
    Part& Picture28 = named("Picture28");
    Part& side = named("side");
    Part& Instructions1 = named("Instructions1");
    Part& Command3 = named("Command3");
    Part& Picture25 = named("Picture25");
    Part& Picture26 = named("Picture26");
    Part& Picture23 = named("Picture23");
    Part& Picture24 = named("Picture24");
    // Pointers, as an array can't hold references. Command1_Click indexes it with the turn's inner
    // pass, 0 to 3, so its size has to match kInnerPasses.
    std::array<Part*, 4> Picture21{&named("Picture21", 0), &named("Picture21", 1),
                                   &named("Picture21", 2), &named("Picture21", 3)};
    // Its Top falls from 5380 when empty to 3000 when full, and a full beaker ends a turn early
    // only while this part is visible.
    Part& water = named("water");
    Part& Picture17 = named("Picture17");
    Part& Picture13 = named("Picture13");
    Part& Picture12 = named("Picture12");
    Part& Picture11 = named("Picture11");
    Part& Picture10 = named("Picture10");
    Part& Picture9 = named("Picture9");
    Part& Picture8 = named("Picture8");
    Part& Picture6 = named("Picture6");
    Part& Picture5 = named("Picture5");
    Part& Picture4 = named("Picture4");
    Part& rightside = named("rightside");
    Part& leftside = named("leftside");
    Part& pip = named("pip");
    Part& Text2 = named("Text2");
    Part& Picture2 = named("Picture2");
    Part& Picture1 = named("Picture1");
    Part& Text1 = named("Text1");
    Part& Picture14 = named("Picture14");
    Part& Picture15 = named("Picture15");
    Part& Picture16 = named("Picture16");
    Part& Picture22 = named("Picture22");
    Part& Picture20 = named("Picture20");
    // While this is hidden, each click on Command3 empties the beaker before turning.
    Part& Picture7 = named("Picture7");
    Part& cam2 = named("cam2");
    Part& Picture27 = named("Picture27");
    Part& cam1 = named("cam1");
    Part& Pip3 = named("Pip3");
    Part& spindle = named("spindle");
    Part& Picture3 = named("Picture3");
    Part& Picture19 = named("Picture19");
    Part& Picture18 = named("Picture18");
    Part& Label1 = named("Label1");
};

}  // namespace velm
