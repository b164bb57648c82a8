/*
 * Plays a clip through a channel borrowed from AudioSystem. Play takes a channel only when the
 * source has none, and Stop hands it back; disabling, destroying or changing the clip all go
 * through Stop. A clip that ends by itself leaves the channel borrowed, ready for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentClass.h"

#include <algorithm>

namespace engine {

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.Field("loop", &AudioSource::loop_);
    c.Field("volume", &AudioSource::volume_);
    c.Field("playOnAwake", &AudioSource::playOnAwake_);
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    if (channel_ >= 0) AudioSystem::Device().SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (channel_ < 0) channel_ = AudioSystem::AcquireChannel();
    // Clamped again because Describe registers volume_ itself, not SetVolume.
    AudioSystem::Device().Start(channel_, clip_, loop_, std::clamp(volume_, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    if (channel_ < 0) return;
    if (AudioSystem::IsRunning()) AudioSystem::ReleaseChannel(channel_);
    // Makes a repeated Stop harmless, as when OnDisable, OnDestroy and the destructor follow one
    // another.
    channel_ = -1;
}

bool AudioSource::IsPlaying() const {
    // IsRunning is asked first because Device() would start a null back end just to answer.
    return channel_ >= 0 && AudioSystem::IsRunning() && AudioSystem::Device().IsPlaying(channel_);
}

float AudioSource::Time() const {
    return IsPlaying() ? static_cast<float>(AudioSystem::Device().Position(channel_)) : 0.0f;
}

void AudioSource::Start() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine

POMVALE_COMPONENT(engine::AudioSource, "AudioSource", engine::Component)
