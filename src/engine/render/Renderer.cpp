/*
 * Applies a renderer's material to what it draws: the tint multiplies colours, the mask area
 * becomes a clip or a hole, and vertices are packed into bytes. The material stays shared until
 * OwnMaterial swaps in a private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace engine {

std::string_view Renderer::SortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next OwnMaterial call clone again, so that changes do not reach other users of the
    // shared material.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : Material::Create("Default");
        ownsMaterial_ = true;
    }
    return material_;
}

Color Renderer::Tinted(const Color& color) const {
    if (!material_) return color;
    const Color tint = material_->Tint();
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

BlendMode Renderer::Blend() const { return material_ ? material_->Blend() : BlendMode::Alpha; }

const glm::vec4* Renderer::Clip() const {
    // Clip and MaskHole test MaskOutside in opposite ways, so at most one of them returns a given
    // mask area.
    if (!material_ || !material_->MaskArea() || material_->MaskOutside()) return nullptr;
    return &*material_->MaskArea();
}

const glm::vec4* Renderer::MaskHole() const {
    if (!material_ || !material_->MaskArea() || !material_->MaskOutside()) return nullptr;
    return &*material_->MaskArea();
}

Vertex Renderer::MakeVertex(glm::vec2 position, const Color& color, glm::vec2 uv) {
    Vertex vertex;
    vertex.position = position;
    vertex.r = ToByte(color.r);
    vertex.g = ToByte(color.g);
    vertex.b = ToByte(color.b);
    vertex.a = ToByte(color.a);
    vertex.uv = uv;
    return vertex;
}

std::uint8_t Renderer::ToByte(float channel) {
    // Written as a negation so that NaN also becomes 0 and never reaches the cast.
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    // Adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

}  // namespace engine
