#pragma once

#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What a clip does when its time passes its length.
enum class ClipWrap {
    Once,          // shows the last frame and stops
    Loop,          // starts again from 0
    PingPong,      // runs back to 0, then forwards again, and so on
    ClampForever,  // holds the last frame and keeps playing
};

// The properties a clip curve can drive on an object under the clip's root.
enum class ClipProperty {
    PositionX, PositionY, PositionZ,  // local position
    ScaleX, ScaleY, ScaleZ,           // local scale
    Rotation,                         // local z rotation, degrees
    Active,                           // stepped: active while the curve is at 0.5 or more
    ColorR, ColorG, ColorB, ColorA,   // through the object's Animatable renderers
};

// One curve of a clip on the object at `path` under the root ("" is the root itself).
struct ClipCurve {
    std::size_t pathIndex = 0;
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

// Sprite swaps of one object, by sprite name, each held until the next key.
struct SpriteKey {
    float time = 0.0f;
    std::string sprite;
};
struct SpriteTrack {
    std::size_t pathIndex = 0;
    std::vector<SpriteKey> keys;  // sorted by time
};

// A method of the root's components called by name when the clip's time passes `time`, with an
// int or a string argument (a method taking neither is called plainly).
struct ClipEvent {
    float time = 0.0f;
    std::string function;
    int intParameter = 0;
    std::string stringParameter;
    bool hasString = false;
};

// Named property curves on child paths, sprite swaps and events over a length of seconds: the
// open and close animations of dialogs, the sways and shakes of effects. Clips are shared by every
// object that plays them; playing state lives in ClipPlayer.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ClipWrap Wrap() const { return wrap_; }
    void SetWrap(ClipWrap wrap) { wrap_ = wrap; }
    // Seconds: as set, or else the time of the last key or event.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    void AddCurve(std::string_view path, ClipProperty property, AnimationCurve curve);
    void AddSprites(std::string_view path, std::vector<SpriteKey> keys);
    void AddEvent(ClipEvent event);

    // The distinct object paths the clip drives, in first-use order; ClipPlayer binds them.
    const std::vector<std::string>& Paths() const { return paths_; }
    const std::vector<ClipCurve>& Curves() const { return curves_; }
    const std::vector<SpriteTrack>& SpriteTracks() const { return sprites_; }
    const std::vector<ClipEvent>& Events() const { return events_; }  // sorted by time, stably

    // Shows the clip at `time` seconds on the bound objects (one per path; null where missing).
    void Sample(const std::vector<GameObject*>& objects, float time) const;

    // Reads a clip of the flattened format (docs/animation.md). On failure returns null and puts a
    // message naming `source` and the offending key into `error`.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::ordered_json& json, std::string_view source,
                                                   std::string* error);
    static std::shared_ptr<AnimationClip> FromJsonText(std::string_view text, std::string_view source,
                                                       std::string* error);

    static std::string_view PropertyName(ClipProperty property);
    static std::string_view WrapName(ClipWrap wrap);

private:
    std::size_t PathIndex(std::string_view path);

    std::string name_;
    ClipWrap wrap_ = ClipWrap::Once;
    float length_ = -1.0f;
    std::vector<std::string> paths_;
    std::vector<ClipCurve> curves_;
    std::vector<SpriteTrack> sprites_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
