// How the program ends once the lesson's window has been open.
#pragma once

namespace velm {

// Ends the program with the status at once, with only the runtime folder of
// its own removed: the audio library's global objects are not torn down at
// exit, since their tear-down races with the library's own threads and can
// crash a program that has nothing left to do. The program keeps nothing,
// so nothing is lost. Under the leak checker, the leak check is made first.
[[noreturn]] void endProgram(int status);

}  // namespace velm
