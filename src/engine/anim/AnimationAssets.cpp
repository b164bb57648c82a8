/*
 * Turns clip and animator names in template JSON into loaded assets. A read takes the written
 * name, qualifies it with the template's bundle and asks the installed finder; failures go to the
 * context as problems. The finders are shared by the whole process, so Install must run before
 * templates are read.
 */
#include "engine/anim/AnimationAssets.h"

#include "engine/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct Finders {
    AnimationAssets::ClipFinder clips;
    AnimationAssets::AnimatorFinder animators;
};

Finders& Installed() {
    static Finders finders;
    return finders;
}

// Reads the written name and qualifies it; false (reported) when it cannot say which bundle.
bool ReadName(const nlohmann::ordered_json& json, std::string& qualified, std::string_view kind,
              InstantiateContext& ctx) {
    std::string written;
    if (!fieldjson::ReadString(json, written, ctx)) return false;
    qualified = AnimationAssets::Qualify(written, ctx.Bundle());
    if (!qualified.empty()) return true;
    // An empty name also returns false but is not reported here, so a field can be left blank.
    if (!written.empty()) ctx.Problem("the " + std::string(kind) + " \"" + written + "\" names no bundle");
    return false;
}

}  // namespace

void AnimationAssets::Install(ClipFinder clips, AnimatorFinder animators) {
    Installed() = {std::move(clips), std::move(animators)};
}

std::string AnimationAssets::Qualify(std::string_view name, std::string_view ownBundle) {
    if (name.empty()) return {};
    // A name with a colon is kept whole; otherwise "walk" in bundle "hero" becomes "hero:walk".
    if (name.find(':') != std::string_view::npos) return std::string(name);
    if (ownBundle.empty()) return {};
    return std::string(ownBundle) + ":" + std::string(name);
}

std::shared_ptr<const AnimationClip> AnimationAssets::FindClip(std::string_view qualified) {
    // Calling an empty std::function throws, so an uninstalled finder is tested first and reads as
    // not found.
    return Installed().clips ? Installed().clips(qualified) : nullptr;
}

std::shared_ptr<const nlohmann::ordered_json> AnimationAssets::FindAnimator(std::string_view qualified) {
    return Installed().animators ? Installed().animators(qualified) : nullptr;
}

void AnimationAssets::ReadClip(const nlohmann::ordered_json& json, ClipAsset& value, InstantiateContext& ctx) {
    std::string qualified;
    if (!ReadName(json, qualified, "clip", ctx)) return;
    // Set before the lookup, so the name survives a miss and is still written back. If ReadName
    // fails, value is left untouched.
    value.name = qualified;
    value.clip = FindClip(qualified);
    if (!value.clip) ctx.Problem("no clip \"" + qualified + "\"");
}

void AnimationAssets::ReadAnimator(const nlohmann::ordered_json& json, AnimatorAsset& value, InstantiateContext& ctx) {
    std::string qualified;
    if (!ReadName(json, qualified, "animator", ctx)) return;
    value.name = qualified;
    value.tree = FindAnimator(qualified);
    if (!value.tree) ctx.Problem("no animator \"" + qualified + "\"");
}

}  // namespace engine
