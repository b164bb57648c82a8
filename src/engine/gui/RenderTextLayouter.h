#pragma once

#include "engine/gui/TextLayouter.h"

#include <memory>

namespace engine {

class Font;
class TextLayout;

// Lays UI labels out with the renderer's text engine: the game font with its per-glyph fallback,
// wrapping, shrinking to fit, <color=...> tags, and shadow and outline as extra quads outside the
// glyph mesh, so that a label keeps exactly one glyph quad per character.
class RenderTextLayouter : public TextLayouter {
public:
    // `font` null: the shared game font.
    explicit RenderTextLayouter(std::shared_ptr<Font> font = nullptr);
    ~RenderTextLayouter() override;

    void Layout(const TextLayoutRequest& request, TextLayoutResult& result) override;

    // Installs a layouter on the shared game font for every label.
    static void InstallShared();

private:
    std::shared_ptr<Font> font_;
    std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine
