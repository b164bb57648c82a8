#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: 16-bit samples, interleaved when stereo. A clip is shared by the cache that
// loaded it and by every source playing it, so a clip dropped by its cache keeps playing until
// its last source lets go.
class AudioClip {
public:
    // Reads a 16-bit PCM WAV file (mono or stereo); null when the bytes are not one.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::uint8_t* bytes, std::size_t size);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<std::int16_t> samples);
    ~AudioClip();

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    // One sample of one channel at a frame; a mono clip answers for either channel.
    std::int16_t At(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) + (channels_ == 1 ? 0 : channel)];
    }

    // The back end's copy in its own output format, made when the clip first plays there.
    std::shared_ptr<void>& BackendData() const { return backendData_; }

private:
    AudioClip() = default;
    std::string name_;
    int sampleRate_ = 44100;
    int channels_ = 1;
    std::vector<std::int16_t> samples_;
    mutable std::shared_ptr<void> backendData_;
};

// Writes 16-bit PCM WAV bytes.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

}  // namespace engine
