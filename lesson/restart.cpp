// Restart: hides what the lesson brought up and starts it again.
#include "form1.h"

namespace velm {

// The lesson's progress is read from which parts are visible, so hiding them is most of the
// restart. Command3 alone is shown, as the button that begins the steps again.
void Form1::Command5_Click() {
    // Takes pointers because an initializer_list can't hold references; the entries of Picture21
    // are pointers already and go in without an ampersand.
    const auto hide = [](std::initializer_list<Part*> parts) {
        for (Part* part : parts) part->Visible = false;
    };
    hide({&reset, &Pip3, &Pip2, &side, &spindle});
    hide({&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture7, &Picture8,
          &Picture9, &leftside, &rightside, &water, &Picture10, &Picture11, &Picture12,
          &Picture13, &Picture14, &Picture15, &Picture16, &Picture17, &Picture18, &Picture19,
          &Picture20, Picture21[0], Picture21[1], Picture21[2], Picture21[3], &Picture22,
          &Picture23, &Picture24, &Picture25, &Picture26, &Picture27, &Picture28, &Picture29,
          &Picture30});
    Command1.Visible = false;
    Command2.Visible = false;
    Command3.Visible = true;
    Command4.Visible = false;
    hide({&Text1, &Text2, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9});
    hide({&valves, &camfollower, &fluid, &pumpbody, &spring});
    follower.Visible = false;
    Form_Load();
    // Comes after Form_Load() so that these three end up hidden whatever it does to them.
    hide({&Instructions1, &Instructions2, &Label1});
}

}  // namespace velm
