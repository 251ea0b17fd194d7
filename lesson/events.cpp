// Which part's Click runs which handler; clicks on any other part do nothing.
#include <array>
#include <utility>

#include "form1.h"
#include "parts/part_table.h"

namespace velm {
namespace {

using Handler = void (Form1::*)();

// The part is matched by its exact name in the parts table, so a renamed part stops answering
// clicks until its entry here follows.
struct ClickEvent {
    std::string_view part;
    Handler handler;
};

// The count must grow with the list: a fifteenth entry does not compile at 14.
constexpr std::array<ClickEvent, 14> kClickEvents{{
    {"Command3", &Form1::Command3_Click},
    {"side", &Form1::side_Click},
    {"Picture1", &Form1::Picture1_Click},
    {"Picture2", &Form1::Picture2_Click},
    {"camfollower", &Form1::camfollower_Click},
    {"reset", &Form1::reset_Click},
    {"spring", &Form1::spring_Click},
    {"pumpbody", &Form1::pumpbody_Click},
    {"fluid", &Form1::fluid_Click},
    {"valves", &Form1::valves_Click},
    {"Command1", &Form1::Command1_Click},
    {"Command2", &Form1::Command2_Click},
    {"Command4", &Form1::Command4_Click},
    {"Command5", &Form1::Command5_Click},
}};

// The row is not checked here, so it must be a valid table row. A row named "spring" gives
// spring_Click, one named "follower" gives null.
Handler handlerFor(int row) {
    const std::string_view name = partTable()[row].name;
    for (const auto& event : kClickEvents)
        if (event.part == name) return event.handler;
    return nullptr;
}

}  // namespace

// Uses the same lookup as click, so the two cannot disagree.
bool Form1::handlesClick(int row) const { return handlerFor(row) != nullptr; }

void Form1::click(int row) {
    if (Handler handler = handlerFor(row)) (this->*handler)();
}

}  // namespace velm
