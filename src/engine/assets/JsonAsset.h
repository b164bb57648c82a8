#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

class AnimationClip;

// A clip or an animator as the packer writes it (docs/animation.md), parsed once and shared; the
// animation module builds its players from the tree.
struct JsonAsset {
    std::string name;
    std::shared_ptr<const nlohmann::ordered_json> tree;
};

// A clip's tree and the clip made from it once, shared by every component that plays it.
struct ClipData : JsonAsset {
    std::shared_ptr<const AnimationClip> clip;
};
struct AnimatorData : JsonAsset {};

}  // namespace engine
