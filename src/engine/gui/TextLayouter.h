#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/UiEnums.h"
#include "engine/scene/Color.h"

namespace engine {

class Texture;

// One quad of laid-out text in the label's own space.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 uv{0.0f};  // u0, v0 at the bottom left, u1, v1 at the top right
    Color color;
    const Texture* texture = nullptr;
    // The character this quad draws or copies (outline, shadow, bold), as an index into `glyphs`;
    // -1 when unknown.
    int glyph = -1;
};

// What a label asks of the text engine.
struct TextLayoutRequest {
    std::string_view text;
    std::string_view font;  // a font name of the data; empty: the game font
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 40.0f;
    glm::vec2 boxMin{0.0f};  // the label's rectangle in its own space
    glm::vec2 boxSize{0.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = false;
    float minFontSize = 10.0f;
    float maxFontSize = 0.0f;  // above 0: shrinking starts at this size rather than at fontSize
    float lineSpacing = 1.0f;
    Color color;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  // canvas units; 0 draws no outline
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};  // canvas units; zero draws no shadow
    bool richText = true;          // <color=...> tags
    bool avoidLoneWord = false;    // a wrapped text never ends on one word alone
};

// The laid-out text: shadow and outline quads (in `outline`) are drawn before the glyphs; one
// glyph quad per character, spaces included.
struct TextLayoutResult {
    std::vector<GlyphQuad> outline;
    std::vector<GlyphQuad> glyphs;
    glm::vec2 preferredSize{0.0f};  // unwrapped width and the height of its lines
    float fontSizeUsed = 0.0f;
    int lineCount = 0;
    int missingGlyphs = 0;  // characters no font has
    bool fits = true;       // the text fit its box at the size used
};

// The engine's text layout (fonts, wrapping, shrinking, outlines, colour tags), as UI labels use
// it. The render layer installs its implementation at start-up; without one labels draw nothing
// and prefer no size.
class TextLayouter {
public:
    virtual ~TextLayouter() = default;
    virtual void Layout(const TextLayoutRequest& request, TextLayoutResult& result) = 0;

    static void Install(std::shared_ptr<TextLayouter> layouter);
    static TextLayouter* Installed();
};

}  // namespace engine
