/*
 * Plays a list of timed steps into Input. The builder calls insert steps in time order; Attach
 * fixes the start time and hooks Pump into the input phase, where it pushes the steps that are due
 * and advances next_.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Add(Step step) {
    // upper_bound puts a new step after those with the same time, so the down that Key adds stays
    // ahead of its up.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.at,
                               [](double time, const Step& other) { return time < other.at; });
    steps_.insert(at, std::move(step));
}

ScriptedInput& ScriptedInput::Tap(double at, glm::vec2 point, double hold) {
    Add({at, Kind::Down, point, KeyCode::None, {}});
    // A negative hold would sort the release before the press, so it counts as zero; Input then
    // applies the release a frame later.
    Add({at + std::max(hold, 0.0), Kind::Up, point, KeyCode::None, {}});
    return *this;
}

ScriptedInput& ScriptedInput::Drag(double at, glm::vec2 from, glm::vec2 to, double duration, int steps) {
    steps = std::max(steps, 1);
    Add({at, Kind::Down, from, KeyCode::None, {}});
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps over 2 s the moves fall 0.5, 1, 1.5 and 2 s after the press, the last just
        // ahead of the release.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Add({at + duration * t, Kind::Move, from + (to - from) * t, KeyCode::None, {}});
    }
    Add({at + duration, Kind::Up, to, KeyCode::None, {}});
    return *this;
}

ScriptedInput& ScriptedInput::Key(double at, KeyCode key) {
    Add({at, Kind::KeyDown, {}, key, {}});
    Add({at, Kind::KeyUp, {}, key, {}});
    return *this;
}

ScriptedInput& ScriptedInput::Text(double at, std::string utf8) {
    Add({at, Kind::Text, {}, KeyCode::None, std::move(utf8)});
    return *this;
}

ScriptedInput::~ScriptedInput() { Detach(); }

void ScriptedInput::Attach(World& world) {
    Detach();
    origin_ = world.GetTime().RealTimeSinceStart();
    world_ = &world;
    // Runs before Input's own hook (order 0), so the frame applies what the script pushed.
    systemId_ = world.AddSystem(FramePhase::Input, [this](World& w) { Pump(w.GetTime().RealTimeSinceStart()); }, -100);
}

void ScriptedInput::Detach() {
    // The world is used only while it is still the current one, since world_ does not keep it
    // alive.
    if (world_ && World::HasCurrent() && &World::Current() == world_) world_->RemoveSystem(systemId_);
    world_ = nullptr;
    systemId_ = 0;
}

bool ScriptedInput::Finished() const { return next_ >= steps_.size(); }

double ScriptedInput::EndTime() const { return steps_.empty() ? 0.0 : steps_.back().at; }

void ScriptedInput::Pump(double now) {
    // A tiny slack keeps a step due "at 1 s" from slipping a frame on accumulated rounding.
    const double elapsed = now - origin_ + 1e-9;
    // After a long frame several steps can be due at once; they are pushed in order, and Input
    // spreads clashing ones over later frames.
    while (next_ < steps_.size() && steps_[next_].at <= elapsed) {
        const Step& step = steps_[next_++];
        switch (step.kind) {
            case Kind::Down: Input::PushPointerDown(step.point); break;
            case Kind::Move: Input::PushPointerMove(step.point); break;
            case Kind::Up: Input::PushPointerUp(step.point); break;
            case Kind::KeyDown: Input::PushKey(step.key, true); break;
            case Kind::KeyUp: Input::PushKey(step.key, false); break;
            case Kind::Text: Input::PushText(step.text); break;
        }
    }
}

}  // namespace engine
