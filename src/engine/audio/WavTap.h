#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

namespace engine {

// Records what the mixer puts out, for tests and for checking sounds by ear: attach it, play,
// detach it, then write a stereo 16-bit WAV file.
class WavTap {
public:
    WavTap() = default;
    ~WavTap();
    WavTap(const WavTap&) = delete;
    WavTap& operator=(const WavTap&) = delete;

    // Starts recording the running back end's mix.
    void Attach();
    void Detach();

    // The recorded interleaved stereo samples.
    std::vector<std::int16_t> Samples() const;
    int SampleRate() const { return rate_; }
    bool Write(const std::filesystem::path& file) const;

private:
    mutable std::mutex mutex_;  // a device calls the tap from its own thread
    std::vector<std::int16_t> samples_;
    int rate_ = 44100;
    bool attached_ = false;
};

}  // namespace engine
