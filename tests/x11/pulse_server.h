#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace velm::x11 {

// A PulseAudio daemon of the test's own that plays into a null sink. Its
// socket, runtime folder and home are in a fresh folder and it takes no
// configuration of the system's or the user's, so no other daemon is
// touched; it is stopped by its pid when this goes away.
class PulseServer {
public:
    explicit PulseServer(const std::string& pulseaudio);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // "unix:<socket>", as PULSE_SERVER names it.
    std::string address() const { return "unix:" + socket_.string(); }
    // A home of the server's side, for its own clients such as the recorder.
    std::filesystem::path home() const { return folder_.path() / "home"; }

    // The sink's format: the cues' own, so that they pass through unchanged.
    static constexpr int kRate = 22050;
    // What the null sink plays, as a listener at its speaker would hear it.
    static constexpr const char* kMonitor = "velm_speaker.monitor";

private:
    TempFolder folder_;
    std::filesystem::path socket_;
    std::unique_ptr<ChildProcess> daemon_;
};

// The environment of a client of the server: ours without any sound server
// or X display of our own, with the given home.
QProcessEnvironment soundClientEnvironment(const std::string& server, const std::filesystem::path& home);

// A PULSE_SERVER that names a socket nobody serves: the sound client finds
// no server and, being told where to look, starts no daemon of its own.
inline constexpr const char* kNoSoundServer = "unix:/nonexistent/velm-no-sound-server";

}  // namespace velm::x11
