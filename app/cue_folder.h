// Where the program's sound cues are.
#pragma once

#include <QString>

namespace velm {

// The cue folder of this program, as cueFolderFor gives it.
QString cueFolder();

// For a program in programFolder: the cues beside it when it is the one in
// the build tree; otherwise, installed, the install's data folder, wherever
// the prefix, and never a cues folder that happens to lie beside it.
QString cueFolderFor(const QString& programFolder);

}  // namespace velm
