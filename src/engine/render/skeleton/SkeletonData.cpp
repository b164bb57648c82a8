/*
 * Reads a skeleton from JSON text and answers lookups on the result. Parse takes the bones first,
 * since slots and animation timelines name bones and are stored with their indices. The reading
 * helpers throw on the first thing they can't accept, and Parse turns that into a null result and
 * a message, so callers never get a half-read skeleton. BoneTimeline::Evaluate then samples the
 * keys at a given time, relying on the order that reading has checked. Finding data by name goes
 * through one installed function.
 */
#include "engine/render/skeleton/SkeletonData.h"

#include "base/JsonDepth.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Malformed data stops the parse with a message that says where.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Strict about type: a number written as a string, or a null, is refused and not converted.
float Number(const Json& json, std::string_view what) {
    if (!json.is_number()) Fail(fmt::format("{} must be a number", what));
    return json.get<float>();
}

glm::vec2 Pair(const Json& json, std::string_view what) {
    if (!json.is_array() || json.size() != 2) Fail(fmt::format("{} must be [x, y]", what));
    return {Number(json[0], what), Number(json[1], what)};
}

// Refuses keys outside the list, so a misspelt "rotaton" stops the parse and is not silently
// ignored. It doesn't ask for any key to be present; callers test that themselves. It also proves
// that the value is an object, which their lookups by key need.
void OnlyKeys(const Json& json, std::initializer_list<std::string_view> keys, std::string_view what) {
    if (!json.is_object()) Fail(fmt::format("{} must be an object", what));
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (std::string_view allowed : keys) known = known || key == allowed;
        if (!known) Fail(fmt::format("{}: unknown key \"{}\"", what, key));
    }
}

Color ReadColor(const Json& json, std::string_view what) {
    if (!json.is_array() || (json.size() != 3 && json.size() != 4))
        Fail(fmt::format("{} must be [r, g, b] or [r, g, b, a]", what));
    // Three numbers give an opaque colour; a fourth replaces the alpha of 1.
    Color color{Number(json[0], what), Number(json[1], what), Number(json[2], what), 1.0f};
    if (json.size() == 4) color.a = Number(json[3], what);
    return color;
}

// Returns a timeline with at least one key and times that never go back; Evaluate needs the order
// and Parse reads the last key. The caller still has to fill in the bone.
BoneTimeline ReadTimeline(const Json& keys, BoneTimeline::Property property, std::string_view what) {
    BoneTimeline timeline;
    timeline.property = property;
    const std::size_t width = property == BoneTimeline::Property::Rotation ? 2 : 3;
    if (!keys.is_array() || keys.empty()) Fail(fmt::format("{} must be a list of keys", what));
    for (const Json& key : keys) {
        if (!key.is_array() || key.size() != width) {
            Fail(fmt::format("{}: a key is {}", what, width == 2 ? "[time, degrees]" : "[time, x, y]"));
        }
        BoneTimeline::Key parsed;
        parsed.time = Number(key[0], what);
        parsed.value.x = Number(key[1], what);
        if (width == 3) parsed.value.y = Number(key[2], what);
        // Equal times are allowed and make a jump: with rotation keys [0, 0], [1, 10], [1, 50] and
        // [2, 50], the value climbs towards 10 and is 50 from time 1 on.
        if (!timeline.keys.empty() && parsed.time < timeline.keys.back().time)
            Fail(fmt::format("{}: key times go back", what));
        timeline.keys.push_back(parsed);
    }
    return timeline;
}

// Holds the one lookup for the whole program; it is empty until InstallLookup is called, and Find
// answers null until then.
SkeletonData::Finder& Installed() {
    static SkeletonData::Finder finder;
    return finder;
}

}  // namespace

