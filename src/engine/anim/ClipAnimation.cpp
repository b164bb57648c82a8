/*
 * Keeps a list of named clips and hands the chosen one to a ClipPlayer, which does the timing,
 * posing and events. Clips come in through AddClip, whether from calling code, from the template's
 * assets at wake or from JSON. Lookups scan the list in order and ignore letter case. Play notes
 * the entry's name beside the player, so that Stop and IsPlaying by name can tell which clip is
 * running.
 */
#include "engine/anim/ClipAnimation.h"

#include "base/JsonDepth.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

// Folds only A to Z by hand, so the locale has no say: "Shake" equals "shake", while bytes outside
// ASCII must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

const ClipAnimation::Named* ClipAnimation::Find(std::string_view name) const {
    for (const Named& named : clips_)
        if (SameName(named.name, name)) return &named;
    return nullptr;
}

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    if (!clip) return;
    std::string key(name.empty() ? std::string_view(clip->Name()) : name);
    // Replacing keeps the entry's place and its first spelling. A player already running the old
    // clip holds its own pointer to it and goes on with it until the next Play.
    for (Named& named : clips_)
        if (SameName(named.name, key)) {
            named.clip = std::move(clip);
            return;
        }
    // Must come before the push, which moves `key` away.
    if (defaultClip_.empty()) defaultClip_ = key;
    clips_.push_back({std::move(key), std::move(clip)});
}

std::shared_ptr<const AnimationClip> ClipAnimation::GetClip(std::string_view name) const {
    const Named* named = Find(name);
    return named ? named->clip : nullptr;
}

bool ClipAnimation::Play(std::string_view name) {
    const Named* named = Find(name);
    if (!named) return false;
    // Set before the player starts, because the events at time 0 run inside player_.Play and may
    // ask what is playing or play another clip, whose name must then stand. `named` is not used
    // afterwards, since an event that adds a clip can move the list.
    playingName_ = named->name;
    player_.Play(named->clip, Owner());
    return true;
}

bool ClipAnimation::Play() { return Play(defaultClip_); }

void ClipAnimation::Stop() { player_.Stop(); }

void ClipAnimation::Stop(std::string_view name) {
    // The name outlives the playback, so it counts only while the player runs.
    if (player_.IsPlaying() && SameName(playingName_, name)) player_.Stop();
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return player_.IsPlaying() && SameName(playingName_, name);
}

float ClipAnimation::Length(std::string_view name) const {
    const Named* named = Find(name);
    return named ? named->clip->Length() : 0.0f;
}

void ClipAnimation::Awake() {
    for (const ClipAsset& asset : clips) AddClip(asset.clip);
}

void ClipAnimation::Start() {
    // A clip that code started between waking and starting is left to run.
    if (playAutomatically && !player_.IsPlaying()) Play();
}

void ClipAnimation::StepAnimation(float seconds) { player_.Advance(seconds, Owner()); }

// Parses and checks everything into locals first; members change only in the last few lines, which
// is how a failure leaves the component as it was.
bool ClipAnimation::LoadJson(std::string_view text, std::string_view source, std::string* error) {
    using Json = nlohmann::ordered_json;
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (!base::JsonWithinDepth(text))
        return fail(fmt::format("{}: nests deeper than {} levels", source, base::kMaxJsonDepth));
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail(fmt::format("{}: not a JSON object", source));
    for (const auto& [key, value] : json.items())
        if (key != "clips" && key != "default" && key != "playAutomatically")
            return fail(fmt::format("{}: unknown key \"{}\"", source, key));
    std::vector<std::shared_ptr<AnimationClip>> loaded;
    if (json.contains("clips")) {
        if (!json["clips"].is_array()) return fail(fmt::format("{}: \"clips\" must be a list", source));
        for (const Json& entry : json["clips"]) {
            auto clip = AnimationClip::FromJson(entry, source, error);
            if (!clip) return false;
            if (clip->Name().empty()) return fail(fmt::format("{}: every clip needs a \"name\"", source));
            loaded.push_back(std::move(clip));
        }
    }
    std::string defaultName;
    if (json.contains("default")) {
        if (!json["default"].is_string()) return fail(fmt::format("{}: \"default\" must be text", source));
        defaultName = json["default"].get<std::string>();
        // The default may name a clip from this text or one the component already holds.
        const bool known = std::any_of(loaded.begin(), loaded.end(), [&](const auto& c) {
            return SameName(c->Name(), defaultName);
        }) || Find(defaultName);
        if (!known) return fail(fmt::format("{}: the default clip \"{}\" is not among the clips", source, defaultName));
    }
    bool automatic = playAutomatically;
    if (json.contains("playAutomatically")) {
        if (!json["playAutomatically"].is_boolean())
            return fail(fmt::format("{}: \"playAutomatically\" must be true or false", source));
        automatic = json["playAutomatically"].get<bool>();
    }
    // Adds to the clips already held. Without a "default" key, an earlier default stays, or else
    // the first clip loaded becomes it.
    for (auto& clip : loaded) AddClip(std::move(clip));
    if (!defaultName.empty()) defaultClip_ = defaultName;
    playAutomatically = automatic;
    return true;
}

}  // namespace engine

POMVALE_COMPONENT(engine::ClipAnimation, "ClipAnimation", engine::Component)
