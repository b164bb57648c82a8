#include "packer/ClipConverter.h"

#include "packer/Diagnostics.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace packer {

using nlohmann::ordered_json;

namespace {

constexpr std::string_view kWraps[] = {"once", "loop", "pingpong", "clamp"};
constexpr std::string_view kEases[] = {"linear", "step", "in", "out", "in_out", "back_out"};

template <size_t N>
bool OneOf(const std::string& value, const std::string_view (&choices)[N]) {
    return std::find(std::begin(choices), std::end(choices), value) != std::end(choices);
}

// A key's value: a number or a list of numbers (a position, a scale, a colour); booleans for "active".
bool ValueShape(const ordered_json& value, size_t* width) {
    if (value.is_number() || value.is_boolean()) {
        *width = 1;
        return true;
    }
    if (!value.is_array() || value.empty()) return false;
    *width = value.size();
    return std::all_of(value.begin(), value.end(), [](const ordered_json& v) { return v.is_number(); });
}

}  // namespace

bool ClipConverter::Clip(const std::filesystem::path& file, const std::string& name, ordered_json& out) {
    const std::string path = file.string();
    const size_t before = diagnostics_.Count();
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "a clip is a mapping of keys");
        yaml::CheckKeys(root, {"length", "wrap", "curves", "events"}, path, diagnostics_);
        out = ordered_json::object();
        out["name"] = name;
        const std::string wrap = root["wrap"] ? yaml::Text(root["wrap"], path, "wrap") : "once";
        if (!OneOf(wrap, kWraps))
            diagnostics_.Add(path, yaml::Line(root["wrap"]), fmt::format("wrap '{}' is not once, loop, pingpong or clamp", wrap));
        double last = 0;
        ordered_json curves = ordered_json::array();
        const YAML::Node curveList = root["curves"];
        if (curveList && !curveList.IsSequence()) throw PackError(path, yaml::Line(curveList), "curves must be a list");
        for (const auto& curve : curveList) {
            if (!curve.IsMap()) throw PackError(path, yaml::Line(curve), "a curve is a mapping of keys");
            yaml::CheckKeys(curve, {"path", "property", "ease", "keys"}, path, diagnostics_);
            ordered_json out_curve = ordered_json::object();
            out_curve["path"] = curve["path"] ? yaml::Text(curve["path"], path, "path") : "";
            if (!curve["property"]) throw PackError(path, yaml::Line(curve), "a curve needs a property");
            out_curve["property"] = yaml::Text(curve["property"], path, "property");
            const std::string ease = curve["ease"] ? yaml::Text(curve["ease"], path, "ease") : "linear";
            if (!OneOf(ease, kEases)) diagnostics_.Add(path, yaml::Line(curve["ease"]), fmt::format("unknown ease '{}'", ease));
            const YAML::Node keys = curve["keys"];
            if (!keys || !keys.IsSequence() || keys.size() == 0)
                throw PackError(path, yaml::Line(curve), "a curve needs a list of keys [time, value]");
            ordered_json out_keys = ordered_json::array();
            double previous = -1;
            size_t width = 0;
            for (const auto& key : keys) {
                if (!key.IsSequence() || key.size() < 2 || key.size() > 3)
                    throw PackError(path, yaml::Line(key), "a key is [time, value] or [time, value, ease]");
                const double time = yaml::Number(key[0], path, "a key's time");
                if (time < 0 || time <= previous)
                    diagnostics_.Add(path, yaml::Line(key), "key times must rise and start at 0 or later");
                previous = time;
                last = std::max(last, time);
                ordered_json value = yaml::ToJson(key[1]);
                size_t keyWidth = 0;
                if (!ValueShape(value, &keyWidth))
                    diagnostics_.Add(path, yaml::Line(key[1]), "a key's value is a number or a list of numbers");
                else if (width != 0 && keyWidth != width)
                    diagnostics_.Add(path, yaml::Line(key[1]), "every key of a curve needs the same number of values");
                width = keyWidth;
                const std::string keyEase = key.size() == 3 ? yaml::Text(key[2], path, "ease") : ease;
                if (!OneOf(keyEase, kEases)) diagnostics_.Add(path, yaml::Line(key[2]), fmt::format("unknown ease '{}'", keyEase));
                out_keys.push_back({{"time", time}, {"value", std::move(value)}, {"ease", keyEase}});
            }
            out_curve["keys"] = std::move(out_keys);
            curves.push_back(std::move(out_curve));
        }
        ordered_json events = ordered_json::array();
        for (const auto& event : root["events"]) {
            if (!event.IsMap()) throw PackError(path, yaml::Line(event), "an event is {time: T, call: Method}");
            yaml::CheckKeys(event, {"time", "call", "arg"}, path, diagnostics_);
            if (!event["time"] || !event["call"]) throw PackError(path, yaml::Line(event), "an event needs time and call");
            ordered_json out_event = {{"time", yaml::Number(event["time"], path, "time")},
                                      {"call", yaml::Text(event["call"], path, "call")}};
            if (event["arg"]) out_event["arg"] = yaml::ToJson(event["arg"]);
            last = std::max(last, out_event["time"].get<double>());
            events.push_back(std::move(out_event));
        }
        const double length = root["length"] ? yaml::Number(root["length"], path, "length") : last;
        if (length < last) diagnostics_.Add(path, yaml::Line(root["length"]), "length ends before the last key or event");
        out["length"] = length;
        out["wrap"] = wrap;
        out["curves"] = std::move(curves);
        out["events"] = std::move(events);
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
    }
    return diagnostics_.Count() == before;
}

