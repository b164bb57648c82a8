/*
 * Reads animation clips from JSON and poses game objects by them. FromJsonText parses the text and
 * hands it to FromJson, which checks each part and fills a new clip through AddCurve, AddSprites
 * and AddEvent. Curves and sprite tracks store an index into the clip's path list, and Sample uses
 * that index to pick the object from the list its caller passes, so that list must follow the
 * order of Paths(). Sample takes the time as given: it neither wraps it nor fires events.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/anim/Animatable.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// ColorA has two names. Reading accepts either, while PropertyName returns the first match, so
// "color.a" must stay ahead of "alpha" for it to remain the name given back.
constexpr std::array<std::pair<ClipProperty, std::string_view>, 13> kPropertyNames{{
    {ClipProperty::PositionX, "position.x"},
    {ClipProperty::PositionY, "position.y"},
    {ClipProperty::PositionZ, "position.z"},
    {ClipProperty::ScaleX, "scale.x"},
    {ClipProperty::ScaleY, "scale.y"},
    {ClipProperty::ScaleZ, "scale.z"},
    {ClipProperty::Rotation, "rotation"},
    {ClipProperty::Active, "active"},
    {ClipProperty::ColorR, "color.r"},
    {ClipProperty::ColorG, "color.g"},
    {ClipProperty::ColorB, "color.b"},
    {ClipProperty::ColorA, "color.a"},
    {ClipProperty::ColorA, "alpha"},
}};

// Names are matched exactly, so "Loop" is refused. A new wrap mode needs an entry here and a
// mention in the error text of FromJson, which spells the names out.
constexpr std::array<std::pair<ClipWrap, std::string_view>, 4> kWrapNames{{
    {ClipWrap::Once, "once"},
    {ClipWrap::Loop, "loop"},
    {ClipWrap::PingPong, "pingpong"},
    {ClipWrap::ClampForever, "clamp_forever"},
}};

// The value of the last key at or before `time`: for properties that jump rather than glide.
float StepValue(const AnimationCurve& curve, float time) {
    const auto& keys = curve.Keys();
    // A time before the first key takes that key's value, and a curve with no keys gives 0.
    float value = keys.empty() ? 0.0f : keys.front().value;
    // Stopping at the first later key relies on the keys being sorted, as the AnimationCurve
    // constructor leaves them. Of several keys at one time the last wins. With keys (0, 1) and (1,
    // 0), time 0.9 gives 1 and time 1 gives 0.
    for (const Keyframe& key : keys) {
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

// Looks only at the object's own components, not at its children. Several Animatable components on
// one object all get the change, and an object with none is left as it is.
template <typename Apply>
void ForEachAnimatable(GameObject& object, Apply apply) {
    for (const auto& component : object.Components())
        if (auto* animatable = dynamic_cast<Animatable*>(component.get())) apply(*animatable);
}

// A curve drives a single component, so vectors and colours are read, changed in one place and
// written back. That lets separate x and y curves on one object add up. The place is the distance
// from the first enumerator, such as PositionY - PositionX = 1 for y, so the X, Y, Z and R, G, B,
// A runs in ClipProperty must stay consecutive and in that order.
void ApplyCurve(GameObject& object, ClipProperty property, float value) {
    Transform& transform = object.GetTransform();
    switch (property) {
        case ClipProperty::PositionX:
        case ClipProperty::PositionY:
        case ClipProperty::PositionZ: {
            // A UI element's place belongs to its layout: the clip moves it from its anchors, as
            // its template places it, so the layout keeps the place the clip gave.
            if (auto* rect = object.GetComponent<RectTransform>();
                rect && property != ClipProperty::PositionZ) {
                glm::vec2 anchored = rect->AnchoredPosition();
                anchored[static_cast<int>(property) - static_cast<int>(ClipProperty::PositionX)] = value;
                rect->SetAnchoredPosition(anchored);
                break;
            }
            // The z of an element with a RectTransform also arrives here, because the anchored
            // position has only x and y.
            glm::vec3 p = transform.LocalPosition();
            p[static_cast<int>(property) - static_cast<int>(ClipProperty::PositionX)] = value;
            transform.SetLocalPosition(p);
            break;
        }
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::ScaleZ: {
            glm::vec3 s = transform.LocalScale();
            s[static_cast<int>(property) - static_cast<int>(ClipProperty::ScaleX)] = value;
            transform.SetLocalScale(s);
            break;
        }
        case ClipProperty::Rotation:
            transform.SetLocalRotation(value);
            break;
        case ClipProperty::Active:
            // The same value comes back on sample after sample, so SetActive is called only when
            // the object's own flag has to change.
            if (object.ActiveSelf() != (value >= 0.5f)) object.SetActive(value >= 0.5f);
            break;
        case ClipProperty::ColorR:
        case ClipProperty::ColorG:
        case ClipProperty::ColorB:
        case ClipProperty::ColorA: {
            // ColorB - ColorR = 2, for example, picks blue from the pointer table below, whose
            // order must match the enumerators.
            const int channel = static_cast<int>(property) - static_cast<int>(ClipProperty::ColorR);
            ForEachAnimatable(object, [&](Animatable& animatable) {
                // The colour is read from each component in turn, so each keeps its own values in
                // the three channels this curve does not drive.
                Color color = animatable.AnimatedColor();
                float* channels[] = {&color.r, &color.g, &color.b, &color.a};
                *channels[channel] = value;
                animatable.SetAnimatedColor(color);
            });
            break;
        }
    }
}

// The result is false in every case, so a reader can write `return Fail(...)`. Functions that
// return a pointer write `Fail(...), nullptr`, where the comma drops the bool. A null `error`
// means the caller does not want the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Reads "keys": [[time, value], [time, value, in, out], ...]. Keys without tangents get straight
// ones, pointing at their neighbours.
bool ReadKeys(const Json& json, std::string_view where, std::vector<Keyframe>& out, std::string* error) {
    if (!json.is_array() || json.empty())
        return Fail(error, fmt::format("{}: \"keys\" must be a non-empty list", where));
    // Runs parallel to `out`, index for index, so `out` must be empty on entry. After a failure it
    // may hold some of the keys; FromJson then drops them.
    std::vector<bool> explicitTangents;
    for (const Json& key : json) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            return Fail(error, fmt::format("{}: a key is [time, value] or [time, value, in, out]", where));
        for (const Json& number : key)
            if (!number.is_number())
                return Fail(error, fmt::format("{}: key entries must be numbers", where));
        Keyframe frame{key[0].get<float>(), key[1].get<float>(), 0.0f, 0.0f};
        if (key.size() == 4) {
            frame.inTangent = key[2].get<float>();
            frame.outTangent = key[3].get<float>();
        }
        explicitTangents.push_back(key.size() == 4);
        out.push_back(frame);
    }
    // Equal times are allowed and make a jump: [[0, 0], [1, 1], [1, 5], [2, 5]] climbs towards 1
    // and reads 5 at time 1. Falling times are refused instead of sorted, because the tangents
    // below are taken from neighbours in list order.
    for (std::size_t i = 1; i < out.size(); ++i)
        if (out[i].time < out[i - 1].time)
            return Fail(error, fmt::format("{}: key times must not decrease", where));
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (explicitTangents[i]) continue;
        // Two keys at the same time have no slope, so 0 stands in and the division by a zero span
        // is avoided.
        auto slope = [&](std::size_t a, std::size_t b) {
            const float span = out[b].time - out[a].time;
            return span > 0.0f ? (out[b].value - out[a].value) / span : 0.0f;
        };
        // For [[0, 0], [2, 4]] the slope is 2, stored as the first key's out-tangent and the
        // second key's in-tangent. The first key's in-tangent and the last key's out-tangent stay
        // 0; Evaluate does not read them, since the curve is flat outside its keys.
        if (i > 0) out[i].inTangent = slope(i - 1, i);
        if (i + 1 < out.size()) out[i].outTangent = slope(i, i + 1);
    }
    return true;
}

// Refusing unknown keys makes a misspelt key an error instead of a setting that silently has no
// effect. Success also means that `object` is a JSON object, which the lookups after it count on.
bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string_view where,
               std::string* error) {
    if (!object.is_object()) return Fail(error, fmt::format("{}: expected an object", where));
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            return Fail(error, fmt::format("{}: unknown key \"{}\"", where, key));
    return true;
}

bool ReadPath(const Json& object, std::string_view where, std::string& path, std::string* error) {
    // A missing path is no error: `path` keeps the caller's empty string, which means the root.
    // The test has to come first, since operator[] on a const JSON object needs the key to be
    // there.
    if (!object.contains("path")) return true;
    if (!object["path"].is_string()) return Fail(error, fmt::format("{}: \"path\" must be text", where));
    path = object["path"].get<std::string>();
    return true;
}

}  // namespace

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::Length() const {
    // A negative length_, as a new clip has, means that none was set. A set length wins even when
    // keys or events lie beyond it.
    if (length_ >= 0.0f) return length_;
    // The latest time of all tracks counts: with curves ending at 0.5 and a last event at 0.8 the
    // length is 0.8. Looking at back() alone is enough because sprite keys and events are kept
    // sorted.
    float end = 0.0f;
    for (const ClipCurve& curve : curves_) end = std::max(end, curve.curve.EndTime());
    for (const SpriteTrack& track : sprites_)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    if (!events_.empty()) end = std::max(end, events_.back().time);
    return end;
}

// Returns the index of a known path or appends a new one. Paths are never removed or reordered, so
// the indices already stored in curves and sprite tracks stay right.
std::size_t AnimationClip::PathIndex(std::string_view path) {
    const auto found = std::find(paths_.begin(), paths_.end(), path);
    if (found != paths_.end()) return static_cast<std::size_t>(found - paths_.begin());
    paths_.emplace_back(path);
    return paths_.size() - 1;
}

// A second curve for the same path and property is kept too. Sample applies curves in the order
// added, so the later one wins.
void AnimationClip::AddCurve(std::string_view path, ClipProperty property, AnimationCurve curve) {
    curves_.push_back({PathIndex(path), property, std::move(curve)});
}

void AnimationClip::AddSprites(std::string_view path, std::vector<SpriteKey> keys) {
    // The stable sort keeps keys of equal time in the order given, and Sample then shows the last
    // of them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    sprites_.push_back({PathIndex(path), std::move(keys)});
}

void AnimationClip::AddEvent(ClipEvent event) {
    // upper_bound finds the place after events of the same time, so these stay in the order they
    // were added.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::Sample(const std::vector<GameObject*>& objects, float time) const {
    for (const ClipCurve& curve : curves_) {
        // A list shorter than Paths() is treated like a null entry: that curve is skipped and the
        // others still apply.
        GameObject* object = curve.pathIndex < objects.size() ? objects[curve.pathIndex] : nullptr;
        if (!object) continue;
        // Blending would switch the object partway between keys. With straight keys (0, 1) and (1,
        // 0) the value drops below 0.5 soon after time 0.5, whereas the stepped value keeps the
        // object active until time 1.
        const float value = curve.property == ClipProperty::Active ? StepValue(curve.curve, time)
                                                                   : curve.curve.Evaluate(time);
        ApplyCurve(*object, curve.property, value);
    }
    for (const SpriteTrack& track : sprites_) {
        GameObject* object = track.pathIndex < objects.size() ? objects[track.pathIndex] : nullptr;
        if (!object || track.keys.empty()) continue;
        // The first sprite also serves for times before its key.
        const std::string* sprite = &track.keys.front().sprite;
        for (const SpriteKey& key : track.keys) {
            if (key.time > time) break;
            sprite = &key.sprite;
        }
        ForEachAnimatable(*object, [&](Animatable& animatable) { animatable.SetAnimatedSprite(*sprite); });
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJsonText(std::string_view text, std::string_view source,
                                                           std::string* error) {
    Json json;
    // The parser's reason goes into a local string, so it can be put after `source` in the message
    // and the caller's `error` may be null.
    std::string why;
    if (!base::ParseJson(text, json, &why)) {
        Fail(error, fmt::format("{}: not valid JSON: {}", source, why));
        return nullptr;
    }
    return FromJson(json, source, error);
}

// The clip is returned only once everything has been read, so a caller gets a whole clip or null.
// Every section is optional: an empty object gives a clip without tracks that wraps as Once and
// has length 0.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string_view source,
                                                       std::string* error) {
    if (!CheckKeys(json, {"name", "wrap", "length", "curves", "sprites", "events"}, source, error))
        return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    if (json.contains("name")) {
        if (!json["name"].is_string())
            return Fail(error, fmt::format("{}: \"name\" must be text", source)), nullptr;
        clip->name_ = json["name"].get<std::string>();
    }
    // Once the name is known, messages carry it as well as the source, which tells apart several
    // clips read from one source.
    const std::string where =
        clip->name_.empty() ? std::string(source) : fmt::format("{}: clip {}", source, clip->name_);
    if (json.contains("wrap")) {
        const Json& wrap = json["wrap"];
        // A value that is not text matches no entry and so ends in the same error as an unknown
        // name.
        const auto found = std::find_if(kWrapNames.begin(), kWrapNames.end(), [&](const auto& entry) {
            return wrap.is_string() && wrap.get<std::string>() == entry.second;
        });
        if (found == kWrapNames.end())
            return Fail(error,
                        fmt::format("{}: \"wrap\" is one of once, loop, pingpong, clamp_forever", where)),
                   nullptr;
        clip->wrap_ = found->first;
    }
    if (json.contains("length")) {
        // Negative lengths are refused because the clip uses them to mark an unset length; 0 is
        // accepted.
        if (!json["length"].is_number() || json["length"].get<float>() < 0.0f)
            return Fail(error, fmt::format("{}: \"length\" must be a number of seconds", where)), nullptr;
        clip->length_ = json["length"].get<float>();
    }
    if (json.contains("curves")) {
        if (!json["curves"].is_array())
            return Fail(error, fmt::format("{}: \"curves\" must be a list", where)), nullptr;
        for (const Json& entry : json["curves"]) {
            if (!CheckKeys(entry, {"path", "property", "keys"}, where, error)) return nullptr;
            std::string path;
            if (!ReadPath(entry, where, path, error)) return nullptr;
            // A missing or non-text property becomes empty text, which matches no name and is
            // reported below as unknown.
            const std::string property = entry.contains("property") && entry["property"].is_string()
                                             ? entry["property"].get<std::string>()
                                             : std::string();
            const auto found = std::find_if(kPropertyNames.begin(), kPropertyNames.end(),
                                            [&](const auto& named) { return named.second == property; });
            if (found == kPropertyNames.end())
                return Fail(error,
                            fmt::format("{}: unknown property \"{}\" on path \"{}\"", where, property, path)),
                       nullptr;
            std::vector<Keyframe> keys;
            if (!entry.contains("keys"))
                return Fail(error,
                            fmt::format("{}: the curve {} of \"{}\" needs \"keys\"", where, property, path)),
                       nullptr;
            // ReadKeys lets through only keys already in time order, so the sort in the
            // AnimationCurve constructor moves none of them and the tangents still fit their
            // neighbours.
            if (!ReadKeys(entry["keys"], fmt::format("{}: curve {} of \"{}\"", where, property, path), keys,
                          error))
                return nullptr;
            clip->AddCurve(path, found->first, AnimationCurve(std::move(keys)));
        }
    }
    if (json.contains("sprites")) {
        if (!json["sprites"].is_array())
            return Fail(error, fmt::format("{}: \"sprites\" must be a list", where)), nullptr;
        for (const Json& entry : json["sprites"]) {
            if (!CheckKeys(entry, {"path", "keys"}, where, error)) return nullptr;
            std::string path;
            if (!ReadPath(entry, where, path, error)) return nullptr;
            std::vector<SpriteKey> keys;
            if (!entry.contains("keys") || !entry["keys"].is_array() || entry["keys"].empty())
                return Fail(error,
                            fmt::format("{}: sprite keys of \"{}\" must be a non-empty list", where, path)),
                       nullptr;
            // Unlike curve keys, sprite keys may be listed in any order, since AddSprites sorts
            // them.
            for (const Json& key : entry["keys"]) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_string())
                    return Fail(error, fmt::format("{}: a sprite key is [time, \"sprite\"]", where)), nullptr;
                keys.push_back({key[0].get<float>(), key[1].get<std::string>()});
            }
            clip->AddSprites(path, std::move(keys));
        }
    }
    if (json.contains("events")) {
        if (!json["events"].is_array())
            return Fail(error, fmt::format("{}: \"events\" must be a list", where)), nullptr;
        for (const Json& entry : json["events"]) {
            if (!CheckKeys(entry, {"time", "function", "int", "string"}, where, error)) return nullptr;
            if (!entry.contains("time") || !entry["time"].is_number() || !entry.contains("function") ||
                !entry["function"].is_string())
                return Fail(error, fmt::format("{}: an event needs \"time\" and \"function\"", where)),
                       nullptr;
            ClipEvent event;
            event.time = entry["time"].get<float>();
            event.function = entry["function"].get<std::string>();
            if (entry.contains("int")) {
                // Only whole numbers written as such pass; 1.0 is a floating-point number to the
                // JSON library and is refused.
                if (!entry["int"].is_number_integer())
                    return Fail(error, fmt::format("{}: event \"int\" must be a whole number", where)),
                           nullptr;
                event.intParameter = entry["int"].get<int>();
            }
            if (entry.contains("string")) {
                if (!entry["string"].is_string())
                    return Fail(error, fmt::format("{}: event \"string\" must be text", where)), nullptr;
                event.stringParameter = entry["string"].get<std::string>();
                // Kept apart from the text itself, so that a string that was given can be told
                // from one left out.
                event.hasString = true;
            }
            clip->AddEvent(std::move(event));
        }
    }
    return clip;
}

// The view points at a string literal in the table, so it stays valid for the whole run. A value
// without an entry gives empty text.
std::string_view AnimationClip::PropertyName(ClipProperty property) {
    for (const auto& [value, name] : kPropertyNames)
        if (value == property) return name;
    return "";
}

std::string_view AnimationClip::WrapName(ClipWrap wrap) {
    for (const auto& [value, name] : kWrapNames)
        if (value == wrap) return name;
    return "";
}

}  // namespace engine
