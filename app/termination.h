// What the program does when it is told to end: by the session at logout, by
// kill, or by Ctrl+C or Ctrl+\ in the terminal it was started from.
#pragma once

namespace velm {

// SIGTERM, SIGINT, SIGHUP and SIGQUIT end the program cleanly with status 0,
// leaving nothing behind. Call first thing, before anything is made that an
// ending must clear away: until the event loop runs, the program ends at
// once.
void endCleanlyWhenTerminated();

// From now on they end the event loop as closing the window does, so that
// the program ends through the end of main. A turn under way is finished
// first, as every click's handler is. Call once the application exists,
// right before its event loop runs.
void quitEventLoopWhenTerminated();

}  // namespace velm
