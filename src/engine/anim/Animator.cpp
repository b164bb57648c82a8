/*
 * Runs a state machine in which each state plays a clip and bool parameters decide the
 * transitions. States, parameters and transitions come from code through the Add methods or from
 * JSON through LoadTree, which Awake calls when a controller is set. Each StepAnimation enters the
 * default state if none is current, takes at most one transition and then advances the clip
 * player. Everything refers to states and parameters by name, so names act as keys.
 */
#include "engine/anim/Animator.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // The first state added becomes the default. The name is copied here because it is moved from
    // further down.
    if (defaultState_.empty()) defaultState_ = name;
    for (State& state : states_)
        if (state.name == name) {
            // Adding a known name swaps the clip in place and does not restart the player, even if
            // that state is current.
            state.clip = std::move(clip);
            return;
        }
    states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddParameter(std::string name, bool initial) {
    for (Parameter& parameter : parameters_)
        if (parameter.name == name) {
            // Adding a known parameter sets it back to `initial` instead of making a second entry.
            parameter.value = initial;
            return;
        }
    parameters_.push_back({std::move(name), initial});
}

// The order of adding is the priority: StepAnimation takes the first transition that holds.
void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

// The pointer leads into states_, so it must not be kept across anything that adds or replaces
// states.
const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    for (Parameter& parameter : parameters_)
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    // An unknown name is logged and not created, so parameters have to be added or loaded before
    // they are set.
    base::Log::Warningf("animator on {}: no parameter {}", Owner().Path(), name);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    // An unknown parameter reads as false, without the warning that SetBool gives.
    return parameter && parameter->value;
}

bool Animator::Play(std::string_view name) {
    const State* state = FindState(name);
    // An unknown state changes nothing: the current state and its clip go on.
    if (!state) return false;
    current_ = state->name;
    // There is no check for the state already being current, so playing it by name hands its clip
    // to the player again. Holds is what keeps transitions from doing so.
    player_.Play(state->clip, Owner());
    return true;
}

bool Animator::Holds(const Transition& transition) const {
    // An empty `from` matches any current state.
    if (!transition.from.empty() && transition.from != current_) return false;
    // Without this, a transition from any state would enter its target again on each step while
    // its conditions stay true. From any state to "shake" when `hit` is true fires in "idle", but
    // no longer once "shake" is current.
    if (transition.to == current_) return false;
    // All conditions must match, and one on an unknown parameter fails. With no conditions the
    // transition holds as soon as its `from` fits.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const Condition& condition) {
        const Parameter* parameter = FindParameter(condition.parameter);
        return parameter && parameter->value == condition.value;
    });
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    // Only an animator that has not yet entered a state starts here. Enabling it again keeps the
    // current state.
    if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

void Animator::StepAnimation(float seconds) {
    // States loaded after the component was enabled: the first step enters the default one.
    if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
    for (const Transition& transition : transitions_)
        if (Holds(transition)) {
            // Play changes current_, which Holds reads, so the search ends here. Going from a to b
            // to c therefore takes two steps, even if both transitions already hold. Parameters
            // are not reset; they stay until SetBool changes them.
            Play(transition.to);
            break;
        }
    // A state entered in this step is advanced by the full `seconds` right away.
    player_.Advance(seconds, Owner());
}

void Animator::Awake() {
    // Without a controller tree the animator keeps whatever states code has given it.
    if (!controller.tree) return;
    std::string error;
    if (!LoadTree(*controller.tree, controller.name, &error)) base::Log::Errorf("animator on {}: {}", Owner().Path(), error);
}

bool Animator::LoadJson(std::string_view text, std::string_view source, std::string* error) {
    base::Json json;
    std::string why;
    if (!base::ParseJson(text, json, &why)) {
        if (error) *error = fmt::format("{}: not a JSON object: {}", source, why);
        return false;
    }
    return LoadTree(json, source, error);
}

