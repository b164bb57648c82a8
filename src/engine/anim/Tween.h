#pragma once

#include "engine/anim/Easing.h"
#include "engine/anim/TweenId.h"
#include "engine/scene/Object.h"

#include <functional>
#include <limits>
#include <memory>

namespace engine {

class AnimationCurve;
class Sequence;
class TweenManager;

// How a looping tween begins each new pass.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: every second pass runs backwards
    Incremental,  // each pass goes on from where the last one ended (value tweens only)
};

// Something that changes over time: a single value tween or a sequence of them. New tweens start
// playing on the tween manager at once (after their delay) unless paused or put into a sequence,
// which then drives them. A finished or killed tween leaves the manager; the object stays valid for
// whoever still holds it, and further calls on it do nothing.
//
// Time runs on the world's scaled frame time (time scale 0 freezes it) unless SetRealTime is set.
// A tween with a target dies silently, without callbacks, once the target is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, chainable: tween->SetDelay(0.2f).SetEase(Ease::OutBack, 0.8f).OnComplete(...).
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // kForever loops without end
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(std::shared_ptr<const AnimationCurve> curve);  // evaluated over times 0 to 1
    Tween& SetId(TweenId id);
    Tween& SetTarget(const Object& target);
    Tween& SetRealTime(bool realTime = true);

    Tween& OnStart(Callback callback);     // once, when it first runs after its delay
    Tween& OnUpdate(Callback callback);    // after every step
    Tween& OnComplete(Callback callback);  // when it reaches its end
    Tween& OnKill(Callback callback);      // when it leaves the manager, finished or killed

    // Control of a tween on the manager (calls on a tween inside a sequence do nothing).
    void Play();
    void Pause();
    // Back to the start, delay included, and playing.
    void Restart();
    // Jumps to the end (the end of the current pass when it loops forever), runs the callbacks it
    // passes and the completion, then kills it.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    // Seconds of one pass; with loops, all passes (infinite for endless loops). The delay is apart.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    // Seconds played since the start, the delay included.
    double Elapsed() const { return elapsed_; }
    const TweenId& Id() const { return id_; }
    // The target when one is set and still alive.
    Object* Target() const { return target_.Get(); }
    bool HasTarget() const { return hasTarget_; }

protected:
    Tween();

    // Seconds of one pass.
    virtual double PassDuration() const = 0;
    // Captures the start values; runs once, the first time the tween is rendered.
    virtual void Begin() {}
    // Shows pass `pass` at `local` seconds into it (0 to `passLength`).
    virtual void ApplyPass(int pass, double local, double passLength) = 0;
    // Puts everything back to its start values without callbacks, for a restart.
    virtual void Rewind() {}
    // Forgets a pass's progress when a parent sequence starts a new pass.
    virtual void ResetForNewPass() {}

    LoopType GetLoopType() const { return loopType_; }
    bool Started() const { return started_; }
    // The target is destroyed, or doomed to be at this frame's end (its callbacks stop at once too).
    bool TargetGone() const {
        if (!hasTarget_) return false;
        const Object* target = target_.Get();
        return !target || target->IsDestroying();
    }
    // Runs a callback of the tween, logging what it throws so the rest of the frame goes on.
    static void Fire(const Callback& callback, const char* what);

    Ease ease_ = Easing::kDefault;
    float overshoot_ = Easing::kDefaultBackOvershoot;
    std::shared_ptr<const AnimationCurve> curve_;

private:
    friend class Sequence;
    friend class TweenManager;

    double FullDuration() const;
    // Played seconds (after the delay) to what is shown; `toEnd` forces the end of the current pass.
    void Render(double position, bool toEnd = false);
    // Rendering inside a sequence: `local` counts from the tween's slot, its delay included.
    void RenderNested(double local);
    // Step of a tween on the manager.
    void Advance(double seconds);
    void ResetNested();
    void Finish();  // leaves the manager, with OnKill
    void Drop();    // leaves the manager without a word (target destroyed, or adopted by a sequence)

    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenId id_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool realTime_ = false;

    Callback onStart_, onUpdate_, onComplete_, onKill_;

    double elapsed_ = 0.0;
    int currentPass_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool nested_ = false;  // driven by a sequence
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
