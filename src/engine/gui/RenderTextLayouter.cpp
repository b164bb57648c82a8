#include "engine/gui/RenderTextLayouter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

namespace {

// The thickening of a bold label, as a share of its size.
constexpr float kBoldOffset = 0.035f;

TextAlign AlignOf(TextAnchor anchor) { return static_cast<TextAlign>(static_cast<int>(anchor)); }

}  // namespace

RenderTextLayouter::RenderTextLayouter(std::shared_ptr<Font> font)
    : font_(std::move(font)), layout_(std::make_unique<TextLayout>()) {}

RenderTextLayouter::~RenderTextLayouter() = default;

void RenderTextLayouter::InstallShared() { TextLayouter::Install(std::make_shared<RenderTextLayouter>()); }

void RenderTextLayouter::Layout(const TextLayoutRequest& request, TextLayoutResult& result) {
    result = TextLayoutResult{};
    std::shared_ptr<Font> font = font_ ? font_ : Font::Get(request.font);
    if (!font) return;

    TextSettings settings;
    settings.font = font;
    settings.size = request.fontSize;
    settings.color = request.color;
    settings.align = AlignOf(request.alignment);
    settings.rect = {request.boxMin.x, request.boxMin.y, request.boxMin.x + request.boxSize.x,
                     request.boxMin.y + request.boxSize.y};
    settings.wrap = request.wrap;
    settings.lineSpacing = request.lineSpacing;
    settings.richText = request.richText;
    settings.avoidLoneWord = request.avoidLoneWord;
    settings.bestFit = request.shrinkToFit;
    // Shrinking never grows a label past the size its designer gave it.
    const float largest =
        request.maxFontSize > 0.0f ? std::min(request.fontSize, request.maxFontSize) : request.fontSize;
    settings.maxSize = std::max(1, static_cast<int>(std::floor(largest)));
    settings.minSize = std::clamp(static_cast<int>(std::ceil(request.minFontSize)), 1, settings.maxSize);
    layout_->Layout(request.text, settings);
    // Pages get their textures when glyphs are first drawn into them.
    font->Atlas().Flush();

    result.fontSizeUsed = layout_->FontSize();
    result.lineCount = layout_->LineCount();
    result.preferredSize = layout_->PreferredSize();
    result.missingGlyphs = layout_->MissingGlyphs();
    result.fits = layout_->Fits();

    const std::vector<TextQuad>& quads = layout_->Quads();
    // Blank characters borrow the first page so that they never split a run of triangles.
    const Texture* blank = font->Atlas().PageTexture(0);
    auto quadOf = [&](const TextQuad& quad, glm::vec2 offset, const Color& color) {
        GlyphQuad out;
        out.min = quad.corners[0] + offset;
        out.max = quad.corners[2] + offset;
        out.uv = quad.uv;
        out.color = color;
        out.texture = quad.page >= 0 ? font->Atlas().PageTexture(quad.page) : blank;
        out.glyph = static_cast<int>(&quad - quads.data());
        return out;
    };
    // A label shrunk to fit keeps its outline and drop in proportion to its letters.
    const float shrink =
        request.fontSize > 0.0f ? std::min(1.0f, result.fontSizeUsed / request.fontSize) : 1.0f;
    const float outlineWidth = request.outlineWidth * shrink;
    const glm::vec2 shadowOffset = request.shadowOffset * shrink;
    const bool shadow = request.shadowOffset.x != 0.0f || request.shadowOffset.y != 0.0f;
    const bool outline = request.outlineWidth > 0.0f;
    const bool bold = request.fontStyle == FontStyle::Bold;
    std::size_t drawn = 0;
    for (const TextQuad& quad : quads) drawn += quad.page >= 0 ? 1 : 0;
    result.outline.reserve(drawn * ((shadow ? (outline ? 1 + kOutlineCopies : 1) : 0) +
                                    (outline ? kOutlineCopies : 0) + (bold ? 1 : 0)));
    if (shadow) {
        // The drop is the outlined word's own silhouette, set below it.
        for (const TextQuad& quad : quads) {
            if (quad.page < 0) continue;
            Color color = request.shadowColor;
            color.a *= quad.color.a;
            result.outline.push_back(quadOf(quad, shadowOffset, color));
            if (!outline) continue;
            for (const auto& d : kOutlineDirections)
                result.outline.push_back(
                    quadOf(quad, shadowOffset + glm::vec2(d[0], d[1]) * outlineWidth, color));
        }
    }
    if (outline) {
        for (const TextQuad& quad : quads) {
            if (quad.page < 0) continue;
            Color color = request.outlineColor;
            color.a *= quad.color.a;
            for (const auto& d : kOutlineDirections)
                result.outline.push_back(quadOf(quad, glm::vec2(d[0], d[1]) * outlineWidth, color));
        }
    }
    if (bold) {
        // A second copy a little to the right thickens every stem, as a bold cut would.
        const glm::vec2 offset(std::max(1.0f, result.fontSizeUsed * kBoldOffset), 0.0f);
        for (const TextQuad& quad : quads)
            if (quad.page >= 0) result.outline.push_back(quadOf(quad, offset, quad.color));
    }
    result.glyphs.reserve(quads.size());
    for (const TextQuad& quad : quads) result.glyphs.push_back(quadOf(quad, glm::vec2(0.0f), quad.color));
}

}  // namespace engine
