/*
 * Keeps a set of channels whose positions move only when Advance is called. Advance turns elapsed
 * seconds into whole output frames. Without a tap it moves each channel in one step; with a tap,
 * Mix adds the channels frame by frame into stereo 16-bit samples and hands them over. Both paths
 * go through Move, so looping and ending follow the same rules whether or not a tap listens.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Plays without a device: positions move with the frame clock, and when a tap listens the
// channels are mixed as a device would, so tests hear exactly what would have played.
class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(int outputRate) : rate_(outputRate) {}

    const char* Name() const override { return "null"; }
    int OutputRate() const override { return rate_; }
    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    // Grows only, so a smaller count never cuts off a channel that is playing.
    void EnsureChannels(int count) override {
        if (count > ChannelCount()) channels_.resize(static_cast<std::size_t>(count));
    }

    void Start(int channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override {
        if (!Valid(channel)) return;
        Channel& c = channels_[static_cast<std::size_t>(channel)];
        c.clip = std::move(clip);
        c.loop = loop;
        c.volume = volume;
        c.position = 0.0;
        // A null or empty clip resets the channel. A playing channel therefore has a clip with at
        // least one frame, which Position, Move and Mix rely on without checking.
        c.playing = c.clip && c.clip->FrameCount() > 0;
        if (!c.playing) c = Channel{};
    }
    void Stop(int channel) override {
        if (Valid(channel)) channels_[static_cast<std::size_t>(channel)] = Channel{};
    }
    void SetVolume(int channel, float volume) override {
        if (Valid(channel)) channels_[static_cast<std::size_t>(channel)].volume = volume;
    }
    bool IsPlaying(int channel) const override { return Valid(channel) && channels_[static_cast<std::size_t>(channel)].playing; }
    double Position(int channel) const override {
        if (!IsPlaying(channel)) return 0.0;
        const Channel& c = channels_[static_cast<std::size_t>(channel)];
        return c.position / c.clip->SampleRate();
    }
    void SetMasterVolume(float volume) override { master_ = volume; }
    void SetTap(Tap tap) override { tap_ = std::move(tap); }

    void Advance(double seconds) override {
        if (seconds <= 0.0) return;
        // Whole output frames, counted from the start, so rounding never drifts.
        clock_ += seconds;
        // The total is floored, not each step: at 44100 Hz, steps of 0.00001 s are 0.441 frames
        // each, so the first two emit nothing and the third (1.323) emits one. The small addend
        // keeps a product just under a whole number from losing a frame.
        const auto target = static_cast<std::int64_t>(std::floor(clock_ * rate_ + 1e-6));
        const std::int64_t frames = target - emitted_;
        emitted_ = target;
        if (frames <= 0) return;
        if (tap_) {
            Mix(static_cast<std::size_t>(frames));
        } else {
            for (Channel& c : channels_) Move(c, static_cast<double>(frames));
        }
    }

private:
    struct Channel {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool playing = false;
        float volume = 1.0f;
        double position = 0.0;  // in the clip's frames
    };

    bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }

    // Moves a channel on by output frames; a clip that ends lets go of its data.
    void Move(Channel& c, double outputFrames) const {
        if (!c.playing) return;
        const auto length = static_cast<double>(c.clip->FrameCount());
        // A 22050 Hz clip on a 44100 Hz output moves half a frame per output frame.
        c.position += outputFrames * c.clip->SampleRate() / rate_;
        if (c.position < length) return;
        if (c.loop) {
            // The overshoot carries into the next round: 103 in a clip of 100 frames becomes 3.
            c.position = std::fmod(c.position, length);
        } else {
            c = Channel{};
        }
    }

    void Mix(std::size_t frames) {
        mixed_.assign(frames * 2, 0.0f);
        for (Channel& c : channels_) {
            // Move may end the clip in mid-buffer and drop its data, so playing is tested before
            // each frame; the rest stays silent.
            for (std::size_t i = 0; i < frames && c.playing; ++i) {
                const auto at = static_cast<std::size_t>(c.position);
                for (int side = 0; side < 2; ++side) mixed_[i * 2 + side] += static_cast<float>(c.clip->At(at, side)) * c.volume;
                Move(c, 1.0);
            }
        }
        buffer_.resize(frames * 2);
        // Clamping comes after the master volume: 20000 + 20000 at master 0.5 gives 20000, while
        // at 1.0 it is cut to 32767.
        for (std::size_t i = 0; i < mixed_.size(); ++i)
            buffer_[i] = static_cast<std::int16_t>(std::clamp(std::lround(mixed_[i] * master_), -32768L, 32767L));
        // The next Mix overwrites this buffer, so a tap that keeps samples must copy them.
        tap_(buffer_.data(), frames);
    }

    int rate_;
    std::vector<Channel> channels_;
    float master_ = 1.0f;
    double clock_ = 0.0;
    std::int64_t emitted_ = 0;
    Tap tap_;
    std::vector<float> mixed_;
    std::vector<std::int16_t> buffer_;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateNullAudioBackend(int outputRate) {
    return std::make_unique<NullAudioBackend>(outputRate > 0 ? outputRate : 44100);
}

}  // namespace engine
