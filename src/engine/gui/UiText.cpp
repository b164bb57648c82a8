#include "engine/gui/UiText.h"

#include "engine/gui/RectTransform.h"

namespace engine {

namespace {

std::shared_ptr<TextLayouter>& InstalledLayouter() {
    static std::shared_ptr<TextLayouter> layouter;
    return layouter;
}

}  // namespace

void TextLayouter::Install(std::shared_ptr<TextLayouter> layouter) { InstalledLayouter() = std::move(layouter); }
TextLayouter* TextLayouter::Installed() { return InstalledLayouter().get(); }

void UiText::Describe(ClassBuilder<UiText>& c) {
    c.Field("text", &UiText::text_);
    c.Field("font", &UiText::font_);
    c.Field("fontStyle", &UiText::fontStyle_);
    c.Field("fontSize", &UiText::fontSize_);
    c.Field("alignment", &UiText::alignment_);
    c.Field("wrap", &UiText::wrap_);
    c.Field("shrinkToFit", &UiText::shrinkToFit_);
    c.Field("minFontSize", &UiText::minFontSize_);
    c.Field("lineSpacing", &UiText::lineSpacing_);
    c.Field("outlineColor", &UiText::outlineColor_);
    c.Field("outlineWidth", &UiText::outlineWidth_);
    c.Field("shadowColor", &UiText::shadowColor_);
    c.Field("shadowOffset", &UiText::shadowOffset_);
    c.Field("richText", &UiText::richText_);
    c.Field("avoidLoneWord", &UiText::avoidLoneWord_);
}

void UiText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++stamp_;
}

void UiText::SetFont(std::string name) {
    if (name == font_) return;
    font_ = std::move(name);
    ++stamp_;
}

void UiText::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    ++stamp_;
}

void UiText::SetAvoidLoneWord(bool avoid) {
    avoidLoneWord_ = avoid;
    ++stamp_;
}

void UiText::SetFontSize(float size) {
    fontSize_ = size;
    ++stamp_;
}

void UiText::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    ++stamp_;
}

void UiText::SetOutline(const Color& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    ++stamp_;
}

void UiText::SetWrap(bool wrap) {
    wrap_ = wrap;
    ++stamp_;
}

void UiText::SetShrinkToFit(bool shrink, float minSize) {
    shrinkToFit_ = shrink;
    minFontSize_ = minSize;
    ++stamp_;
}

void UiText::SetShadow(const Color& color, glm::vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    ++stamp_;
}

const TextLayoutResult& UiText::Layout() const {
    TextLayouter* layouter = TextLayouter::Installed();
    // The label's own alpha is applied as it draws, so a fade neither lays the text out again nor
    // counts twice.
    const Color opaque{color_.r, color_.g, color_.b, 1.0f};
    const UiRect rect = const_cast<UiText*>(this)->Rect().Rect();
    if (laidStamp_ == stamp_ && laidWith_ == layouter && laidBox_ == rect.size && laidText_ == text_ && laidSize_ == fontSize_ &&
        laidColor_ == opaque)
        return layout_;
    layout_ = TextLayoutResult{};
    laidStamp_ = stamp_;
    laidWith_ = layouter;
    laidBox_ = rect.size;
    laidText_ = text_;
    laidSize_ = fontSize_;
    laidColor_ = opaque;
    if (!layouter) return layout_;
    TextLayoutRequest request;
    request.text = text_;
    request.font = font_;
    request.fontStyle = fontStyle_;
    request.avoidLoneWord = avoidLoneWord_;
    request.fontSize = fontSize_;
    request.boxMin = rect.min;
    request.boxSize = rect.size;
    request.alignment = alignment_;
    request.wrap = wrap_;
    request.shrinkToFit = shrinkToFit_;
    request.minFontSize = minFontSize_;
    request.lineSpacing = lineSpacing_;
    request.color = opaque;
    request.outlineColor = outlineColor_;
    request.outlineWidth = outlineWidth_;
    request.shadowColor = shadowColor_;
    request.shadowOffset = shadowOffset_;
    request.richText = richText_;
    layouter->Layout(request, layout_);
    return layout_;
}

void UiText::Populate(UiMesh& mesh) const {
    const TextLayoutResult& layout = Layout();
    const Transform& transform = GetTransform();
    const Color tint = DrawColor();
    auto add = [&](const GlyphQuad& quad) {
        const glm::vec2 local[4] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(transform.TransformPoint(glm::vec3(local[i], 0.0f)));
        Color color = quad.color;
        // Glyphs carry their own (tagged) colours; the label's alpha fades outline and glyphs alike.
        color.a *= tint.a;
        mesh.SetTexture(quad.texture);
        mesh.AddQuad(corners, quad.uv, color);
    };
    for (const GlyphQuad& quad : layout.outline) add(quad);
    for (const GlyphQuad& quad : layout.glyphs) add(quad);
}

glm::vec2 UiText::PreferredSize() const { return Layout().preferredSize; }

}  // namespace engine

POMVALE_COMPONENT(engine::UiText, "Text", engine::Graphic)
