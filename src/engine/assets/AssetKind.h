#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What an asset in a bundle is, as the packer's manifest names it ("template", "sprite", ...).
enum class AssetKind { Template, Sprite, Atlas, Font, Material, Clip, Animator, Sound, Text, Bytes };

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// One asset listed by a bundle: its name, its kind, the zip entry that holds it and, for a sprite
// packed into an atlas, that atlas's name.
struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Bytes;
    std::string entry;
    std::string atlas;
};

}  // namespace engine
