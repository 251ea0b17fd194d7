// Reads a cue's WAV file for the sound routine: nothing that is not a plain
// file of a cue's size is waited on or read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "wav_file.h"

namespace velm {

// Some twenty seconds of CD-quality sound; the lesson's cues are far shorter.
inline constexpr std::size_t kMaxCueBytes = 4u << 20;

// Nothing for a file that is missing, not a regular file (a folder, a FIFO,
// a device), larger than kMaxCueBytes or not a WAV that parseWav takes.
std::optional<PcmSound> readCueFile(const std::string& path);

}  // namespace velm
