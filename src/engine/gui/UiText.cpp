/*
 * Turns a label's text and style into textured quads through the installed TextLayouter. Setters
 * advance stamp_, and two caches, one for the drawn layout and one for the label's own fitted
 * size, compare it along with box, text, font size and layouter to tell whether to lay out again.
 * Populate calls Layout, which first asks GroupFontSize for a cap; that gathers OwnFitSize from
 * the labels of the fit group. OwnFitSize does not apply the cap, so members do not feed back into
 * each other.
 */
#include "engine/gui/UiText.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/gui/TextGlyphEffect.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::shared_ptr<TextLayouter>& InstalledLayouter() {
    static std::shared_ptr<TextLayouter> layouter;
    return layouter;
}

}  // namespace

// Labels notice a new layouter by its address at their next Layout.
void TextLayouter::Install(std::shared_ptr<TextLayouter> layouter) {
    InstalledLayouter() = std::move(layouter);
}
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
    c.Field("fitGroup", &UiText::fitGroup_);
}

// An unchanged text returns early and leaves the stamp alone, so setting the same string every
// frame costs no new layout.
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

void UiText::SetFitGroup(std::string group) {
    if (group == fitGroup_) return;
    fitGroup_ = std::move(group);
    ++stamp_;
}

// Advances the stamp even when the size is the same, so each call makes the next Layout run the
// layouter again.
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

// Leaves maxFontSize at its default; Layout sets it afterwards, while OwnFitSize must measure
// without the group's limit.
TextLayoutRequest UiText::Request(const UiRect& rect, const Color& color) const {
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
    request.color = color;
    request.outlineColor = outlineColor_;
    request.outlineWidth = outlineWidth_;
    request.shadowColor = shadowColor_;
    request.shadowOffset = shadowOffset_;
    request.richText = richText_;
    return request;
}

// Cached apart from the drawn layout, since a grouped label asks its members for this at each
// Layout call. stamp_ starts at 1 and ownFitStamp_ at 0, so the first call measures.
float UiText::OwnFitSize() const {
    TextLayouter* layouter = TextLayouter::Installed();
    const UiRect rect = Rect().Rect();
    if (ownFitStamp_ == stamp_ && ownFitWith_ == layouter && ownFitBox_ == rect.size &&
        ownFitText_ == text_ && ownFitFontSize_ == fontSize_)
        return ownFit_;
    ownFitStamp_ = stamp_;
    ownFitWith_ = layouter;
    ownFitBox_ = rect.size;
    ownFitText_ = text_;
    ownFitFontSize_ = fontSize_;
    ownFit_ = fontSize_;
    if (!layouter) return ownFit_;
    // One scratch layout serves every label: only the size it settles on is kept.
    static TextLayoutResult scratch;
    layouter->Layout(Request(rect, color_), scratch);
    ownFit_ = scratch.fontSizeUsed;
    return ownFit_;
}

namespace {

// Visits the active labels of `group` that shrink to fit under `object`, itself included, without
// allocating: it runs as a grouped label draws, every frame.
template <typename Visit>
void VisitFitGroup(const GameObject& object, const std::string& group, Visit&& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* text = object.GetComponent<UiText>();
        text && text->Enabled() && text->ShrinksToFit() && text->FitGroup() == group)
        visit(*text);
    for (const GameObject* child : object.Children()) VisitFitGroup(*child, group, visit);
}

// The nearest parent of a label that holds another label of its group; null when none does.
const GameObject* FitScope(const UiText& label) {
    for (const GameObject* scope = label.Owner().Parent(); scope; scope = scope->Parent()) {
        // The label counts itself if it is active, enabled and shrinks to fit, so it takes a count
        // of two to show that another one is there.
        int members = 0;
        VisitFitGroup(*scope, label.FitGroup(), [&](const UiText&) { ++members; });
        if (members > 1) return scope;
    }
    return nullptr;
}

}  // namespace

