// What the program does when its display goes away under it.
#pragma once

namespace velm {

// Qt's X11 platform answers a broken connection to the X server with a
// warning and exit(1). exit() tears the libraries down while the sound
// thread may still be playing a cue through them, and that thread then
// crashes. Instead the program says in one line that the display is lost
// and ends at once with status 1. Call once the QApplication exists.
void endPlainlyWhenDisplayLost();

}  // namespace velm
