// The window and its 67 parts as they are made when the program starts:
// one row a part, front to back, so that a row's place is its stacking place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velm {

enum class Kind { PictureBox, TextBox, CommandButton, Label };

// none; 3-D (sunken, 2 px); flat (1 px line in the window-frame colour);
// the push button's own; single (a line around a label).
enum class Frame { None, ThreeD, Flat, Button, Single };

// The picture boxes' appearance; it sets their default colours.
enum class Look { ThreeD, Flat };

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A system colour, of the desktop's scheme or of the standard one, or a
// fixed colour.
struct Colour {
    enum class System { WindowBackground, WindowText, WindowFrame, ButtonFace, ButtonText, None };
    enum class Scheme { Desktop, Standard };
    System system = System::None;
    Rgb rgb{0, 0, 0};
    Scheme scheme = Scheme::Desktop;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

struct Font {
    std::string_view family;  // empty: the window's font
    int points = 0;
    bool bold = false;
};

// The row's settings, combined with |.
enum Setting : unsigned {
    NoSettings = 0,
    AutoSize = 1,   // made at the size of its picture plus frame
    MultiLine = 2,  // breaks at each CR LF and wraps at blanks
    Locked = 4,     // takes the focus and lets text be selected; ignores typing
    Centred = 8,
};

// A part's design: the values it is made with when the window is made.
struct PartDesign {
    std::string_view name;
    int index;                   // element of an indexed part, or -1
    Kind kind;
    std::string_view container;  // empty: the window's client area
    float left, top, width, height;
    bool shown;                  // Visible when the window is made
    int tab;
    Frame frame;
    Look look;
    std::optional<Rgb> back;     // where the row gives one, else the kind's
    std::optional<Rgb> fore;
    Font font;
    unsigned settings;           // Setting flags
    bool has(unsigned setting) const { return (settings & setting) != 0; }
    std::string_view picture;    // file in assets/, or empty
    std::string_view text;       // caption or text, or empty
};

inline constexpr int kPartCount = 67;

// Rows in stacking order: row 0 is frontmost.
const std::array<PartDesign, kPartCount>& partTable();

// The row of a part by name (and index, for the indexed part); throws
// std::out_of_range for a name that is not in the table.
int partRow(std::string_view name, int index = -1);

// The colours a part is drawn in: the row's own, else its kind's and look's.
// The kind's are the desktop's where the row gives neither colour, and the
// standard scheme's where it gives the other: a colour a row gives always
// stands with the partner it was designed with.
Colour backColour(const PartDesign& part);
Colour foreColour(const PartDesign& part);

// The window's own design.
struct WindowDesign {
    std::string_view caption;
    int clientWidthTwips, clientHeightTwips;
    int screenLeftTwips, screenTopTwips;  // the client area's top left corner
    Rgb back;
    std::string_view icon;
};
const WindowDesign& windowDesign();

inline constexpr int kTwipsPerPixel = 15;

}  // namespace velm
