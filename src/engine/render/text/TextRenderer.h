#pragma once

#include "engine/anim/Animatable.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

#include <string>

namespace engine {

// Text drawn in the world (board labels, flying scores), laid out again only when its text or
// settings change. Clips tint it over its own colours without laying it out again.
class TextRenderer : public Renderer, public Animatable {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const TextSettings& Settings() const { return settings_; }
    // Changes settings through a callback, then lays out again on the next draw.
    template <typename Edit>
    void EditSettings(Edit&& edit) {
        edit(settings_);
        dirty_ = true;
    }
    const Color& GetColor() const { return settings_.color; }
    void SetColor(const Color& color);

    // The layout as of the last change (laid out now when stale).
    const TextLayout& GetLayout();

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

    Color AnimatedColor() const override { return tint_; }
    void SetAnimatedColor(const Color& color) override { tint_ = color; }
    // Text has glyphs, not a sprite: the request is logged and ignored.
    void SetAnimatedSprite(std::string_view spriteName) override;

private:
    std::string text_;
    TextSettings settings_;
    TextLayout layout_;
    bool dirty_ = true;
    Color tint_{};
};

}  // namespace engine
