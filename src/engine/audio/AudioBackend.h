#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AudioClip;

// What plays the mixed sound: SDL2_mixer on a device, or the null back end that only keeps time.
// Channels are numbered from 0 and grown on demand; each plays one clip at a time and holds it
// while it plays. Main thread, except the tap, which a device calls from its own thread.
class AudioBackend {
public:
    // Every mixed block, as interleaved stereo 16-bit frames at OutputRate().
    using Tap = std::function<void(const std::int16_t* frames, std::size_t frameCount)>;

    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual int OutputRate() const = 0;

    virtual int ChannelCount() const = 0;
    virtual void EnsureChannels(int count) = 0;
    virtual void Start(int channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // Seconds into the clip that the channel is playing; 0 when idle.
    virtual double Position(int channel) const = 0;
    // The listener's volume, over every channel.
    virtual void SetMasterVolume(float volume) = 0;

    // The frame clock: the null back end moves its play positions by it; a device keeps its own.
    virtual void Advance(double seconds) {}
    virtual void SetTap(Tap tap) = 0;
};

std::unique_ptr<AudioBackend> CreateNullAudioBackend(int outputRate = 44100);
// Opens the sound device through SDL2_mixer; null when there is none.
std::unique_ptr<AudioBackend> CreateMixerAudioBackend();

}  // namespace engine
