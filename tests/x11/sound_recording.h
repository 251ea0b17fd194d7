#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "child_process.h"
#include "pulse_server.h"
#include "temp_folder.h"

namespace velm::x11 {

using Samples = std::vector<std::int16_t>;

// Records the server's null sink from its monitor, mono at the sink's rate,
// from the moment this is made until it goes away. The sink plays on in
// silence between sounds, so a sample's place in the recording tells when
// it was heard.
class SoundRecording {
public:
    SoundRecording(const std::string& parec, const PulseServer& server);
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    // Everything heard so far.
    Samples samples() const;
    // How many samples have been recorded so far: a mark of this moment.
    std::size_t length() const;

private:
    TempFolder folder_;
    std::filesystem::path file_;
    std::unique_ptr<ChildProcess> recorder_;
};

// Seconds as a number of samples at the sink's rate.
constexpr std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * PulseServer::kRate); }

}  // namespace velm::x11
