/*
 * Walks the object tree depth first from the roots and folds each value it meets into one running
 * 64-bit state. A component's fields become JSON text through their registered writers, and that
 * text is hashed. The order of the walk is part of the result, so changing the order of siblings,
 * components or fields changes the hash.
 */
#include "engine/scene/WorldHash.h"

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <string_view>

namespace engine {
namespace {

// FNV-1a over bytes: stable across runs and machines, unlike std::hash.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    void Text(std::string_view text) {
        // The length goes in first so that neighbouring texts can't run together: "ab" then "c"
        // and "a" then "bc" give different bytes.
        Number(text.size());
        Bytes(text.data(), text.size());
    }
    void Number(std::uint64_t number) { Bytes(&number, sizeof number); }
    // Hashes the exact bit pattern, so the slightest drift shows, and 0.0 and -0.0 count as
    // different.
    void Float(float number) { Number(std::bit_cast<std::uint32_t>(number)); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

void HashObject(const GameObject& object, Hasher& hasher) {
    hasher.Text(object.Name());
    hasher.Number(object.ActiveSelf() ? 1 : 0);
    const Transform& transform = object.GetTransform();
    for (int axis = 0; axis < 3; ++axis) hasher.Float(transform.LocalPosition()[axis]);
    hasher.Float(transform.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) hasher.Float(transform.LocalScale()[axis]);
    hasher.Number(object.Components().size());
    InstantiateContext ctx;
    for (const auto& component : object.Components()) {
        hasher.Number(component->Enabled() ? 1 : 0);
        const ClassInfo* info = component->Class();
        hasher.Text(info ? info->fullName : "?");
        // Goes from the component's own class up through its bases, so inherited fields are hashed
        // too. Without class info the component adds "?" and no fields.
        for (; info; info = info->base) {
            for (const FieldInfo& field : info->fields) {
                nlohmann::ordered_json value;
                field.write(*component, value, ctx);
                hasher.Text(field.name);
                hasher.Text(value.dump());
            }
        }
    }
    // The count keeps the shape of the tree in the hash: B as a child of A differs from B as the
    // sibling after A.
    hasher.Number(object.ChildCount());
    for (const GameObject* child : object.Children()) HashObject(*child, hasher);
}

}  // namespace

std::uint64_t HashWorld(const World& world) {
    Hasher hasher;
    hasher.Number(world.Roots().size());
    for (const GameObject* root : world.Roots()) HashObject(*root, hasher);
    return hasher.Value();
}

}  // namespace engine
