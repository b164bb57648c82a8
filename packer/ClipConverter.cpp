/*
 * Turns a designer's YAML clip or animator into JSON for the engine. Clip reads each curve into a
 * list of Keys, splits its property into channels and has EngineKeys lay out Hermite keys that
 * follow the written eases; sprite tracks and events are checked and copied across. Animator
 * builds a state graph and embeds the clips it uses, so the clips have to be converted first. Both
 * share one diagnostics list: a small problem is added and reading goes on, a PackError ends the
 * file, and success needs the list not to have grown.
 */
#include "packer/ClipConverter.h"

#include "packer/Diagnostics.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace packer {

using nlohmann::ordered_json;

namespace {

// Wrap modes as designers write them, and the engine's names for them.
constexpr std::pair<std::string_view, std::string_view> kWraps[] = {
    {"once", "once"}, {"loop", "loop"}, {"pingpong", "pingpong"}, {"clamp", "clamp_forever"}, {"clamp_forever", "clamp_forever"}};

enum class Ease { Linear, Step, In, Out, InOut, BackOut };
constexpr std::pair<std::string_view, Ease> kEases[] = {{"linear", Ease::Linear}, {"step", Ease::Step},
                                                        {"in", Ease::In},         {"out", Ease::Out},
                                                        {"in_out", Ease::InOut},  {"back_out", Ease::BackOut}};

// How far the spring of back_out swings past its end: the tweens' default overshoot.
constexpr double kBackOvershoot = 1.70158;
// Keys laid along an eased segment; with the ease's own slope at each, the engine's Hermite
// segments follow the ease to well under a thousandth of the change.
constexpr int kEasedSamples = 8;

// The part of the way covered at u (0..1) and its slope, for the quadratic eases and back_out.
double EaseValue(Ease ease, double u) {
    switch (ease) {
        case Ease::Linear: return u;
        case Ease::Step: return u < 1.0 ? 0.0 : 1.0;
        case Ease::In: return u * u;
        case Ease::Out: return 1.0 - (1.0 - u) * (1.0 - u);
        // The two halves meet at 0.5 with the same slope. At u = 0.75 the second one gives 1 - 0.5
        // * 0.5 / 2 = 0.875.
        case Ease::InOut: return u < 0.5 ? 2.0 * u * u : 1.0 - (2.0 - 2.0 * u) * (2.0 - 2.0 * u) / 2.0;
        case Ease::BackOut: {
            // w runs from -1 to 0, so the curve starts at 1 - 2.70158 + 1.70158 = 0 and ends at 1.
            // It peaks at about 1.1 near u = 0.58 and then falls back.
            const double w = u - 1.0;
            return 1.0 + (kBackOvershoot + 1.0) * w * w * w + kBackOvershoot * w * w;
        }
    }
    return u;
}

// The derivative of EaseValue by u, not by time: EngineKeys multiplies it by change / span. The
// two functions must be changed together, or the tangents no longer match the sampled values.
double EaseSlope(Ease ease, double u) {
    switch (ease) {
        case Ease::Linear: return 1.0;
        case Ease::Step: return 0.0;
        case Ease::In: return 2.0 * u;
        case Ease::Out: return 2.0 * (1.0 - u);
        case Ease::InOut: return u < 0.5 ? 4.0 * u : 4.0 * (1.0 - u);
        case Ease::BackOut: {
            const double w = u - 1.0;
            return 3.0 * (kBackOvershoot + 1.0) * w * w + 2.0 * kBackOvershoot * w;
        }
    }
    return 1.0;
}

// Six decimals are far below what a frame can show and keep the packed files readable.
double Tidy(double value) {
    const double tidy = std::round(value * 1e6) / 1e6;
    // Negative zero equals 0.0, so this turns it into plain zero and no "-0.0" reaches the packed
    // file.
    return tidy == 0.0 ? 0.0 : tidy;
}

// One key as written. `values` holds one number per channel, or a single number that all channels
// share. The ease of a curve's first key has no effect, since no segment ends there.
struct Key {
    double time = 0;
    std::vector<double> values;
    Ease ease = Ease::Linear;  // of the segment that ends at this key
    int line = 0;
};

// One engine curve per channel of a designer's property: "scale" drives x and y, "color" r, g, b
// and a. An empty list means the property or the width of its values is wrong.
std::vector<std::string> Channels(const std::string& property, size_t width) {
    static const std::set<std::string> kSingle = {"position.x", "position.y", "position.z", "scale.x", "scale.y",
                                                  "scale.z",    "rotation",   "active",     "alpha",   "color.r",
                                                  "color.g",    "color.b",    "color.a"};
    if (property == "at" || property == "position") {
        // Only the listed widths return here; any other falls through to the empty list at the
        // end, which Clip reports with the property and the width.
        if (width == 2) return {"position.x", "position.y"};
        if (width == 3) return {"position.x", "position.y", "position.z"};
    } else if (property == "scale") {
        // A single number scales x and y alike and gives no curve for z; EngineKeys then reads
        // that same number for both channels.
        if (width == 1 || width == 2) return {"scale.x", "scale.y"};
        if (width == 3) return {"scale.x", "scale.y", "scale.z"};
    } else if (property == "color") {
        if (width == 3) return {"color.r", "color.g", "color.b"};
        if (width == 4) return {"color.r", "color.g", "color.b", "color.a"};
    } else if (kSingle.count(property) && width == 1) {
        return {property};
    }
    return {};
}

// Keys [time, value, inTangent, outTangent] of one channel that the engine's Hermite segments
// turn back into the written eases: straight lines, held steps, quadratic and spring curves.
ordered_json EngineKeys(const std::vector<Key>& keys, size_t channel) {
    ordered_json out = ordered_json::array();
    // The out tangent starts as 0 because it depends on the next segment, which fills it in
    // through setLastOut. The last key of a curve therefore keeps 0.
    auto emit = [&](double time, double value, double in) {
        out.push_back({Tidy(time), Tidy(value), Tidy(in), 0.0});
    };
    auto setLastOut = [&](double slope) { out.back()[3] = Tidy(slope); };
    // A lone value serves every channel. Otherwise `channel` must be below the width of the key,
    // which Clip ensures by dropping curves of uneven width.
    const auto valueOf = [&](const Key& key) { return key.values[key.values.size() == 1 ? 0 : channel]; };
    emit(keys.front().time, valueOf(keys.front()), 0.0);
    for (size_t k = 1; k < keys.size(); ++k) {
        // The list must not be empty and its times must rise, because span divides the slopes
        // below. Clip reports times that do not rise, which fails the clip.
        const double t0 = keys[k - 1].time, span = keys[k].time - t0;
        const double v0 = valueOf(keys[k - 1]), change = valueOf(keys[k]) - v0;
        const Ease ease = keys[k].ease;
        if (ease == Ease::Step) {
            // Two keys at the same time make the jump: the old value is held up to it with flat
            // tangents, then the new one starts. Keys [0, 0] and [1, 5, step] become times 0, 1, 1
            // with values 0, 0, 5.
            emit(keys[k].time, v0, 0.0);
            emit(keys[k].time, v0 + change, 0.0);
            continue;
        }
        // Leaves the previous key with this segment's starting slope while its in tangent stays
        // that of the segment before, so a corner between two eases stays sharp. A straight line
        // from 2 to 6 over 0.5 has the slope 4 * 1 / 0.5 = 8.
        setLastOut(change * EaseSlope(ease, 0.0) / span);
        // A straight line needs only its two ends; the other eases get seven keys in between.
        const int samples = ease == Ease::Linear ? 1 : kEasedSamples;
        for (int j = 1; j < samples; ++j) {
            // For "in" from 0 to 8 over a span of 2, j = 4 gives u = 0.5: a key at time 1 with
            // value 8 * 0.25 = 2 and slope 8 * 1 / 2 = 4 on both sides.
            const double u = static_cast<double>(j) / samples;
            emit(t0 + u * span, v0 + change * EaseValue(ease, u), change * EaseSlope(ease, u) / span);
            setLastOut(change * EaseSlope(ease, u) / span);
        }
        emit(keys[k].time, v0 + change, change * EaseSlope(ease, 1.0) / span);
    }
    return out;
}

// Finds a name by exact, case-sensitive match. The result points into the table itself and is null
// when the name is missing; the callers report that and carry on with a default.
template <typename Value, size_t N>
const std::pair<std::string_view, Value>* Lookup(const std::pair<std::string_view, Value> (&table)[N],
                                                 const std::string& name) {
    for (const auto& entry : table)
        if (entry.first == name) return &entry;
    return nullptr;
}

}  // namespace

