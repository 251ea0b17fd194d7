// Makes the lesson's three sound cues as 16-bit PCM WAV files: a short
// click, a spring's twang and the whirr of the turning cam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

// Each cue is a formula over time that render samples at kRate into doubles, nominally from -1 to
// 1. main passes the finished vectors one by one to writeWav, which puts a 44-byte header before
// the samples. The formulas may carry state such as phase or noise from sample to sample, so they
// rely on render's calling them once per sample in rising time order.
constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A small fixed-seed noise source, so that every build makes the same files.
class Noise {
public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random in such a generator; the 24 left map to -1 up to
        // but not including 1.
        return (state_ >> 8) / double(1u << 24) * 2 - 1;
    }

private:
    std::uint32_t state_ = 20261221u;
};

std::vector<double> render(double seconds, const std::function<double(double)>& wave) {
    // The cast rounds down: 0.035 s gives 771.75, so 771 samples.
    std::vector<double> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = wave(double(i) / kRate);
    return out;
}

std::vector<double> click() {
    Noise noise;
    return render(0.035, [&](double t) {
        const double body = std::sin(kTwoPi * 1800 * t) * std::exp(-t * 220);
        return 0.8 * (0.6 * body + 0.4 * noise.next() * std::exp(-t * 400));
    });
}

// A plucked steel spring: a falling pitch with a wobble, fading out.
std::vector<double> spring() {
    double phase = 0;
    return render(0.7, [&](double t) {
        const double pitch = 260 + 520 * std::exp(-t * 9) + 18 * std::sin(kTwoPi * 23 * t);
        // Summing the phase step by step keeps the wave continuous while the pitch changes.
        phase += kTwoPi * pitch / kRate;
        const double tone = std::sin(phase) + 0.35 * std::sin(2.01 * phase) + 0.15 * std::sin(3.03 * phase);
        // The last factor ramps up over the first 2.5 ms, so the sound starts from zero without a
        // jump.
        return 0.45 * tone * std::exp(-t * 5.5) * std::min(1.0, t * 400);
    });
}

// A small motor spinning up, running and slowing down.
std::vector<double> rotate() {
    Noise noise;
    double phase = 0, hiss = 0;
    const double length = 1.6;
    return render(length, [&](double t) {
        // Rises over 0.125 s, holds at 1 and falls over the last 0.2 s.
        const double envelope = std::min({1.0, t * 8, (length - t) * 5});
        const double speed = 70 + 50 * std::min(1.0, t * 3);
        phase += kTwoPi * speed / kRate;
        // A running average that dulls the noise; the weights add up to 1, so hiss stays within -1
        // and 1.
        hiss = 0.92 * hiss + 0.08 * noise.next();
        const double hum = std::sin(phase) * 0.5 + std::sin(2 * phase) * 0.3 + std::sin(5 * phase) * 0.12;
        const double flutter = 0.75 + 0.25 * std::sin(kTwoPi * speed / 4 * t);
        return 0.5 * envelope * (hum * flutter + 1.8 * hiss);
    });
}

// Writes the lowest byte first, as WAV needs, whatever the machine's own byte order.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& file, const std::vector<double>& sound) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 36 header bytes plus the data, so 1578 for the click's
    // 1542.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double s : sound) {
        // Clamping comes first, since a louder sum would not fit in 16 bits.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velm-cuegen OUTPUT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Stops at the first cue that fails, leaving the later ones unmade.
    const bool ok = writeWav(folder / "click.wav", click()) && writeWav(folder / "spring.wav", spring()) &&
                    writeWav(folder / "rotate.wav", rotate());
    if (!ok) std::cerr << "velm-cuegen: cannot write the cues into " << folder << "\n";
    return ok ? 0 : 1;
}
