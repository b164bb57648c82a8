/*
 * Keeps a tween's settings and play state, and turns played seconds into a pass index and a time
 * within that pass. The manager steps a free tween through Advance, while a sequence's child is
 * shown through RenderNested; both end in Render, which calls the subclass's Begin once and then
 * ApplyPass. Finish and Drop only mark the tween as killed, and the control calls check that mark
 * first, so a held pointer stays usable.
 */
#include "engine/anim/Tween.h"

#include "base/Log.h"
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A count of 0 becomes one pass, and a negative count such as -3 becomes endless.
    loops_ = loops < 0 ? kForever : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, Easing::DefaultOvershoot(ease)); }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    // Tweener prefers a curve over the ease, so a curve left here would hide the new ease.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    target_ = Ref<Object>(const_cast<Object*>(&target));
    hasTarget_ = true;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!killed_ && !nested_) playing_ = true;
}

void Tween::Pause() {
    if (!killed_ && !nested_) playing_ = false;
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    if (started_) Rewind();
    // started_ stays true, so a restarted tween keeps its first captured start values and does not
    // fire OnStart again; complete_ is cleared, so OnComplete can.
    ResetNested();
    elapsed_ = 0.0;
    playing_ = true;
}

void Tween::Complete() {
    if (killed_ || nested_) return;
    if (TargetGone()) {
        Drop();
        return;
    }
    if (!complete_) Render(std::min(elapsed_ - delay_, FullDuration()), true);
    Finish();
}

void Tween::Kill(bool complete) {
    if (killed_ || nested_) return;
    if (complete) {
        Complete();
        return;
    }
    Finish();
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : PassDuration());
}

double Tween::FullDuration() const {
    // An endless tween of zero length lasts 0 seconds, so Render finds it at its end on the first
    // step.
    if (loops_ == kForever) return PassDuration() > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return PassDuration() * loops_;
}

void Tween::Fire(const Callback& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        base::Log::Exception(what, error);
    } catch (...) {
        base::Log::Exception(what);
    }
}

void Tween::Render(double position, bool toEnd) {
    if (!started_) {
        started_ = true;
        Begin();
        Fire(onStart_, "tween start callback");
    }
    const double pass = PassDuration();
    const double full = FullDuration();
    const bool atEnd = toEnd || position >= full;
    int passIndex;
    double local;
    if (pass <= 0.0) {
        passIndex = loops_ == kForever ? 0 : loops_ - 1;
        local = 0.0;
    } else if (atEnd) {
        // With three loops of 2 seconds, position 6 shows pass 2 at local 2, not pass 3 at local
        // 0. An endless tween sent to its end at position 5 also stops at the end of pass 2.
        passIndex = loops_ == kForever ? std::max(currentPass_, static_cast<int>(position / pass)) : loops_ - 1;
        local = pass;
    } else {
        passIndex = static_cast<int>(std::floor(position / pass));
        local = position - passIndex * pass;
    }
    ApplyPass(passIndex, local, pass);
    currentPass_ = passIndex;
    Fire(onUpdate_, "tween update callback");
    if (killed_) return;  // the update callback killed it
    if (atEnd && !complete_) {
        complete_ = true;
        Fire(onComplete_, "tween complete callback");
    }
}

void Tween::RenderNested(double local) {
    if (TargetGone()) return;
    double position = local - delay_;
    if (position < 0.0) {
        // A child that has not begun stays untouched during its delay; one that has begun is held
        // at its start when time moves back into the delay.
        if (!started_) return;
        position = 0.0;
    }
    Render(std::min(position, FullDuration()));
}

void Tween::Advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ < delay_) return;
    Render(std::min(elapsed_ - delay_, FullDuration()));
}

void Tween::ResetNested() {
    complete_ = false;
    currentPass_ = 0;
    ResetForNewPass();
}

void Tween::Finish() {
    if (killed_) return;
    // Set before the callback, so a Kill or Complete called from OnKill returns at once.
    killed_ = true;
    playing_ = false;
    Fire(onKill_, "tween kill callback");
}

void Tween::Drop() {
    killed_ = true;
    playing_ = false;
}

}  // namespace engine
