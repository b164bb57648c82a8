#pragma once

#include "engine/anim/PhaseHook.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenId.h"

#include <memory>
#include <vector>

namespace engine {

class Object;

// Plays every live tween once a frame, in the tweens phase of the world it is attached to (the
// current world when a tween is made, unless attached elsewhere). Tweens step in the order they
// were made; one made during the step starts next frame. A tween whose target was destroyed is
// dropped without callbacks; one whose step throws is logged and dropped.
class TweenManager {
public:
    static TweenManager& Instance();

    // Hooks the manager into `world`'s tweens phase (leaving any world before).
    void Attach(World& world);
    void Detach();

    // Puts a new tween on the manager, playing; the factories of Tweens call this.
    template <typename T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        AddTween(tween);
        return tween;
    }

    // One step: scaled and real seconds of this frame.
    void Update(float scaledSeconds, float realSeconds);

    // Returns how many tweens were killed.
    int Kill(const TweenId& id, bool complete = false);
    int KillByTarget(const Object& target, bool complete = false);
    // Kills every tween whose id is not among `keep` (tweens without an id included).
    int KillAllExcept(const std::vector<TweenId>& keep, bool complete = false);
    int KillAll(bool complete = false);
    void Clear();  // forgets every tween without callbacks; for tests and shutdown

    // Tweens on the manager that are not yet finished or killed.
    std::size_t LiveCount() const;
    bool IsTweening(const TweenId& id) const;
    bool IsTweening(const Object& target) const;

private:
    TweenManager();
    void AddTween(const TweenPtr& tween);
    template <typename Match>
    int KillMatching(Match match, bool complete);

    std::vector<TweenPtr> tweens_;
    PhaseHook hook_;
};

}  // namespace engine
