/*
 * Choosing a cue and playing it are separate steps, so Command1_Click can select before a turn and
 * play after it, or not at all if the beaker fills.
 */
#include "form1.h"

namespace velm {

std::string_view cuePath(Cue cue) {
    switch (cue) {
        case Cue::Click: return "c:/program files/velm/click.wav";
        case Cue::Spring: return "c:/program files/velm/spring.wav";
        case Cue::Rotate: return "c:/program files/velm/rotate.wav";
    }
    return "";
}

void Form1::selectCue(Cue cue) {
    soundfile = std::string(cuePath(cue));
    soundflags = SND_ASYNC;
}

// Plays whatever selectCue() stored last.
void Form1::playSelectedCue() {
    // The routine's result tells nothing the lesson acts on.
    static_cast<void>(sound_.sndPlaySoundA(soundfile, static_cast<std::uint16_t>(soundflags)));
}

void Form1::soundCue(Cue cue) {
    selectCue(cue);
    playSelectedCue();
}

}  // namespace velm
