/*
 * Holds the list of tweens and steps it from a hook in the world's frame. Tweens killed or adopted
 * by a sequence can stay in the list until the end of the next Update, so queries and kills skip
 * them by their flags. Callbacks may add tweens, kill them or call Clear in the middle of a loop,
 * which is why the loops that run callbacks go by index and Update erases only after its loop.
 */
#include "engine/anim/TweenManager.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager()
    : hook_(FramePhase::Tweens, [this](World& world) {
          Update(world.GetTime().DeltaTime(), world.GetTime().UnscaledDeltaTime());
      }) {}

void TweenManager::Attach(World& world) { hook_.Attach(world); }

void TweenManager::Detach() { hook_.Detach(); }

void TweenManager::AddTween(const TweenPtr& tween) {
    if (!tween) return;
    // A tween added while no world is current is still stored, but the hook will not step it until
    // a later add or an Attach call connects a world.
    if (!hook_.Attached() && World::HasCurrent()) hook_.Attach(World::Current());
    tweens_.push_back(tween);
}

void TweenManager::Update(float scaledSeconds, float realSeconds) {
    // Tweens added by a callback land past this count and wait for the next frame; the size check
    // in the loop covers a Clear that empties the list.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        const TweenPtr keep = tweens_[i];  // a callback may add tweens (moving the vector) or clear them
        Tween& tween = *keep;
        if (tween.killed_ || tween.nested_) continue;
        if (tween.TargetGone()) {
            tween.Drop();
            continue;
        }
        if (!tween.playing_) continue;
        try {
            tween.Advance(tween.realTime_ ? realSeconds : scaledSeconds);
        } catch (const std::exception& error) {
            base::Log::Exception("tween step", error);
            tween.Drop();
            continue;
        }
        // complete_ is read after the callbacks have run: a Restart called from OnComplete clears
        // it, so that tween plays on instead of being finished.
        if (tween.complete_) tween.Finish();
    }
    std::erase_if(tweens_, [](const TweenPtr& tween) { return tween->killed_ || tween->nested_; });
}

template <typename Match>
int TweenManager::KillMatching(Match match, bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        const TweenPtr tween = tweens_[i];  // a callback may add tweens and move the vector
        if (tween->killed_ || tween->nested_ || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Unset ids compare equal, so without this check an unset id would kill every tween that has
    // none.
    if (!id.IsSet()) return 0;
    return KillMatching([&](const Tween& tween) { return tween.Id() == id; }, complete);
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    const Object* wanted = &target;
    return KillMatching([wanted](const Tween& tween) { return tween.Target() == wanted; }, complete);
}

int TweenManager::KillAllExcept(const std::vector<TweenId>& keep, bool complete) {
    return KillMatching(
        [&](const Tween& tween) {
            return !tween.Id().IsSet() || std::find(keep.begin(), keep.end(), tween.Id()) == keep.end();
        },
        complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

void TweenManager::Clear() {
    for (const TweenPtr& tween : tweens_) tween->Drop();
    tweens_.clear();
}

std::size_t TweenManager::LiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
        return !tween->killed_ && !tween->nested_;
    }));
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return id.IsSet() && std::any_of(tweens_.begin(), tweens_.end(), [&](const TweenPtr& tween) {
               // Paused tweens and those still waiting out their delay count as tweening too.
               return !tween->killed_ && !tween->nested_ && tween->Id() == id;
           });
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const TweenPtr& tween) {
        return !tween->killed_ && !tween->nested_ && tween->Target() == &target;
    });
}

}  // namespace engine