// Gives true only when this file added no problem. After a false result `out` may be untouched,
// hold only the name or be filled from faulty input, so it must not be used.
bool ClipConverter::Clip(const std::filesystem::path& file, const std::string& name, ordered_json& out) {
    const std::string path = file.string();
    // The list may already hold problems from earlier files, so the result compares counts and
    // does not ask for an empty list.
    const size_t before = diagnostics_.Count();
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "a clip is a mapping of keys");
        yaml::CheckKeys(root, {"name", "length", "wrap", "curves", "sprites", "events"}, path, diagnostics_);
        out = ordered_json::object();
        out["name"] = root["name"] ? yaml::Text(root["name"], path, "name") : name;
        const std::string wrapText = root["wrap"] ? yaml::Text(root["wrap"], path, "wrap") : "once";
        // The default "once" is in the table, so a miss means that the file has a wrap key whose
        // line can be reported.
        const auto* wrap = Lookup(kWraps, wrapText);
        if (!wrap)
            diagnostics_.Add(path, yaml::Line(root["wrap"]), fmt::format("wrap '{}' is not once, loop, pingpong or clamp", wrapText));
        // The latest time seen in curves, sprite tracks and events. It becomes the length when
        // none is written, and the least length allowed when one is.
        double last = 0;
        ordered_json curves = ordered_json::array();
        const YAML::Node curveList = root["curves"];
        if (curveList && !curveList.IsSequence()) throw PackError(path, yaml::Line(curveList), "curves must be a list");
        // A missing list loops as an empty one, so a clip without curves is accepted; sprites and
        // events below work the same way.
        for (const auto& curve : curveList) {
            if (!curve.IsMap()) throw PackError(path, yaml::Line(curve), "a curve is a mapping of keys");
            yaml::CheckKeys(curve, {"path", "property", "ease", "keys"}, path, diagnostics_);
            const std::string objectPath = curve["path"] ? yaml::Text(curve["path"], path, "path") : "";
            if (!curve["property"]) throw PackError(path, yaml::Line(curve), "a curve needs a property");
            const std::string property = yaml::Text(curve["property"], path, "property");
            const std::string easeText = curve["ease"] ? yaml::Text(curve["ease"], path, "ease") : "linear";
            const auto* curveEase = Lookup(kEases, easeText);
            if (!curveEase) diagnostics_.Add(path, yaml::Line(curve["ease"]), fmt::format("unknown ease '{}'", easeText));
            const YAML::Node keyList = curve["keys"];
            if (!keyList || !keyList.IsSequence() || keyList.size() == 0)
                throw PackError(path, yaml::Line(curve), "a curve needs a list of keys [time, value]");
            std::vector<Key> keys;
            // A misshapen value does not end the loop, so the remaining keys are still checked.
            // The curve is dropped after them.
            bool shapesOk = true;
            for (const auto& key : keyList) {
                if (!key.IsSequence() || key.size() < 2 || key.size() > 3)
                    throw PackError(path, yaml::Line(key), "a key is [time, value] or [time, value, ease]");
                Key read;
                read.line = yaml::Line(key);
                read.time = yaml::Number(key[0], path, "a key's time");
                // Times must rise strictly, so two keys at the same time are reported; a jump is
                // written with the step ease instead.
                if (read.time < 0 || (!keys.empty() && read.time <= keys.back().time))
                    diagnostics_.Add(path, read.line, "key times must rise and start at 0 or later");
                last = std::max(last, read.time);
                const ordered_json value = yaml::ToJson(key[1]);
                // Everything becomes a list of numbers: 0.5 gives {0.5}, true gives {1} and [1, 2]
                // gives {1, 2}. Text, an empty list or a list with anything but numbers in it
                // leaves `values` empty, which is reported below.
                if (value.is_number()) read.values = {value.get<double>()};
                else if (value.is_boolean()) read.values = {value.get<bool>() ? 1.0 : 0.0};
                else if (value.is_array() && !value.empty() &&
                         std::all_of(value.begin(), value.end(), [](const ordered_json& v) { return v.is_number(); }))
                    for (const ordered_json& v : value) read.values.push_back(v.get<double>());
                if (read.values.empty()) {
                    diagnostics_.Add(path, yaml::Line(key[1]), "a key's value is a number or a list of numbers");
                    shapesOk = false;
                } else if (!keys.empty() && read.values.size() != keys.back().values.size()) {
                    diagnostics_.Add(path, yaml::Line(key[1]), "every key of a curve needs the same number of values");
                    shapesOk = false;
                }
                // A key's own third item wins over the ease of the curve. An unknown name is read
                // as linear, only so that checking can go on; the reported problem still fails the
                // clip.
                const auto* keyEase = curveEase;
                if (key.size() == 3) {
                    const std::string text = yaml::Text(key[2], path, "ease");
                    keyEase = Lookup(kEases, text);
                    if (!keyEase) diagnostics_.Add(path, yaml::Line(key[2]), fmt::format("unknown ease '{}'", text));
                }
                read.ease = keyEase ? keyEase->second : Ease::Linear;
                // A switch has no in-between: its keys hold until the next one.
                if (property == "active") read.ease = Ease::Step;
                keys.push_back(std::move(read));
            }
            // This must come before the channels are laid out, as EngineKeys would otherwise index
            // past the end of a shorter key.
            if (!shapesOk) continue;
            // The first key's width stands for all of them, since uneven widths have been dropped
            // by now.
            const std::vector<std::string> channels = Channels(property, keys.front().values.size());
            if (channels.empty()) {
                diagnostics_.Add(path, yaml::Line(curve["property"]),
                                 fmt::format("property '{}' cannot take {} value(s) a key (at, scale, rotation, alpha, "
                                             "color, active or position.x, scale.y, color.a, ...)",
                                             property, keys.front().values.size()));
                continue;
            }
            // Each channel becomes a curve of its own with the same path. A "color" with keys of
            // three numbers gives three curves, and "scale" with one number gives two equal ones.
            for (size_t c = 0; c < channels.size(); ++c)
                curves.push_back({{"path", objectPath}, {"property", channels[c]}, {"keys", EngineKeys(keys, c)}});
        }
        ordered_json sprites = ordered_json::array();
        for (const auto& track : root["sprites"]) {
            if (!track.IsMap()) throw PackError(path, yaml::Line(track), "a sprite track is {path, keys: [[time, sprite]]}");
            yaml::CheckKeys(track, {"path", "keys"}, path, diagnostics_);
            ordered_json keys = ordered_json::array();
            // Starting below zero lets a first key at time 0 pass the rising test.
            double previous = -1;
            for (const auto& key : track["keys"]) {
                if (!key.IsSequence() || key.size() != 2) throw PackError(path, yaml::Line(key), "a sprite key is [time, sprite]");
                const double time = yaml::Number(key[0], path, "a key's time");
                if (time < 0 || time <= previous) diagnostics_.Add(path, yaml::Line(key), "key times must rise and start at 0 or later");
                previous = time;
                last = std::max(last, time);
                keys.push_back({time, yaml::Text(key[1], path, "sprite")});
            }
            // Catches a missing keys list as well as an empty one, since both leave the loop
            // without a pass.
            if (keys.empty()) throw PackError(path, yaml::Line(track), "a sprite track needs keys [[time, sprite], ...]");
            sprites.push_back({{"path", track["path"] ? yaml::Text(track["path"], path, "path") : ""}, {"keys", std::move(keys)}});
        }
        ordered_json events = ordered_json::array();
        for (const auto& event : root["events"]) {
            if (!event.IsMap()) throw PackError(path, yaml::Line(event), "an event is {time: T, call: Method}");
            yaml::CheckKeys(event, {"time", "call", "arg"}, path, diagnostics_);
            if (!event["time"] || !event["call"]) throw PackError(path, yaml::Line(event), "an event needs time and call");
            // Events keep the order of the file and their times need not rise; a negative time is
            // not reported here.
            const double time = yaml::Number(event["time"], path, "time");
            ordered_json outEvent = {{"time", time}, {"function", yaml::Text(event["call"], path, "call")}};
            if (event["arg"]) {
                const ordered_json arg = yaml::ToJson(event["arg"]);
                // The type of the argument picks its field: 3 goes to "int" and text to "string",
                // while a fraction or a boolean is reported. An event without arg gets neither
                // field.
                if (arg.is_number_integer()) outEvent["int"] = arg;
                else if (arg.is_string()) outEvent["string"] = arg;
                else diagnostics_.Add(path, yaml::Line(event["arg"]), "an event's arg is a whole number or text");
            }
            last = std::max(last, time);
            events.push_back(std::move(outEvent));
        }
        // A longer length is allowed: with the last key at 0.5 and length 1, the clip runs on for
        // another 0.5. The default equals `last`, so the check below can fail only for a written
        // length.
        const double length = root["length"] ? yaml::Number(root["length"], path, "length") : last;
        if (length < last) diagnostics_.Add(path, yaml::Line(root["length"]), "length ends before the last key or event");
        out["wrap"] = wrap ? std::string(wrap->second) : "once";
        out["length"] = length;
        out["curves"] = std::move(curves);
        // The sprites field is left out when there are no tracks, whereas curves and events are
        // written even when empty.
        if (!sprites.empty()) out["sprites"] = std::move(sprites);
        out["events"] = std::move(events);
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
    }
    return diagnostics_.Count() == before;
}

