// What the program does when it is told to end: by the session at logout, by
// kill, or by Ctrl+C in the terminal it was started from.
#pragma once

namespace velm {

// SIGTERM, SIGINT and SIGHUP end the event loop as closing the window does,
// so that the program ends through the end of main and leaves nothing
// behind. A turn under way is finished first, as every click's handler is.
// Call once the application exists.
void endCleanlyWhenTerminated();

}  // namespace velm
