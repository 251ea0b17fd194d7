// Plays the lesson's sound cues on a thread of its own, so that a cue plays
// on while a handler runs a turn without returning to the event loop.
#pragma once

#include <QString>
#include <QThread>

#include "sound.h"

namespace velm {

class CuePlayer;

class QtSound final : public SoundRoutine {
public:
    // The fixed cue folder is read from cueFolder instead.
    explicit QtSound(QString cueFolder);
    ~QtSound();
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Returns at once; a missing or unreadable file, or no audio device,
    // gives silence.
    int sndPlaySoundA(const std::string& path, std::uint32_t flags) override;

private:
    QString cueFolder_;
    QThread thread_;
    CuePlayer* player_;
};

// Audio back ends report a missing sound server over and over; silence is
// the lesson's answer to that, so their messages are kept quiet.
void silenceAudioWarnings();

}  // namespace velm
