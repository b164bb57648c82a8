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

// A small state machine of clips: named states playing one clip each, bool parameters, and
// transitions that switch state when all their conditions hold. Transitions are checked once a
// frame before the clip steps, in the order they were added; the first that holds wins. A switch
// starts the new state's clip from 0. Disabling the component freezes it where it is.
class Animator : public AnimatedComponent {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("controller", &Animator::controller);
    }

    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
    };

    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    // The state entered when the animator is first enabled (the first state added unless set).
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    void AddParameter(std::string name, bool initial = false);
    void AddTransition(Transition transition);

    // Unknown parameters are reported and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Enters a state at once, whatever the transitions say; false for an unknown state.
    bool Play(std::string_view state);
    // "" before the first state is entered.
    const std::string& CurrentState() const { return current_; }
    const ClipPlayer& Player() const { return player_; }

    // Reads {"clips": [...], "states": [...], "default": ..., "parameters": {...}, "transitions": [...]}
    // (docs/animation.md); false with a message naming `source` on failure, leaving it unchanged.
    bool LoadJson(std::string_view text, std::string_view source, std::string* error);
    bool LoadTree(const nlohmann::ordered_json& json, std::string_view source, std::string* error);

    // States, parameters, transitions and clips that a template gives by asset name; loaded when
    // the component wakes.
    AnimatorAsset controller;

    void StepAnimation(float seconds) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Parameter {
        std::string name;
        bool value = false;
    };
    const State* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;
    bool Holds(const Transition& transition) const;

    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    std::string current_;
    ClipPlayer player_;
};

}  // namespace engine
