#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

// A clip or an animator as the packer writes it (docs/packer.md), parsed once and shared; the
// animation module builds its players from the tree.
struct JsonAsset {
    std::string name;
    std::shared_ptr<const nlohmann::ordered_json> tree;
};

struct ClipData : JsonAsset {};
struct AnimatorData : JsonAsset {};

}  // namespace engine
