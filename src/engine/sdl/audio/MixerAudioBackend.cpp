/*
 * Plays audio clips on numbered SDL_mixer channels. Start converts a clip to 16-bit stereo at the
 * device's rate, stores the result in the clip's backend data for later starts, and plays it;
 * Advance then releases clips whose channels have run out. The clip, volume and start-time vectors
 * share the mixer's channel index. EnsureChannels has to come first, because Start, Stop and
 * SetVolume ignore an index it has not made. An optional tap receives the mixed output on the
 * audio thread.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include "base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The rate asked for; the device may settle on another, which is read back after opening and kept
// in rate_.
constexpr int kRate = 44100;

// A clip converted to the device's format, kept with the clip so it is converted once.
struct MixerChunk {
    // The chunk points into this memory, so it must not be resized once the chunk is made.
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    // Runs before bytes is destroyed, so the chunk goes before the samples it points to.
    ~MixerChunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Plays through SDL2_mixer. Channels hold their clips while they play, so the chunk a channel
// reads stays valid even when every other user has dropped the clip.
class MixerAudioBackend final : public AudioBackend {
public:
    static std::unique_ptr<AudioBackend> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            base::Log::Warningf("audio: {}", SDL_GetError());
            return nullptr;
        }
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            base::Log::Warningf("audio: {}", Mix_GetError());
            // SDL counts subsystem starts, so each failure after the start gives its own back.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        int rate = kRate, channels = 2;
        Uint16 format = AUDIO_S16SYS;
        Mix_QuerySpec(&rate, &format, &channels);
        // ChunkOf converts to this format and PostMix casts to it, so a device in another format
        // is turned down.
        if (format != AUDIO_S16SYS || channels != 2) {
            base::Log::Warning("audio: the device refused 16-bit stereo");
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::unique_ptr<AudioBackend>(new MixerAudioBackend(rate));
    }

    ~MixerAudioBackend() override {
        // The order matters: the tap goes first so the audio thread no longer calls into this
        // object, then the channels halt so none reads samples that clearing the clips may free.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* Name() const override { return "mixer"; }
    int OutputRate() const override { return rate_; }
    int ChannelCount() const override { return static_cast<int>(clips_.size()); }
    void EnsureChannels(int count) override {
        // Channels only grow; allocating fewer would stop those above the new count.
        if (count <= ChannelCount()) return;
        Mix_AllocateChannels(count);
        clips_.resize(static_cast<std::size_t>(count));
        volumes_.resize(static_cast<std::size_t>(count), 1.0f);
    }

    void Start(int channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override {
        if (!Valid(channel)) return;
        // Halted before the old clip is replaced, since dropping its last reference frees the
        // samples being played.
        Mix_HaltChannel(channel);
        Mix_Chunk* chunk = clip ? ChunkOf(*clip) : nullptr;
        // A missing clip, or one that cannot be converted, leaves the channel silent and empty.
        clips_[static_cast<std::size_t>(channel)] = chunk ? std::move(clip) : nullptr;
        if (!chunk) return;
        volumes_[static_cast<std::size_t>(channel)] = volume;
        // Set before playback begins, so the first samples do not sound at the channel's previous
        // volume.
        ApplyVolume(channel);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        // Start times grow here and not in EnsureChannels, hence the size check in Position.
        starts_.resize(clips_.size());
        starts_[static_cast<std::size_t>(channel)] = SDL_GetTicks64();
    }
    void Stop(int channel) override {
        if (!Valid(channel)) return;
        Mix_HaltChannel(channel);
        clips_[static_cast<std::size_t>(channel)].reset();
    }
    void SetVolume(int channel, float volume) override {
        if (!Valid(channel)) return;
        // Kept without the master applied, so SetMasterVolume can work out every channel again.
        volumes_[static_cast<std::size_t>(channel)] = volume;
        ApplyVolume(channel);
    }
    bool IsPlaying(int channel) const override { return Valid(channel) && Mix_Playing(channel) != 0; }
    // Taken from the clock since Start, not from the mixer. A 3 second loop started 7.5 seconds
    // ago gives 1.5.
    double Position(int channel) const override {
        if (!IsPlaying(channel) || channel >= static_cast<int>(starts_.size())) return 0.0;
        const double elapsed = (SDL_GetTicks64() - starts_[static_cast<std::size_t>(channel)]) / 1000.0;
        const double length = clips_[static_cast<std::size_t>(channel)]->Length();
        return length > 0 ? std::fmod(elapsed, length) : 0.0;
    }
    void SetMasterVolume(float volume) override {
        master_ = volume;
        for (int channel = 0; channel < ChannelCount(); ++channel) ApplyVolume(channel);
    }

    void Advance(double) override {
        // A finished channel lets go of its clip here, on the main thread.
        for (int channel = 0; channel < ChannelCount(); ++channel)
            if (clips_[static_cast<std::size_t>(channel)] && !Mix_Playing(channel)) clips_[static_cast<std::size_t>(channel)].reset();
    }

    void SetTap(Tap tap) override {
        // Mix_SetPostMix takes the audio lock, so the old tap is never called after this returns.
        Mix_SetPostMix(nullptr, nullptr);
        // Replaced while no callback is registered, and registered again only once the new tap is
        // in place, because the audio thread may call it at once.
        tap_ = std::move(tap);
        if (tap_) Mix_SetPostMix(&MixerAudioBackend::PostMix, this);
    }

private:
    explicit MixerAudioBackend(int rate) : rate_(rate) {}

    static void PostMix(void* self, Uint8* stream, int length) {
        auto* backend = static_cast<MixerAudioBackend*>(self);
        // The length is in bytes and a stereo frame of 16-bit samples takes 4, so 4096 bytes make
        // 1024 frames.
        if (backend->tap_) backend->tap_(reinterpret_cast<const std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
    }

    bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }

    void ApplyVolume(int channel) {
        // Only the product is clamped: volume 0.5 under master 0.5 gives 0.25, which is 32 of the
        // mixer's 128.
        const float level = std::clamp(volumes_[static_cast<std::size_t>(channel)] * master_, 0.0f, 1.0f);
        Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        if (auto* made = static_cast<MixerChunk*>(clip.BackendData().get())) return made->chunk;
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), AUDIO_S16SYS, 2, rate_) < 0)
            return nullptr;
        auto made = std::make_shared<MixerChunk>();
        const std::size_t size = clip.Samples().size() * 2;
        // SDL converts in place, so the buffer needs len_mult times the source size for the
        // largest step on the way.
        made->bytes.resize(size * static_cast<std::size_t>(std::max(1, convert.len_mult)));
        std::memcpy(made->bytes.data(), clip.Samples().data(), size);
        convert.buf = made->bytes.data();
        convert.len = static_cast<int>(size);
        if (convert.needed && SDL_ConvertAudio(&convert) != 0) return nullptr;
        // Cut to the converted length before the chunk takes the pointer, so no leftover working
        // space is played.
        made->bytes.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len));
        made->chunk = Mix_QuickLoad_RAW(made->bytes.data(), static_cast<Uint32>(made->bytes.size()));
        if (!made->chunk) return nullptr;
        // Stored only on success, so a clip that failed is tried again at its next Start.
        clip.BackendData() = made;
        return made->chunk;
    }

    int rate_;
    float master_ = 1.0f;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::vector<float> volumes_;
    std::vector<Uint64> starts_;
    Tap tap_;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerAudioBackend() { return MixerAudioBackend::Open(); }

}  // namespace engine
