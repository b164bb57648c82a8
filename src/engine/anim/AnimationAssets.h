#pragma once

#include "engine/scene/ComponentClass.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationClip;

// A clip named by a template field: "bundle:name", or a name in the template's own bundle. The
// name is kept qualified, so that a copy of the object finds the same clip.
struct ClipAsset {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null when the name found nothing
};

// An animator (its states, parameters, transitions and clips) named the same way.
struct AnimatorAsset {
    std::string name;
    std::shared_ptr<const nlohmann::ordered_json> tree;
};

// Finds the clips and animators that templates name, in the loaded bundles. The asset layer's
// user installs the finders at start-up; without them (tests that build objects in code) every
// name reads as missing.
class AnimationAssets {
public:
    // Both take a qualified name, "bundle:name".
    using ClipFinder = std::function<std::shared_ptr<const AnimationClip>(std::string_view)>;
    using AnimatorFinder = std::function<std::shared_ptr<const nlohmann::ordered_json>(std::string_view)>;
    static void Install(ClipFinder clips, AnimatorFinder animators);

    // "bundle:name" as written, or `ownBundle:name` for a bare name; empty when neither says a bundle.
    static std::string Qualify(std::string_view name, std::string_view ownBundle);
    static std::shared_ptr<const AnimationClip> FindClip(std::string_view qualified);
    static std::shared_ptr<const nlohmann::ordered_json> FindAnimator(std::string_view qualified);

    // Field reading for the codecs: resolves the written name and reports one that finds nothing.
    static void ReadClip(const nlohmann::ordered_json& json, ClipAsset& value, InstantiateContext& ctx);
    static void ReadAnimator(const nlohmann::ordered_json& json, AnimatorAsset& value, InstantiateContext& ctx);
};

template <>
struct FieldCodec<ClipAsset> {
    static FieldKind Kind() { return FieldKind::Asset; }
    static std::string Detail() { return "clip"; }
    static void Read(const nlohmann::ordered_json& json, ClipAsset& value, InstantiateContext& ctx) {
        AnimationAssets::ReadClip(json, value, ctx);
    }
    static void Write(const ClipAsset& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteString(value.name, json);
    }
};

template <>
struct FieldCodec<AnimatorAsset> {
    static FieldKind Kind() { return FieldKind::Asset; }
    static std::string Detail() { return "animator"; }
    static void Read(const nlohmann::ordered_json& json, AnimatorAsset& value, InstantiateContext& ctx) {
        AnimationAssets::ReadAnimator(json, value, ctx);
    }
    static void Write(const AnimatorAsset& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteString(value.name, json);
    }
};

}  // namespace engine
