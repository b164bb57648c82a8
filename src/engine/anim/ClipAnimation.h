#pragma once

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Holds an object's clips by name and plays one at a time on scaled time: the open and close
// animations of a dialog, the sways of a flying piece, the shake of the camera. Clip names are
// compared ignoring letter case (culture-independently). Events of the playing clip call methods
// of this object's components.
class ClipAnimation : public AnimatedComponent {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("clips", &ClipAnimation::clips);
        c.Field("playAutomatically", &ClipAnimation::playAutomatically);
    }

    // Adds `clip` under `name` (its own name when empty), replacing a clip of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    std::size_t ClipCount() const { return clips_.size(); }

    // Starts the named clip from 0, stopping any other; false when there is no such clip.
    bool Play(std::string_view name);
    // The default clip (the first one added unless set).
    bool Play();
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return player_.IsPlaying(); }
    bool IsPlaying(std::string_view name) const;
    // The named clip's length in seconds, 0 when there is none.
    float Length(std::string_view name) const;
    // The clip now playing or last played, null before any.
    const AnimationClip* Current() const { return player_.Clip().get(); }

    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    // Whether the default clip starts by itself when the component starts.
    bool playAutomatically = false;
    // Clips a template gives by asset name; each is added under its own name when the component
    // wakes, the first becoming the default unless one was added before.
    std::vector<ClipAsset> clips;

    // Reads {"clips": [clip, ...], "default": name, "playAutomatically": bool} (docs/animation.md);
    // on failure keeps what it has, returns false and says why in `error`, naming `source`.
    bool LoadJson(std::string_view text, std::string_view source, std::string* error);

    void StepAnimation(float seconds) override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Named {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    const Named* Find(std::string_view name) const;

    std::vector<Named> clips_;  // in the order added
    std::string defaultClip_;
    std::string playingName_;
    ClipPlayer player_;
};

}  // namespace engine
