#pragma once

#include "engine/anim/Animatable.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Sprite;

// Draws one sprite at its object's transform: simple, or nine-sliced to a size. Clips drive its
// colour and swap its sprite by name.
class SpriteRenderer : public Renderer, public Animatable {
public:
    // Templates name the sprite and the sorting; they are applied when the renderer wakes.
    static void Describe(ClassBuilder<SpriteRenderer>& c) {
        c.Field("sprite", &SpriteRenderer::spriteName_);
        c.Field("color", &SpriteRenderer::color_);
        c.Field("flipX", &SpriteRenderer::flipX_);
        c.Field("flipY", &SpriteRenderer::flipY_);
        c.Field("size", &SpriteRenderer::size_);
        c.Field("sortingLayer", &SpriteRenderer::layerName_);
        c.Field("sortingOrder", &SpriteRenderer::order_);
    }

    enum class DrawMode { Simple, Sliced };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    // Size in units for sliced drawing; simple drawing uses the sprite's own size.
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

    Color AnimatedColor() const override { return color_; }
    void SetAnimatedColor(const Color& color) override { color_ = color; }
    // Found through the sprite lookup; an unknown name keeps the sprite shown and is logged.
    void SetAnimatedSprite(std::string_view spriteName) override;

protected:
    void Awake() override;

private:
    void Emit(DrawList& list, const SortKey& key, const Texture* texture, const Color& color,
              const glm::mat4& toWorld) const;

    std::shared_ptr<const Sprite> sprite_;
    Color color_{};
    bool flipX_ = false;
    bool flipY_ = false;
    DrawMode mode_ = DrawMode::Simple;
    glm::vec2 size_{0.0f};
    SpriteName spriteName_;
    std::string layerName_;
    int order_ = 0;
};

}  // namespace engine