// `clips` maps asset names to converted clips, with null for one that failed to convert. Using
// such a clip gives false without a new problem in the list, so a caller cannot rely on the list
// alone to explain a failure here.
bool ClipConverter::Animator(const std::filesystem::path& file, const std::map<std::string, ordered_json>& clips,
                             ordered_json& out) {
    const std::string path = file.string();
    const size_t before = diagnostics_.Count();
    bool clipFailed = false;
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "an animator is a mapping of keys");
        yaml::CheckKeys(root, {"start", "parameters", "states", "transitions"}, path, diagnostics_);
        const YAML::Node states = root["states"];
        if (!states || !states.IsMap() || states.size() == 0)
            throw PackError(path, yaml::Line(root), "an animator needs states: {name: {clip: ...}}");

        ordered_json outClips = ordered_json::array();
        ordered_json outStates = ordered_json::array();
        // `stateNames` is what start and the transitions are checked against, so all states are
        // read before either. `carried` holds the clips already embedded: if two states use
        // "glow", it is copied once and both refer to it by name.
        std::set<std::string> stateNames, carried;
        for (const auto& state : states) {
            const std::string stateName = state.first.Scalar();
            const YAML::Node body = state.second;
            if (!body.IsMap()) throw PackError(path, yaml::Line(body), "a state is {clip: name}");
            yaml::CheckKeys(body, {"clip"}, path, diagnostics_);
            if (!body["clip"]) throw PackError(path, yaml::Line(state.first), fmt::format("state '{}' needs a clip", stateName));
            const std::string clip = yaml::Text(body["clip"], path, "clip");
            const auto found = clips.find(clip);
            if (found == clips.end()) {
                diagnostics_.Add(path, yaml::Line(body["clip"]), fmt::format("unknown clip '{}'", clip));
            } else if (found->second.is_null()) {
                clipFailed = true;  // its own problems are reported with its file
            } else if (carried.insert(clip).second) {
                // The rename has to be made on a copy, because the map is const and another
                // animator may use the same clip.
                ordered_json copy = found->second;
                copy["name"] = clip;  // the states name clips by asset, whatever each clip is played by
                outClips.push_back(std::move(copy));
            }
            stateNames.insert(stateName);
            outStates.push_back({{"name", stateName}, {"clip", clip}});
        }
        // Without a start key the first state in the file is used; the size check above guarantees
        // that there is one.
        const std::string start = root["start"] ? yaml::Text(root["start"], path, "start") : states.begin()->first.Scalar();
        if (!stateNames.count(start)) diagnostics_.Add(path, yaml::Line(root["start"]), fmt::format("unknown state '{}'", start));

        // Parameters are read before the transitions, whose conditions may name only the ones
        // declared here.
        ordered_json parameters = ordered_json::object();
        if (root["parameters"]) {
            if (!root["parameters"].IsMap())
                throw PackError(path, yaml::Line(root["parameters"]), "parameters map names to true or false");
            for (const auto& parameter : root["parameters"])
                parameters[parameter.first.Scalar()] = yaml::Bool(parameter.second, path, "a parameter");
        }
        ordered_json transitions = ordered_json::array();
        for (const auto& transition : root["transitions"]) {
            if (!transition.IsMap()) throw PackError(path, yaml::Line(transition), "a transition is {from, to, when}");
            yaml::CheckKeys(transition, {"from", "to", "when"}, path, diagnostics_);
            if (!transition["to"]) throw PackError(path, yaml::Line(transition), "a transition needs to");
            // Leaving out `from` means the same as writing "any", and both are packed as "*". In
            // `to` the word has no such meaning and must be a state's name.
            const std::string from = transition["from"] ? yaml::Text(transition["from"], path, "from") : "any";
            const std::string to = yaml::Text(transition["to"], path, "to");
            if (from != "any" && !stateNames.count(from))
                diagnostics_.Add(path, yaml::Line(transition["from"]), fmt::format("unknown state '{}'", from));
            if (!stateNames.count(to)) diagnostics_.Add(path, yaml::Line(transition["to"]), fmt::format("unknown state '{}'", to));
            // Without a when key this stays an empty object, so the field is present in every
            // transition.
            ordered_json when = ordered_json::object();
            if (transition["when"]) {
                if (!transition["when"].IsMap())
                    throw PackError(path, yaml::Line(transition["when"]), "when maps parameters to true or false");
                for (const auto& condition : transition["when"]) {
                    const std::string parameter = condition.first.Scalar();
                    if (!parameters.contains(parameter))
                        diagnostics_.Add(path, yaml::Line(condition.first), fmt::format("unknown parameter '{}'", parameter));
                    when[parameter] = yaml::Bool(condition.second, path, "a condition");
                }
            }
            transitions.push_back({{"from", from == "any" ? "*" : from}, {"to", to}, {"when", std::move(when)}});
        }
        // `out` is set only after the whole file has been read, so a PackError leaves it as the
        // caller passed it. Problems that were merely added do not stop it from being filled.
        out = ordered_json::object();
        out["clips"] = std::move(outClips);
        out["states"] = std::move(outStates);
        out["default"] = start;
        out["parameters"] = std::move(parameters);
        out["transitions"] = std::move(transitions);
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
    }
    return !clipFailed && diagnostics_.Count() == before;
}

}  // namespace packer
