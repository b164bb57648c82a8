#pragma once

#include <string>

#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutSource.h"
#include "engine/gui/TextLayouter.h"
#include "engine/gui/UiEnums.h"

namespace engine {

struct UiRect;
class TextGlyphEffect;

// A text label in a UI rectangle ("Text" in templates): wraps, aligns, shrinks to fit its box,
// draws an outline outside the glyphs and reads <color=...> tags.
class UiText : public Graphic, public LayoutSource {
public:
    static void Describe(ClassBuilder<UiText>& c);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    // The font by its name in the data ("DR_Black", "GodoB"); empty draws with the game font.
    const std::string& FontName() const { return font_; }
    void SetFont(std::string name);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    void SetOutline(const Color& color, float width);
    const Color& OutlineColor() const { return outlineColor_; }
    float OutlineWidth() const { return outlineWidth_; }
    void SetShadow(const Color& color, glm::vec2 offset);
    void SetWrap(bool wrap);
    // Shrinks the text (down to `minSize`) until it fits the rectangle.
    bool ShrinksToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink, float minSize);
    // A wrapped text takes a word down rather than end on one word alone.
    void SetAvoidLoneWord(bool avoid);
    // Labels that shrink to fit and name the same fit group share one size, the smallest at which
    // each of them fits: buttons side by side read alike. A label looks for its group under its
    // nearest parent that holds another label of that name; labels that find the same parent form
    // one group, so two dialogs open at once never share one.
    const std::string& FitGroup() const { return fitGroup_; }
    void SetFitGroup(std::string group);

    // An effect that rewrites the alpha of the characters at each mesh build (typing); null for
    // none. Its owner clears it before it goes.
    TextGlyphEffect* GlyphEffect() const { return glyphEffect_; }
    void SetGlyphEffect(TextGlyphEffect* effect) { glyphEffect_ = effect; }

    // The layout for the current rectangle, redone when text, size or rectangle changed.
    const TextLayoutResult& Layout() const;

    void Populate(UiMesh& mesh) const override;
    glm::vec2 PreferredSize() const override;

private:
    TextLayoutRequest Request(const UiRect& rect, const Color& color) const;
    // The size this label would shrink to on its own; its group's size is the smallest of these.
    float OwnFitSize() const;
    // The fit group's shared size, or 0 when this label is alone in its group or has none.
    float GroupFontSize() const;

    std::string text_;
    std::string font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    float fontSize_ = 40.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
    float minFontSize_ = 10.0f;
    float lineSpacing_ = 1.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth_ = 0.0f;
    Color shadowColor_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset_{0.0f};
    bool richText_ = true;
    bool avoidLoneWord_ = false;
    std::string fitGroup_;
    TextGlyphEffect* glyphEffect_ = nullptr;

    mutable TextLayoutResult layout_;
    mutable std::string laidText_;
    mutable glm::vec2 laidBox_{-1.0f};
    mutable float laidSize_ = -1.0f;
    mutable Color laidColor_;
    mutable TextLayouter* laidWith_ = nullptr;
    mutable unsigned laidStamp_ = 0;
    mutable float laidCap_ = 0.0f;
    mutable float ownFit_ = 0.0f;
    mutable std::string ownFitText_;
    mutable glm::vec2 ownFitBox_{-1.0f};
    mutable float ownFitFontSize_ = -1.0f;
    mutable TextLayouter* ownFitWith_ = nullptr;
    mutable unsigned ownFitStamp_ = 0;
    unsigned stamp_ = 1;
};

}  // namespace engine
