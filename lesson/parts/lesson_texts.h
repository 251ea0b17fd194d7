// The lesson's long texts, exactly as the text boxes hold them: every line
// ends with CR LF, the last included.
#pragma once

#include <string_view>

namespace velm::texts {

// Adjacent literals join into one string, so the source's line ends add no break: the only breaks
// are after "consists" and at the end.
inline constexpr std::string_view Instructions1 =
    "A cam consists\r\n"
    "of a central rotating spindle onto which an eccentric shape is placed.  When the spindle is "
    "rotated the eccentric rises and falls depending on how far off centre the eccentric reaches. "
    "\r\n";

// One unbroken paragraph; side_Click shows the part of this name as it hides Instructions1.
inline constexpr std::string_view Instructions2 =
    "The marks on the cam and the spindle are placed there to help you see the rotation and in "
    "real life cams are often marked in this way to show their position.\r\n";

// Eight lines broken by hand. camfollower_Click shows the part of this name in place of Text9.
inline constexpr std::string_view Text4 =
    "A cam follower is a \r\n"
    "device which the cam \r\n"
    "pushes out of the way \r\n"
    "as it rotates.   In this \r\n"
    "way we are changing \r\n"
    "from rotational motion \r\n"
    "to longtitudinal motion. This is one of the \r\n"
    "main uses of cams.\r\n";

// The button it speaks of is spring, which reset_Click makes visible together with the part of
// this name.
inline constexpr std::string_view Text5 =
    "Naturally once pushed \r\n"
    "out of the way the cam \r\n"
    "folllower will stay where \r\n"
    "it is unless some \r\n"
    "mechanism pushes it \r\n"
    "back again.   This is \r\n"
    "where we can make \r\n"
    "good use of a return \r\n"
    "spring. Click on the \r\n"
    "button to see this.\r\n";

// Each line but the last keeps a space before its CR LF, so those spaces count in the length.
inline constexpr std::string_view Text6 =
    "This pump is similar to the \r\n"
    "oil pumps used to lubricate \r\n"
    "machines.  It uses a cam \r\n"
    "to operate a piston shaped \r\n"
    "cam follower.  A return \r\n"
    "sping pushes the piston \r\n"
    "back and the body keeps \r\n"
    "everything sliding smoothly.\r\n";

// The only CR LF is the closing one, so any other line break on screen comes from wrapping.
inline constexpr std::string_view Text7 =
    "No pump will work properly unless valves are added to stop the fluid from being pumped "
    "backwards.  We can add valves and a container to catch the oil by clicking on the button "
    "below.\r\n";

inline constexpr std::string_view Text8 =
    "Finally no pump will work for long unless the cam and piston are lubricated. So we put oil "
    "in the bottom of the pump and this gets splashed around.\r\n";

}  // namespace velm::texts
