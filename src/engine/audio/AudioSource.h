#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioClip;
template <typename T>
class ClassBuilder;

// Plays one clip at a time on a borrowed channel: the sound-source component of the built-in
// template "Templates/Audio/BaseAudio". It holds its clip while it plays, so a clip dropped by a
// cache plays on. Stopping, disabling or destroying it gives the channel back.
class AudioSource : public Component {
public:
    static void Describe(ClassBuilder<AudioSource>& c);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Looping and volume as set; a change of loop applies from the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float Volume() const { return volume_; }
    void SetVolume(float value);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Plays the clip from its start (again, when it is playing).
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float Time() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    int channel_ = -1;
};

}  // namespace engine