// Returns 0 for no shared size. Three members that would fit at 32, 28 and 40 on their own each
// get 28.
float UiText::GroupFontSize() const {
    if (fitGroup_.empty() || !shrinkToFit_) return 0.0f;
    const GameObject* scope = FitScope(*this);
    if (!scope) return 0.0f;
    // Only labels that find the same parent belong together, so that every member of a group sees
    // the same members whatever its depth.
    int members = 0;
    float smallest = 0.0f;
    VisitFitGroup(*scope, fitGroup_, [&](const UiText& member) {
        // Say A and B share a row and C sits in the panel around it, all naming one group: A and B
        // stop at the row, C at the panel. C then skips both and, left alone, gets 0.
        if (&member != this && FitScope(member) != scope) return;
        const float size = member.OwnFitSize();
        if (size <= 0.0f) return;
        smallest = members++ == 0 ? size : std::min(smallest, size);
    });
    return members > 1 ? smallest : 0.0f;
}

const TextLayoutResult& UiText::Layout() const {
    TextLayouter* layouter = TextLayouter::Installed();
    // The label's own alpha is applied as it draws, so a fade neither lays the text out again nor
    // counts twice.
    const Color opaque{color_.r, color_.g, color_.b, 1.0f};
    const UiRect rect = Rect().Rect();
    // Worked out before the cache test and part of it: another member's new text can change the
    // cap while this label's own stamp stays put.
    const float cap = GroupFontSize();
    if (laidStamp_ == stamp_ && laidWith_ == layouter && laidBox_ == rect.size && laidText_ == text_ &&
        laidSize_ == fontSize_ && laidColor_ == opaque && laidCap_ == cap)
        return layout_;
    // Reset first, so that without a layouter the label holds an empty layout instead of its
    // former glyphs.
    layout_ = TextLayoutResult{};
    laidStamp_ = stamp_;
    laidWith_ = layouter;
    laidBox_ = rect.size;
    laidText_ = text_;
    laidSize_ = fontSize_;
    laidColor_ = opaque;
    laidCap_ = cap;
    if (!layouter) return layout_;
    TextLayoutRequest request = Request(rect, opaque);
    request.maxFontSize = cap;
    layouter->Layout(request, layout_);
    return layout_;
}

void UiText::Populate(UiMesh& mesh) const {
    const TextLayoutResult& layout = Layout();
    const Transform& transform = GetTransform();
    const Color tint = DrawColor();
    const int glyphCount = static_cast<int>(layout.glyphs.size());
    // The effect is told of four vertices per glyph, so 10 glyphs give 40; outline quads are not
    // in that count. This runs before the GlyphAlpha calls below.
    const bool faded = glyphEffect_ && glyphEffect_->ModifyMesh(glyphCount * 4);
    auto add = [&](const GlyphQuad& quad) {
        const glm::vec2 local[4] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = glm::vec2(transform.TransformPoint(glm::vec3(local[i], 0.0f)));
        Color color = quad.color;
        // Glyphs carry their own (tagged) colours; the label's alpha fades outline and glyphs alike.
        color.a *= tint.a;
        // An outline quad that carries its glyph's index fades with that glyph; an index outside
        // the glyph list is not passed to the effect.
        if (faded && quad.glyph >= 0 && quad.glyph < glyphCount)
            color.a *= glyphEffect_->GlyphAlpha(quad.glyph);
        mesh.SetTexture(quad.texture);
        mesh.AddQuad(corners, quad.uv, color);
    };
    // Outlines are added first, so the glyphs are drawn over them.
    for (const GlyphQuad& quad : layout.outline) add(quad);
    for (const GlyphQuad& quad : layout.glyphs) add(quad);
}

// Measured in the current rectangle under the group's cap; it shares the cache with drawing and
// may run the layouter.
glm::vec2 UiText::PreferredSize() const { return Layout().preferredSize; }

}  // namespace engine

POMVALE_COMPONENT(engine::UiText, "Text", engine::Graphic)
