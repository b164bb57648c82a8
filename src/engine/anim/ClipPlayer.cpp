/*
 * Turns passing time into poses and event calls for one clip. Play binds the clip's paths to
 * objects and shows time 0; Advance moves the clock, poses the objects, then fires the events in
 * the stretch just crossed. The clock itself never wraps: the wrap mode is applied when a pose or
 * an event's moment is worked out. Event methods may call Play or Stop on this same player, so the
 * loops compare run_ after each call and quit when it has changed.
 */
#include "engine/anim/ClipPlayer.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Maps the running clock to a time inside the clip. With length 2 and time 2.5, Loop gives 0.5;
// PingPong is in pass 1, an odd and so backward one, 0.5 into it, and gives 1.5. The early return
// also keeps a clip without length from dividing by zero.
double LocalTime(ClipWrap wrap, double time, double length) {
    if (length <= 0.0) return 0.0;
    switch (wrap) {
        case ClipWrap::Once:
        case ClipWrap::ClampForever: return std::min(time, length);
        case ClipWrap::Loop: return std::fmod(time, length);
        case ClipWrap::PingPong: {
            const double pass = std::floor(time / length);
            const double into = time - pass * length;
            return static_cast<long long>(pass) % 2 == 0 ? into : length - into;
        }
    }
    return 0.0;
}

// A step that spans more passes than this (a huge frame on a tiny looping clip) runs the events
// of the last ones only.
constexpr long long kMaxPassesPerStep = 64;

}  // namespace

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip, GameObject& root) {
    // Tells an event loop further up the call stack that its run is over.
    ++run_;
    clip_ = std::move(clip);
    time_ = 0.0;
    playing_ = static_cast<bool>(clip_);
    bindings_.clear();
    if (!clip_) return;
    for (const std::string& path : clip_->Paths()) {
        GameObject* object = path.empty() ? &root : root.Find(path);
        if (!object)
            base::Log::Warningf("clip {} on {}: no object at \"{}\"", clip_->Name(), root.Path(), path);
        // A missing object still takes a slot, so bindings_ keeps one entry per path, in the order
        // of Paths().
        bindings_.emplace_back(object);
    }
    Show(root);
    const unsigned run = run_;
    for (const ClipEvent& event : clip_->Events()) {
        // Relies on the events being sorted by time. FireEvents takes only times after its
        // starting point, so events at 0 are not run again by the first Advance.
        if (event.time > 0.0f) break;
        Invoke(event, *clip_, root);
        if (run != run_) return;
    }
    // A one-shot clip without length is over as soon as it has been shown.
    if (clip_->Wrap() == ClipWrap::Once && clip_->Length() <= 0.0f) playing_ = false;
}

void ClipPlayer::Stop() {
    ++run_;
    playing_ = false;
}

void ClipPlayer::Advance(float seconds, GameObject& root) {
    if (!playing_ || !clip_) return;
    const double from = time_;
    time_ += seconds;
    // The pose comes first, so event methods find the objects already at the new time.
    Show(root);
    const unsigned run = run_;
    const std::shared_ptr<const AnimationClip> clip = clip_;  // an event may play another clip
    FireEvents(from, time_, root);
    // After a Play or Stop from an event, playing_ belongs to the newer run and must not be
    // touched.
    if (run != run_) return;
    // The last pose and the events at the end have been handled by now. ClampForever has no such
    // end: it keeps playing and holds the last pose.
    if (clip->Wrap() == ClipWrap::Once && time_ >= clip->Length()) playing_ = false;
}

void ClipPlayer::Show(GameObject& root) {
    bound_.resize(bindings_.size());
    for (std::size_t i = 0; i < bindings_.size(); ++i) bound_[i] = bindings_[i].Get();
    const double length = clip_->Length();
    clip_->Sample(bound_, static_cast<float>(LocalTime(clip_->Wrap(), time_, length)));
}

// Fires the events later than `from` and no later than `to`, so an event on the border of two
// steps runs in the first of them only.
void ClipPlayer::FireEvents(double from, double to, GameObject& root) {
    const std::shared_ptr<const AnimationClip> clip = clip_;
    const auto& events = clip->Events();
    if (events.empty() || to <= from) return;
    const unsigned run = run_;
    const double length = clip->Length();
    const ClipWrap wrap = clip->Wrap();
    if (wrap == ClipWrap::Once || wrap == ClipWrap::ClampForever || length <= 0.0) {
        for (const ClipEvent& event : events) {
            if (event.time <= from || event.time > to || event.time > length) continue;
            Invoke(event, *clip, root);
            if (run != run_) return;
        }
        return;
    }
    const long long lastPass = static_cast<long long>(std::floor(to / length));
    // With length 1, a step from 0.5 to 2.25 covers passes 0 to 2; an event at 0.25 then falls at
    // 0.25, 1.25 and 2.25, and the last two fire.
    const long long firstPass = std::max(static_cast<long long>(std::floor(from / length)), lastPass - kMaxPassesPerStep);
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        const bool backward = wrap == ClipWrap::PingPong && pass % 2 == 1;
        const double passStart = static_cast<double>(pass) * length;
        for (std::size_t n = 0; n < events.size(); ++n) {
            // A backward pass meets the events last to first, at mirrored times: with length 1, an
            // event at 0.25 comes 0.75 into the pass.
            const ClipEvent& event = backward ? events[events.size() - 1 - n] : events[n];
            if (event.time > length) continue;
            const double at = passStart + (backward ? length - event.time : event.time);
            // Where ping-pong turns, an event fired as the end of one pass is not fired again as the
            // start of the next.
            if (wrap == ClipWrap::PingPong && pass > 0 && at == passStart) continue;
            if (at <= from || at > to) continue;
            Invoke(event, *clip, root);
            if (run != run_) return;
        }
    }
}

void ClipPlayer::Invoke(const ClipEvent& event, const AnimationClip& clip, GameObject& root) {
    bool received = false;
    const auto& components = root.Components();
    // Goes by index and reads the size each round, since an event method may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component || component->IsDestroying()) continue;
        const ClassInfo* info = component->Class();
        const MethodInfo* method = info ? info->FindMethod(event.function) : nullptr;
        if (!method) continue;
        // Set before the call, so a method that throws is not also reported as missing.
        received = true;
        try {
            // The event's parameter picks the form of the method; where that form does not exist,
            // the one without parameters is used.
            if (event.hasString && method->invokeString)
                method->invokeString(*component, event.stringParameter);
            else if (!event.hasString && method->invokeInt)
                method->invokeInt(*component, event.intParameter);
            else if (method->invoke)
                method->invoke(*component);
        } catch (const std::exception& error) {
            base::Log::Exception("clip event " + event.function, error);
        }
    }
    if (!received)
        base::Log::Warningf("clip {} on {}: no component has the event method {}", clip.Name(), root.Path(),
                            event.function);
}

}  // namespace engine
