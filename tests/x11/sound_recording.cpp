/*
 * Runs a recorder program as a child process that writes raw 16-bit mono samples to a file in a
 * temporary folder, and reads that file back on request. The constructor returns only once the
 * file holds a sample. A length taken later is therefore an index into what a later call of
 * samples returns.
 */
#include "sound_recording.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace velm::x11 {

SoundRecording::SoundRecording(const std::string& parec, const PulseServer& server)
    : folder_("recording"), file_(folder_.path() / "monitor.raw") {
    // A short latency, so that what is played reaches the file at once.
    recorder_ = std::make_unique<ChildProcess>(ChildSpec{
        .program = parec,
        .args = {"--device=" + std::string(PulseServer::kMonitor), "--format=s16le",
                 "--rate=" + std::to_string(PulseServer::kRate), "--channels=1", "--raw", "--latency-msec=20"},
        .environment = soundClientEnvironment(server.address(), server.home()),
        .workingFolder = folder_.path(),
        .stderrPath = (folder_.path() / "parec.log").string(),
        .stdoutPath = file_.string(),
        .endWithTest = true});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A recorder that ends early or stays silent for 20 seconds becomes an exception, not an
    // endless wait.
    while (length() == 0) {
        if (recorder_->poll() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("parec recorded nothing from " + std::string(PulseServer::kMonitor));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SoundRecording::~SoundRecording() { recorder_->stop(); }

Samples SoundRecording::samples() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Half a sample at the end is dropped: 5 bytes give 2 samples.
    Samples samples(bytes.size() / 2);
    // Low byte first: 0x34, 0x12 give 0x1234. The unsigned casts keep a low byte of 0x80 or more
    // from spreading its sign over the high one.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

std::size_t SoundRecording::length() const {
    // No file yet counts as length 0, which the constructor's wait relies on.
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file_, missing);
    return missing ? 0 : static_cast<std::size_t>(bytes / 2);
}

}  // namespace velm::x11
