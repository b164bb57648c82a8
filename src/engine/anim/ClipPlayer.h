#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// The playing state of one clip on one object: its time, the objects its paths lead to (looked up
// when it starts), and which events are due. Clip animation components and animators own one.
class ClipPlayer {
public:
    // Starts `clip` from 0 under `root`: binds its paths, shows time 0 and runs the events at 0.
    void Play(std::shared_ptr<const AnimationClip> clip, GameObject& root);
    void Stop();

    bool IsPlaying() const { return playing_; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    // Seconds since the clip started, past its length for loops.
    double Time() const { return time_; }

    // Moves the clip on by `seconds`, runs the events passed on the way (in the order passed) and
    // shows the new time. Events reach the components of `root`.
    void Advance(float seconds, GameObject& root);

private:
    void Show(GameObject& root);
    void FireEvents(double from, double to, GameObject& root);
    static void Invoke(const ClipEvent& event, const AnimationClip& clip, GameObject& root);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<GameObject>> bindings_;
    std::vector<GameObject*> bound_;  // resolved for each sample
    double time_ = 0.0;
    bool playing_ = false;
    unsigned run_ = 0;  // counts Play and Stop, so an event that restarts the clip ends the old pass
};

}  // namespace engine
