/*
 * Translates asset kinds to manifest names and back by scanning one shared table, so each pairing
 * is written once and both directions agree.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<AssetKind, const char*>, 10> kNames{{
    {AssetKind::Template, "template"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Atlas, "atlas"},
    {AssetKind::Font, "font"},
    {AssetKind::Material, "material"},
    {AssetKind::Clip, "clip"},
    {AssetKind::Animator, "animator"},
    {AssetKind::Sound, "sound"},
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
}};

}  // namespace

const char* AssetKindName(AssetKind kind) {
    for (const auto& [value, name] : kNames)
        if (value == kind) return name;
    // Reached only by a value outside the enumerators, since the table lists all ten.
    return "bytes";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (name == text) return value;
    // An unknown name stays distinct from "bytes", which lets ReadManifest drop such an entry.
    return std::nullopt;
}

}  // namespace engine
