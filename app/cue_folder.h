// Where this build's sound cues are.
#pragma once

#include <QString>

namespace velm {

// Beside the program in the build tree, or in the install's data folder.
QString cueFolder();

}  // namespace velm
