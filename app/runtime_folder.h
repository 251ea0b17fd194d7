// The per-user runtime folder that a desktop session names in
// XDG_RUNTIME_DIR.
#pragma once

namespace velm {

// Outside a desktop session the variable is unset; Qt then warns on the
// terminal and the sound library keeps its runtime files under the home
// folder. A private folder in the temporary folder (TMPDIR, else /tmp),
// made as Qt itself would make it, takes the session's place; when that
// name is taken by something we may not trust, a fresh folder of the
// program's own does, removed with all in it when the program ends.
// A TMPDIR that is not the full path of a folder is taken as unset, by the
// program and the libraries alike: a relative one would put their files
// wherever the program was started, one that does not exist would leave Qt
// with the filesystem's root.
void provideRuntimeFolder();

// Removes the program's own runtime folder, if it made one: for the ways
// out of the program that skip the end of main and exit's clean-up. Safe
// in a signal handler: it makes only system calls, on a path made ready
// before the folder was.
void removeOwnRuntimeFolder();

}  // namespace velm
