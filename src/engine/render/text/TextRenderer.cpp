/*
 * Draws a text from a cached layout. A setter that really changes the text or colour marks the
 * layout stale, and the next Collect or GetLayout rebuilds it once, however many changes came
 * before.
 */
#include "engine/render/text/TextRenderer.h"

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

namespace engine {

void TextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextRenderer::SetColor(const Color& color) {
    if (color == settings_.color) return;
    settings_.color = color;
    dirty_ = true;
}

const TextLayout& TextRenderer::GetLayout() {
    if (dirty_) {
        layout_.Layout(text_, settings_);
        dirty_ = false;
    }
    return layout_;
}

void TextRenderer::Collect(DrawList& list, std::uint32_t treeOrder) {
    // The tint goes in as the quads are appended, so an animated tint leaves the layout valid.
    GetLayout().Append(list, KeyFor(treeOrder), GetTransform().LocalToWorld(), Tinted(tint_), Blend(), Clip());
}

void TextRenderer::SetAnimatedSprite(std::string_view spriteName) {
    base::Log::Warningf("{}: text has no sprite to swap for \"{}\"", Owner().Path(), spriteName);
}

}  // namespace engine

POMVALE_COMPONENT(engine::TextRenderer, "TextRenderer", engine::Component)