bool Animator::LoadTree(const nlohmann::ordered_json& json, std::string_view source, std::string* error) {
    using Json = nlohmann::ordered_json;
    // Stores the message if the caller wants one and returns false, so that each check can end in
    // `return fail(...)`.
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (!json.is_object()) return fail(fmt::format("{}: not a JSON object", source));
    for (const auto& [key, value] : json.items())
        if (key != "clips" && key != "states" && key != "default" && key != "parameters" && key != "transitions")
            return fail(fmt::format("{}: unknown key \"{}\"", source, key));

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (json.contains("clips")) {
        if (!json["clips"].is_array()) return fail(fmt::format("{}: \"clips\" must be a list", source));
        for (const Json& entry : json["clips"]) {
            // FromJson has already written its own message on failure, so nothing is added here.
            auto clip = AnimationClip::FromJson(entry, source, error);
            if (!clip) return false;
            clips.push_back(std::move(clip));
        }
    }
    // If two clips share a name, the first is used. States share the clip by pointer, so several
    // may play the same one; a clip that no state uses is released when loading ends.
    auto clipNamed = [&](const std::string& name) -> std::shared_ptr<const AnimationClip> {
        for (const auto& clip : clips)
            if (clip->Name() == name) return clip;
        return nullptr;
    };

    // Built aside, so that a failing file leaves the animator as it was.
    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    std::string defaultState;
    auto hasState = [&](const std::string& name) {
        return std::any_of(states.begin(), states.end(), [&](const State& state) { return state.name == name; });
    };
    auto hasParameter = [&](const std::string& name) {
        return std::any_of(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == name; });
    };
    // The sections are read in an order their checks rely on: clips before the states that play
    // them, then states and parameters before the transitions that name them. Their order in the
    // JSON itself does not matter.
    if (!json.contains("states") || !json["states"].is_array() || json["states"].empty())
        return fail(fmt::format("{}: \"states\" must be a non-empty list", source));
    for (const Json& entry : json["states"]) {
        // With both keys known to be present, a size of 2 rules out any further key.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("clip") ||
            !entry["clip"].is_string() || entry.size() != 2)
            return fail(fmt::format("{}: a state is {{\"name\": ..., \"clip\": ...}}", source));
        const std::string clipName = entry["clip"].get<std::string>();
        auto clip = clipNamed(clipName);
        if (!clip) return fail(fmt::format("{}: state {} plays unknown clip \"{}\"", source,
                                           entry["name"].get<std::string>(), clipName));
        const std::string name = entry["name"].get<std::string>();
        if (hasState(name)) return fail(fmt::format("{}: state {} appears twice", source, name));
        // The first state listed is the default unless "default" names another below.
        if (defaultState.empty()) defaultState = name;
        states.push_back({name, clip});
    }
    if (json.contains("default")) {
        if (!json["default"].is_string() || !hasState(json["default"].get<std::string>()))
            return fail(fmt::format("{}: \"default\" must name a state", source));
        defaultState = json["default"].get<std::string>();
    }
    if (json.contains("parameters")) {
        if (!json["parameters"].is_object()) return fail(fmt::format("{}: \"parameters\" maps names to bools", source));
        for (const auto& [name, value] : json["parameters"].items()) {
            if (!value.is_boolean()) return fail(fmt::format("{}: parameter {} must be true or false", source, name));
            parameters.push_back({name, value.get<bool>()});
        }
    }
    if (json.contains("transitions")) {
        if (!json["transitions"].is_array()) return fail(fmt::format("{}: \"transitions\" must be a list", source));
        for (const Json& entry : json["transitions"]) {
            if (!entry.is_object()) return fail(fmt::format("{}: a transition is an object", source));
            for (const auto& [key, value] : entry.items())
                if (key != "from" && key != "to" && key != "when")
                    return fail(fmt::format("{}: unknown transition key \"{}\"", source, key));
            Transition transition;
            if (entry.contains("from")) {
                if (!entry["from"].is_string()) return fail(fmt::format("{}: \"from\" must be text", source));
                transition.from = entry["from"].get<std::string>();
                // "*" and a missing "from" both end up as empty text, which Holds takes as any
                // state.
                if (transition.from == "*") transition.from.clear();
                if (!transition.from.empty() && !hasState(transition.from))
                    return fail(fmt::format("{}: transition from unknown state \"{}\"", source, transition.from));
            }
            if (!entry.contains("to") || !entry["to"].is_string() || !hasState(entry["to"].get<std::string>()))
                return fail(fmt::format("{}: a transition's \"to\" must name a state", source));
            transition.to = entry["to"].get<std::string>();
            if (entry.contains("when")) {
                if (!entry["when"].is_object()) return fail(fmt::format("{}: \"when\" maps parameters to bools", source));
                for (const auto& [name, value] : entry["when"].items()) {
                    // The parameter must be declared, since a condition on an unknown one could
                    // never hold.
                    if (!value.is_boolean() || !hasParameter(name))
                        return fail(fmt::format("{}: condition on unknown parameter \"{}\"", source, name));
                    transition.conditions.push_back({name, value.get<bool>()});
                }
            }
            transitions.push_back(std::move(transition));
        }
    }
    // Every check has passed by now, so the four parts are replaced together. current_ and the
    // player are not touched: a state already playing goes on until a transition or Play changes
    // it.
    states_ = std::move(states);
    parameters_ = std::move(parameters);
    transitions_ = std::move(transitions);
    defaultState_ = std::move(defaultState);
    return true;
}

}  // namespace engine

POMVALE_COMPONENT(engine::Animator, "Animator", engine::Component)