glm::vec2 BoneTimeline::Evaluate(float time) const {
    // The value that changes nothing: scale is multiplied into the pose, while rotation and
    // position are added.
    if (keys.empty()) return property == Property::Scale ? glm::vec2(1.0f) : glm::vec2(0.0f);
    // Times before the first key hold its value, and times from the last key on hold the last one.
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // Never divides by zero: time is at or past a and before b, so the two times differ.
            // With keys of 0 at time 0 and 90 at time 2, time 0.5 gives f = 0.25 and a value of
            // 22.5.
            const float f = (time - a.time) / (b.time - a.time);
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    try {
        // Tested on the raw text, so input nested too deeply is refused before a tree is built
        // from it.
        if (!base::JsonWithinDepth(text))
            Fail(fmt::format("skeleton: nests deeper than {} levels", base::kMaxJsonDepth));
        const Json json = Json::parse(text);
        OnlyKeys(json, {"bones", "slots", "animations"}, "skeleton");
        // value() returns a copy, which the const reference keeps alive for the rest of the block.
        // A missing list becomes an empty one and fails the next test; slots and animations may be
        // missing.
        const Json& bones = json.value("bones", Json::array());
        if (!bones.is_array() || bones.empty()) Fail("skeleton: \"bones\" must list at least one bone");
        for (const Json& bone : bones) {
            OnlyKeys(bone, {"name", "parent", "position", "rotation", "scale"}, "bone");
            SkeletonBone parsed;
            // The contains test must come first, because [] on a const object may not be given a
            // missing key.
            if (!bone.contains("name") || !bone["name"].is_string()) Fail("bone: every bone needs a name");
            parsed.name = bone["name"].get<std::string>();
            const std::string what = "bone \"" + parsed.name + "\"";
            // Parents, slots and timelines refer to bones by name, so a name has to mean one bone.
            if (data->FindBone(parsed.name) >= 0) Fail(what + " is listed twice");
            if (bone.contains("parent")) {
                if (!bone["parent"].is_string()) Fail(what + ": parent must be a bone name");
                // Searches only the bones read so far, as this one is added at the end of the
                // loop. A parent therefore always has a lower index than its child, and a bone
                // can't be its own ancestor; posing in a single pass depends on this.
                parsed.parent = data->FindBone(bone["parent"].get<std::string>());
                if (parsed.parent < 0)
                    Fail(what + ": parent \"" + bone["parent"].get<std::string>() +
                         "\" is not listed before it");
            }
            if (bone.contains("position")) parsed.position = Pair(bone["position"], what + " position");
            if (bone.contains("rotation")) parsed.rotation = Number(bone["rotation"], what + " rotation");
            if (bone.contains("scale")) parsed.scale = Pair(bone["scale"], what + " scale");
            data->bones_.push_back(std::move(parsed));
        }
        const Json& slots = json.value("slots", Json::array());
        if (!slots.is_array()) Fail("skeleton: \"slots\" must be a list");
        for (const Json& slot : slots) {
            OnlyKeys(slot, {"name", "bone", "sprite", "color"}, "slot");
            SkeletonSlot parsed;
            if (!slot.contains("name") || !slot["name"].is_string()) Fail("slot: every slot needs a name");
            parsed.name = slot["name"].get<std::string>();
            const std::string what = "slot \"" + parsed.name + "\"";
            if (!slot.contains("bone") || !slot["bone"].is_string()) Fail(what + " needs a bone");
            parsed.bone = data->FindBone(slot["bone"].get<std::string>());
            if (parsed.bone < 0) Fail(what + ": no bone \"" + slot["bone"].get<std::string>() + "\"");
            if (slot.contains("sprite")) {
                if (!slot["sprite"].is_string()) Fail(what + ": sprite must be a name");
                parsed.sprite = slot["sprite"].get<std::string>();
            }
            if (slot.contains("color")) parsed.color = ReadColor(slot["color"], what + " color");
            // List order is kept because it is also the order in which the slots are drawn.
            data->slots_.push_back(std::move(parsed));
        }
        const Json& animations = json.value("animations", Json::object());
        if (!animations.is_object()) Fail("skeleton: \"animations\" must map names to animations");
        for (const auto& [name, animation] : animations.items()) {
            const std::string what = "animation \"" + name + "\"";
            OnlyKeys(animation, {"duration", "bones"}, what);
            SkeletonAnimationData parsed;
            parsed.name = name;
            float lastKey = 0.0f;
            const Json& bonesKeys = animation.value("bones", Json::object());
            if (!bonesKeys.is_object()) Fail(what + ": \"bones\" must map bone names to keys");
            for (const auto& [boneName, properties] : bonesKeys.items()) {
                const int bone = data->FindBone(boneName);
                const std::string where = what + " bone \"" + boneName + "\"";
                if (bone < 0) Fail(what + ": no bone \"" + boneName + "\"");
                OnlyKeys(properties, {"rotation", "position", "scale"}, where);
                for (const auto& [property, keys] : properties.items()) {
                    // OnlyKeys has let through just three names, so what is neither rotation nor
                    // position is scale.
                    const auto kind = property == "rotation"   ? BoneTimeline::Property::Rotation
                                      : property == "position" ? BoneTimeline::Property::Position
                                                               : BoneTimeline::Property::Scale;
                    BoneTimeline timeline = ReadTimeline(keys, kind, where + " " + property);
                    timeline.bone = bone;
                    lastKey = std::max(lastKey, timeline.keys.back().time);
                    parsed.timelines.push_back(std::move(timeline));
                }
            }
            // Without a duration of its own an animation ends at its latest key: rotation keys up
            // to 0.5 and position keys up to 1.2 give 1.2, and no keys give 0. A written duration
            // may be longer, holding the last values, or shorter, leaving later keys unreached.
            parsed.duration = lastKey;
            if (animation.contains("duration")) {
                parsed.duration = Number(animation["duration"], what + " duration");
                if (parsed.duration < 0.0f) Fail(what + ": duration must not be negative");
            }
            data->animations_.push_back(std::move(parsed));
        }
    } catch (const std::exception& failure) {
        // Catches the helpers' errors and the JSON library's own alike; the partly filled data is
        // released on return.
        error = failure.what();
        return nullptr;
    }
    error.clear();
    return data;
}

void SkeletonData::InstallLookup(Finder finder) { Installed() = std::move(finder); }

// The app installs a lookup that reads the data from text assets of the bundles, as it does for sprites.
std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view name) {
    return Installed() ? Installed()(name) : nullptr;
}

// Also used while Parse is still filling the list, where it sees only the bones added so far.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into this object's own list, so whoever keeps it must keep the skeleton data
// alive as well.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& animation : animations_) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

}  // namespace engine