bool ClipConverter::Animator(const std::filesystem::path& file, const std::string& name, const std::set<std::string>& clips,
                             ordered_json& out) {
    const std::string path = file.string();
    const size_t before = diagnostics_.Count();
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "an animator is a mapping of keys");
        yaml::CheckKeys(root, {"start", "states", "transitions"}, path, diagnostics_);
        const YAML::Node states = root["states"];
        if (!states || !states.IsMap() || states.size() == 0)
            throw PackError(path, yaml::Line(root), "an animator needs states: {name: {clip: ...}}");
        out = ordered_json::object();
        out["name"] = name;
        ordered_json outStates = ordered_json::object();
        for (const auto& state : states) {
            const std::string stateName = state.first.Scalar();
            const YAML::Node body = state.second;
            if (!body.IsMap()) throw PackError(path, yaml::Line(body), "a state is {clip: name}");
            yaml::CheckKeys(body, {"clip", "speed", "loop", "next"}, path, diagnostics_);
            ordered_json outState = ordered_json::object();
            if (!body["clip"]) throw PackError(path, yaml::Line(state.first), fmt::format("state '{}' needs a clip", stateName));
            const std::string clip = yaml::Text(body["clip"], path, "clip");
            if (!clips.count(clip)) diagnostics_.Add(path, yaml::Line(body["clip"]), fmt::format("unknown clip '{}'", clip));
            outState["clip"] = clip;
            outState["speed"] = body["speed"] ? yaml::Number(body["speed"], path, "speed") : 1.0;
            if (body["loop"]) outState["loop"] = yaml::ToJson(body["loop"]);
            if (body["next"]) {
                const std::string next = yaml::Text(body["next"], path, "next");
                if (!states[next]) diagnostics_.Add(path, yaml::Line(body["next"]), fmt::format("unknown state '{}'", next));
                outState["next"] = next;
            }
            outStates[stateName] = std::move(outState);
        }
        const std::string start = root["start"] ? yaml::Text(root["start"], path, "start") : states.begin()->first.Scalar();
        if (!outStates.contains(start)) diagnostics_.Add(path, yaml::Line(root["start"]), fmt::format("unknown state '{}'", start));
        out["start"] = start;
        out["states"] = std::move(outStates);
        ordered_json transitions = ordered_json::array();
        for (const auto& transition : root["transitions"]) {
            if (!transition.IsMap()) throw PackError(path, yaml::Line(transition), "a transition is {from, to, trigger}");
            yaml::CheckKeys(transition, {"from", "to", "trigger", "blend"}, path, diagnostics_);
            if (!transition["to"] || !transition["trigger"])
                throw PackError(path, yaml::Line(transition), "a transition needs to and trigger");
            const std::string from = transition["from"] ? yaml::Text(transition["from"], path, "from") : "any";
            const std::string to = yaml::Text(transition["to"], path, "to");
            if (from != "any" && !out["states"].contains(from))
                diagnostics_.Add(path, yaml::Line(transition["from"]), fmt::format("unknown state '{}'", from));
            if (!out["states"].contains(to)) diagnostics_.Add(path, yaml::Line(transition["to"]), fmt::format("unknown state '{}'", to));
            transitions.push_back({{"from", from},
                                   {"to", to},
                                   {"trigger", yaml::Text(transition["trigger"], path, "trigger")},
                                   {"blend", transition["blend"] ? yaml::Number(transition["blend"], path, "blend") : 0.0}});
        }
        out["transitions"] = std::move(transitions);
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
    }
    return diagnostics_.Count() == before;
}

}  // namespace packer
