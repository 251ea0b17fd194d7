// What a crash leaves behind: nothing of the program's own.
#pragma once

namespace velm {

// A crash removes the program's own runtime folder before it takes its
// course. While Qt connects to the display, a crash right after the display
// went away is Qt's answer to that: the program then ends as a lost display
// does, in one line with status 1. Call before the folder is made.
void removeRuntimeFolderOnCrash();

// Once the folder is gone, crashes take their course at once again.
void stopCleaningUpOnCrash();

}  // namespace velm
