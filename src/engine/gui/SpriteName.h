#pragma once

#include "engine/scene/ComponentClass.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sprite;

// A sprite named in a template ("bundle:name", or a name in the template's own bundle), found
// through the loaded bundles when first drawn.
struct SpriteName {
    std::string name;
    friend bool operator==(const SpriteName&, const SpriteName&) = default;
};

// Finds sprites by name for UI images. The asset layer installs its lookup at start-up; without
// one (tests that draw nothing) every name reads as missing.
class SpriteLookup {
public:
    using Finder = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;
    static void Install(Finder finder);
    static std::shared_ptr<const Sprite> Find(std::string_view name);
};

template <>
struct FieldCodec<SpriteName> {
    static FieldKind Kind() { return FieldKind::Asset; }
    static std::string Detail() { return "sprite"; }
    static void Read(const nlohmann::ordered_json& json, SpriteName& value, InstantiateContext& ctx) {
        fieldjson::ReadString(json, value.name, ctx);
    }
    static void Write(const SpriteName& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteString(value.name, json);
    }
};

// A button method named in a template, called on a component of the button's own template.
struct MethodName {
    std::string name;
};

template <>
struct FieldCodec<MethodName> {
    static FieldKind Kind() { return FieldKind::String; }
    static std::string Detail() { return "method"; }
    static void Read(const nlohmann::ordered_json& json, MethodName& value, InstantiateContext& ctx) {
        fieldjson::ReadString(json, value.name, ctx);
    }
    static void Write(const MethodName& value, nlohmann::ordered_json& json, InstantiateContext&) {
        fieldjson::WriteString(value.name, json);
    }
};

}  // namespace engine
