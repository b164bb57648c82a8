#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Color.h"

namespace engine {

class Texture;

POMVALE_ENUM(BlendMode, int, Alpha, Additive, Premultiplied)

// How something is drawn, without shaders: a blend mode and a few named properties that the game
// sets by name. "_Color" and "_TintColor" multiply the vertex colours; "_MaskArea" (x0, y0, x1, y1
// in world units) clips to a rectangle, or with "_MaskOutside" 1 cuts that rectangle out, so that
// only what lies around it is drawn; "_Size" (0..3) cross-fades the sharp picture with its
// pre-blurred copy. Renderers share a material until one asks for its own copy.
class Material {
public:
    static std::shared_ptr<Material> Create(std::string name, BlendMode blend = BlendMode::Alpha);
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;  // "_Color", "_TintColor"; white when unset
    void SetColor(std::string_view property, const Color& color);
    glm::vec4 GetVector(std::string_view property) const;  // "_MaskArea"
    void SetVector(std::string_view property, const glm::vec4& value);
    float GetFloat(std::string_view property) const;  // "_Size", "_MaskOutside"
    void SetFloat(std::string_view property, float value);
    // "_RectArr": rectangles (x, y, width, height) in the local space of the root canvas that a UI
    // image leaves clear, drawing only what lies around them; empty rectangles cut nothing.
    const std::vector<glm::vec4>& GetVectorArray(std::string_view property) const;
    void SetVectorArray(std::string_view property, const std::vector<glm::vec4>& values);

    // The combined tint that vertices are multiplied by.
    Color Tint() const;
    const std::optional<glm::vec4>& MaskArea() const { return maskArea_; }
    bool MaskOutside() const { return maskOutside_; }
    float BlurSize() const { return blurSize_; }
    // The picture drawn at full blur; set by whoever owns the sharp texture.
    const std::shared_ptr<Texture>& BlurredTexture() const { return blurred_; }
    void SetBlurredTexture(std::shared_ptr<Texture> texture) { blurred_ = std::move(texture); }
    // Bumped on every change, so that batches know when to re-read it.
    unsigned Version() const { return version_; }

private:
    Material() = default;
    std::string name_;
    BlendMode blend_ = BlendMode::Alpha;
    std::optional<Color> color_;
    std::optional<Color> tintColor_;
    std::optional<glm::vec4> maskArea_;
    float blurSize_ = 0.0f;
    bool maskOutside_ = false;
    std::shared_ptr<Texture> blurred_;
    std::vector<glm::vec4> rectArr_;
    unsigned version_ = 0;
};

}  // namespace engine
