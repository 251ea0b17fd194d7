// What the program makes of the window toolkit's messages.
#pragma once

#include <string>

namespace velm {

// Call before the QApplication is made, naming the platform it opens on.
//
// Qt's X11 platform answers a broken connection to the X server with a
// warning and exit(1). exit() tears the libraries down while the sound
// thread may still be playing a cue through them, and that thread then
// crashes. Xlib, which the platform opens the display through, does the same
// with lines of its own when the connection breaks while it opens, before
// the platform's report is in place. Instead the program says in one line
// that the display is lost and ends at once with status 1.
//
// Until the window is first on the screen, Qt's messages are held back: a
// display that goes away meanwhile may draw warnings first. A platform that
// cannot start gives Qt's fatal message, often after a few warnings, and Qt
// aborts; instead the program says in one line what failed and ends with
// status 1.
void endPlainlyOnToolkitFailure(const std::string& platform);

// The window is on the screen: the messages held back go out as Qt would
// have put them, and those to come go out at once.
void passOnToolkitMessages();

}  // namespace velm
