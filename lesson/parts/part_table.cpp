/*
 * Holds the starting design of the window and its parts as constant data, finds a part's row by
 * name, and works out the colours a row is drawn in. The table is fixed at compile time and
 * nothing here changes it, so the references handed out stay valid for as long as the program
 * runs. Both colour functions take the same path: kind and look choose a pair of system colours,
 * then the row's own colours decide whether one of them is replaced and which scheme the remaining
 * one follows.
 */
#include "part_table.h"

#include <stdexcept>
#include <string>

#include "lesson_texts.h"

namespace velm {
namespace {

// These short names keep each table row on one line. A row is matched to PartDesign by position
// alone, so its values must stay in the order the members are declared; two neighbouring numbers
// exchanged, such as Left and Top, would still compile.
constexpr Kind PB = Kind::PictureBox, TB = Kind::TextBox, CB = Kind::CommandButton,
               LB = Kind::Label;
// A flat frame and a flat look are separate choices. Pip2 and Pip3 have both, a line around them
// and the flat colours, while follower has the flat look with no frame at all.
constexpr Frame none = Frame::None, threeD = Frame::ThreeD, flat = Frame::Flat,
                button = Frame::Button, single = Frame::Single;
// For colours, the look counts only with picture boxes. Rows of the other kinds all carry L3, and
// changing it there would not alter what backColour and foreColour return.
constexpr Look L3 = Look::ThreeD, LF = Look::Flat;
// Leaving a colour out differs from writing the usual colour into the row: a colour left out can
// follow the desktop's scheme, but it does so only when the row leaves out both.
constexpr std::optional<Rgb> kind = std::nullopt;  // the kind's own colour
// The 0 points here is not a size to draw at; it goes with the empty family, which stands for the
// window's own font.
constexpr Font windowFont{};
constexpr Font sans18{"MS Sans Serif", 18, false};
constexpr Font sans15{"MS Sans Serif", 15, false};
constexpr Font sans12bold{"MS Sans Serif", 12, true};
constexpr Font snap36{"Snap ITC", 36, false};
// These give only the state at the start. The handlers later write Visible on the parts
// themselves, so the table keeps telling how the window began, not how it looks now.
constexpr bool shown = true, hidden = false;
// A part that sits inside another gives that part's name in this column, spelt as in its own row:
// Text1 is in Picture1, and Picture18 and Picture19 are in Picture3.
constexpr std::string_view window = "";
// Shared by the valves button and the Text3 banner, so a change here recolours both.
constexpr Rgb yellow{255, 255, 0};

// name, index, kind, in, Left, Top, Width, Height, at start, tab, frame, look,
// back, text colour, font, settings, picture, text
constexpr std::array<PartDesign, kPartCount> kTable{{
    {"Command5", -1, CB, window, 10200, 120, 1575, 495, shown, 66, button, L3, kind, kind, windowFont, NoSettings, "", "      Restart     Demonstration"},
    {"Text9", -1, TB, window, 480, 4800, 2055, 495, hidden, 65, none, L3, kind, kind, sans18, Locked, "", "Front View"},
    {"Command4", -1, CB, window, 240, 4920, 1335, 495, hidden, 64, button, L3, kind, kind, windowFont, NoSettings, "", "Add sump oil"},
    {"Text8", -1, TB, window, 240, 2400, 2415, 2535, hidden, 63, none, L3, kind, Rgb{64, 64, 64}, sans12bold, MultiLine | Locked, "", texts::Text8},
    {"Command2", -1, CB, window, 6960, 840, 1215, 375, hidden, 35, button, L3, kind, kind, windowFont, NoSettings, "", "Empty beaker "},
    {"reset", -1, CB, window, 10320, 3840, 1455, 375, hidden, 53, button, L3, kind, kind, windowFont, NoSettings, "", "Reset follower"},
    {"Command1", -1, CB, window, 6960, 1440, 1215, 375, hidden, 0, button, L3, kind, kind, windowFont, NoSettings, "", "Pump oil "},
    {"valves", -1, CB, window, 10320, 4200, 1455, 495, hidden, 62, button, L3, yellow, kind, windowFont, NoSettings, "", "    Add non return            valves"},
    {"Text7", -1, TB, window, 6960, 1680, 3375, 2535, hidden, 61, none, L3, kind, Rgb{255, 0, 0}, sans12bold, MultiLine | Locked, "", texts::Text7},
    {"fluid", -1, CB, window, 10320, 3360, 1455, 495, hidden, 60, button, L3, kind, kind, windowFont, NoSettings, "", "Add oil to be pumped"},
    {"Text6", -1, TB, window, 6960, 1680, 3375, 2535, hidden, 59, none, L3, kind, Rgb{64, 64, 0}, sans12bold, MultiLine | Locked, "", texts::Text6},
    {"pumpbody", -1, CB, window, 10320, 5040, 1455, 375, hidden, 58, button, L3, kind, kind, windowFont, NoSettings, "", "Add pump body"},
    {"follower", -1, PB, window, 3600, 720, 2400, 1935, hidden, 3, none, LF, kind, kind, windowFont, AutoSize, "follower.bmp", ""},
    {"Picture30", -1, PB, window, 4080, 120, 1230, 1500, hidden, 57, none, LF, kind, kind, windowFont, AutoSize, "Picture30.bmp", ""},
    {"Picture29", -1, PB, window, 4080, 120, 1230, 2055, hidden, 56, none, LF, kind, kind, windowFont, AutoSize, "Picture29.bmp", ""},
    {"Text5", -1, TB, window, 6960, 600, 3015, 3975, hidden, 55, none, L3, kind, Rgb{64, 64, 0}, sans15, MultiLine | Locked, "", texts::Text5},
    {"spring", -1, CB, window, 3480, 0, 2415, 375, hidden, 54, button, L3, kind, kind, windowFont, NoSettings, "", "Click to add a return spring"},
    {"Text4", -1, TB, window, 6960, 600, 3015, 3975, hidden, 52, none, L3, kind, Rgb{0, 0, 255}, sans15, MultiLine | Locked, "", texts::Text4},
    {"camfollower", -1, CB, window, 10320, 5040, 1455, 375, hidden, 51, button, L3, kind, kind, windowFont, NoSettings, "", "View cam follower"},
    {"Text3", -1, TB, window, 0, 5460, 12015, 1080, shown, 50, threeD, L3, yellow, kind, snap36, Locked, "", " Mechanisms how cams work"},
    {"Instructions2", -1, TB, window, 6960, 600, 3015, 3975, hidden, 49, none, L3, kind, Rgb{192, 0, 0}, sans15, MultiLine, "", texts::Instructions2},
    {"Pip2", -1, PB, window, 1800, 3600, 735, 60, hidden, 46, flat, LF, Rgb{255, 0, 0}, kind, windowFont, NoSettings, "", ""},
    {"Picture28", -1, PB, window, 1800, 2880, 735, 1635, hidden, 45, none, L3, kind, kind, windowFont, AutoSize, "Picture28.bmp", ""},
    {"side", -1, CB, window, 10320, 5040, 1455, 375, hidden, 44, button, L3, kind, kind, windowFont, NoSettings, "", "Front View"},
    {"Instructions1", -1, TB, window, 6960, 600, 3015, 3975, hidden, 43, none, L3, kind, kind, sans15, MultiLine, "", texts::Instructions1},
    {"Command3", -1, CB, window, 10320, 4680, 1455, 375, shown, 42, button, L3, kind, kind, windowFont, NoSettings, "", "Rotate the cam"},
    {"Picture25", -1, PB, window, 5760, 120, 780, 540, hidden, 39, none, LF, kind, kind, windowFont, AutoSize, "Picture25.bmp", ""},
    {"Picture26", -1, PB, window, 5760, 120, 780, 540, hidden, 40, none, LF, kind, kind, windowFont, AutoSize, "Picture26.bmp", ""},
    {"Picture23", -1, PB, window, 2830, 120, 780, 540, hidden, 37, none, LF, kind, kind, windowFont, AutoSize, "Picture23.bmp", ""},
    {"Picture24", -1, PB, window, 2830, 120, 780, 540, hidden, 38, none, LF, kind, kind, windowFont, AutoSize, "Picture24.bmp", ""},
    {"Picture21", 3, PB, window, 8640, 4680, 135, 615, hidden, 34, none, LF, kind, kind, windowFont, NoSettings, "Picture21.bmp", ""},
    {"Picture21", 2, PB, window, 8640, 3600, 135, 735, hidden, 33, none, LF, kind, kind, windowFont, NoSettings, "Picture21.bmp", ""},
    {"Picture21", 1, PB, window, 8640, 2880, 135, 495, hidden, 32, none, LF, kind, kind, windowFont, NoSettings, "Picture21.bmp", ""},
    {"Picture21", 0, PB, window, 8640, 2160, 135, 615, hidden, 31, none, LF, kind, kind, windowFont, NoSettings, "Picture21.bmp", ""},
    {"water", -1, PB, window, 7245, 5380, 2250, 2805, hidden, 27, none, L3, kind, kind, windowFont, NoSettings, "water.bmp", ""},
    {"Picture17", -1, PB, window, 7200, 2880, 2430, 2565, hidden, 26, none, L3, kind, kind, windowFont, AutoSize, "Picture17.bmp", ""},
    {"Picture13", -1, PB, window, 8760, 0, 345, 2055, hidden, 22, none, LF, kind, kind, windowFont, NoSettings, "Picture4.bmp", ""},
    {"Picture12", -1, PB, window, 8280, 360, 345, 1695, hidden, 21, none, LF, kind, kind, windowFont, NoSettings, "Picture4.bmp", ""},
    {"Picture11", -1, PB, window, 6240, 360, 2055, 210, hidden, 20, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture10", -1, PB, window, 5760, 0, 3135, 210, hidden, 19, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture9", -1, PB, window, -480, 360, 3855, 210, hidden, 18, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture8", -1, PB, window, 0, 0, 3855, 210, hidden, 17, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture6", -1, PB, window, 2760, 5280, 3845, 255, hidden, 14, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture5", -1, PB, window, 6130, 3000, 465, 2340, hidden, 13, none, LF, kind, kind, windowFont, AutoSize, "Picture4.bmp", ""},
    {"Picture4", -1, PB, window, 2760, 3000, 465, 2340, hidden, 12, none, LF, kind, kind, windowFont, AutoSize, "Picture4.bmp", ""},
    {"rightside", -1, PB, window, 6120, 360, 720, 2685, hidden, 11, none, L3, kind, kind, windowFont, NoSettings, "leftside.bmp", ""},
    {"leftside", -1, PB, window, 3000, 360, 720, 2685, hidden, 10, none, L3, kind, kind, windowFont, NoSettings, "leftside.bmp", ""},
    {"pip", -1, PB, window, 5640, 3720, 105, 105, shown, 8, none, LF, kind, kind, windowFont, AutoSize, "pip.bmp", ""},
    {"Text2", -1, TB, window, 2160, 1440, 495, 375, hidden, 7, threeD, L3, kind, kind, windowFont, Locked, "", "100"},
    {"Picture2", -1, PB, window, 2160, 1800, 540, 540, hidden, 5, threeD, L3, kind, kind, windowFont, AutoSize, "Picture2.ico", ""},
    {"Picture1", -1, PB, window, 2160, 960, 540, 540, hidden, 4, threeD, L3, kind, kind, windowFont, AutoSize, "Picture1.ico", ""},
    {"Text1", -1, TB, "Picture1", 0, 480, 495, 285, shown, 6, threeD, L3, kind, kind, windowFont, Locked, "", "Text1"},
    {"Picture14", -1, PB, window, 0, 120, 2895, 375, hidden, 23, none, L3, kind, kind, windowFont, NoSettings, "Picture14.bmp", ""},
    {"Picture15", -1, PB, window, 6000, 120, 2895, 375, hidden, 24, none, L3, kind, kind, windowFont, NoSettings, "Picture14.bmp", ""},
    {"Picture16", -1, PB, window, 8520, 480, 375, 1695, hidden, 25, none, LF, kind, kind, windowFont, NoSettings, "Picture16.bmp", ""},
    {"Picture22", -1, PB, window, 4080, 120, 1230, 1500, hidden, 36, none, LF, kind, kind, windowFont, AutoSize, "Picture22.bmp", ""},
    {"Picture20", -1, PB, window, 4080, 120, 1230, 2055, hidden, 30, none, LF, kind, kind, windowFont, AutoSize, "Picture20.bmp", ""},
    {"Picture7", -1, PB, window, 2880, 120, 3495, 2055, hidden, 16, none, L3, kind, kind, windowFont, NoSettings, "Picture7.bmp", ""},
    {"cam2", -1, PB, window, 4440, 3480, 480, 465, shown, 2, none, L3, kind, kind, windowFont, AutoSize, "cam2.bmp", ""},
    {"Picture27", -1, PB, window, 2880, 4320, 3615, 1095, hidden, 41, threeD, L3, kind, kind, windowFont, NoSettings, "Picture27.bmp", ""},
    {"cam1", -1, PB, window, 4200, 2880, 1710, 1635, shown, 1, none, L3, kind, kind, windowFont, AutoSize, "cam1.bmp", ""},
    {"Pip3", -1, PB, window, 1080, 3720, 2175, 60, hidden, 47, flat, LF, Rgb{192, 192, 0}, kind, windowFont, NoSettings, "", ""},
    {"spindle", -1, PB, window, 1080, 3480, 2175, 495, hidden, 48, none, L3, kind, kind, windowFont, NoSettings, "spindle.bmp", ""},
    {"Picture3", -1, PB, window, 2640, 0, 3855, 210, hidden, 15, none, LF, kind, kind, windowFont, NoSettings, "Picture3.bmp", ""},
    {"Picture19", -1, PB, "Picture3", 3480, 240, 975, 135, hidden, 29, threeD, L3, kind, kind, windowFont, NoSettings, "", ""},
    {"Picture18", -1, PB, "Picture3", 1800, 240, 615, 15, hidden, 28, threeD, L3, kind, kind, windowFont, NoSettings, "", ""},
    {"Label1", -1, LB, window, 1200, 960, 855, 1335, hidden, 9, single, L3, Rgb{0, 255, 0}, kind, windowFont, Centred, "", "Alter the throw of the cam by clicking on the arrows"},
}};

// Measured in twips, 15 to a pixel: the client area is 11820 / 15 = 788 pixels wide and 6525 / 15
// = 435 high, and its corner is at 165 / 15 = 11 across and 285 / 15 = 19 down.
constexpr WindowDesign kWindow{"Mechanisms - how cams work", 11820, 6525, 165, 285, {255, 255, 255}, "Form1.ico"};

// The kind's colours: back and text.
struct KindColours {
    // The order matters, since kindColours fills the pair by position.
    Colour::System back, fore;
};

// A text box takes the window colours whatever its look, a picture box only when it is flat. So
// the flat follower stands on the window background and the 3-D cam1 on the button face, as do the
// buttons and Label1.
KindColours kindColours(const PartDesign& part) {
    const bool windowColours =
        part.kind == Kind::TextBox || (part.kind == Kind::PictureBox && part.look == Look::Flat);
    if (windowColours) return {Colour::System::WindowBackground, Colour::System::WindowText};
    return {Colour::System::ButtonFace, Colour::System::ButtonText};
}

// A row that gives one colour of the pair was designed with the kind's other
// colour as the standard scheme has it, and keeps that one: no desktop scheme
// puts light text on the banner's yellow or a panel's red text on dark grey.
Colour colourOf(const std::optional<Rgb>& own, const std::optional<Rgb>& partner, Colour::System kinds) {
    // A row's own colour wins whatever its partner is. The scheme is left at its default because
    // operator== compares it too, so two equal fixed colours stay equal.
    if (own) return Colour{Colour::System::None, *own};
    // The black is only a filler, kept constant so that equal system colours compare equal. The
    // valves row gives a yellow back and no text colour, so its text is ButtonText of the standard
    // scheme; Command5 gives neither, so both its colours come from the desktop.
    return Colour{kinds, {0, 0, 0}, partner ? Colour::Scheme::Standard : Colour::Scheme::Desktop};
}

}  // namespace

// Moving a row changes what covers what. The Text3 banner (row 19) comes before water (row 34), so
// at their starting places the banner, from 5460 down, covers all but the top 80 twips of water,
// which starts at 5380.
const std::array<PartDesign, kPartCount>& partTable() { return kTable; }

const WindowDesign& windowDesign() { return kWindow; }

// Name and index must both match, and case counts in the name. The Picture21 rows run backwards:
// index 3 is row 30 and index 0 is row 33. Asked for without an index, Picture21 is not found,
// because the default -1 matches none of its four rows.
int partRow(std::string_view name, int index) {
    // Inserting or removing a row shifts the number of every row after it, so look a row up here
    // rather than writing its number down.
    for (int row = 0; row < kPartCount; ++row)
        if (kTable[row].name == name && kTable[row].index == index) return row;
    // Because a miss throws, a returned row can index the table without a check. The name is made
    // a std::string so that it can be joined to the literal.
    throw std::out_of_range("no part " + std::string(name));
}

// The row's own colour goes first and its partner second. Text7 gives only red text, so its back
// is WindowBackground of the standard scheme.
Colour backColour(const PartDesign& part) { return colourOf(part.back, part.fore, kindColours(part).back); }

// The mirror of backColour: for Text7 this returns the fixed red itself, with System::None.
Colour foreColour(const PartDesign& part) { return colourOf(part.fore, part.back, kindColours(part).fore); }

}  // namespace velm
