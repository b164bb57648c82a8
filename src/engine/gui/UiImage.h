#pragma once

#include <memory>

#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutSource.h"
#include "engine/gui/SpriteName.h"
#include "engine/gui/UiEnums.h"

namespace engine {

class Sprite;

// Draws a sprite in a UI rectangle ("Image" in templates): stretched, nine-sliced (frames and panels keep
// their corners), or filled part way (bars). Taps on nearly transparent parts can be let through.
class UiImage : public Graphic, public LayoutSource {
public:
    POMVALE_NESTED_ENUM(Type, int, Simple, Sliced, Filled)
    POMVALE_NESTED_ENUM(FillMethod, int, Horizontal, Vertical)

    static void Describe(ClassBuilder<UiImage>& c);

    // The sprite named in the template, found when first needed; SetSprite replaces it.
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Drawn instead of the sprite while set (a locked look, a remote picture).
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return override_; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { override_ = std::move(sprite); }
    // The sprite that is drawn: the override when set.
    std::shared_ptr<const Sprite> ActiveSprite() const;

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0: fill from the left (bottom); 1: from the right (top).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Taps where the sprite's alpha is below this pass through; needs the sprite's CPU pixels.
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }

    // Makes the rectangle the sprite's own size.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    void Populate(UiMesh& mesh) const override;
    bool HitsLocalPoint(glm::vec2 local) const override;
    // Found through the sprite lookup; an unknown name keeps the sprite shown and is logged.
    void SetAnimatedSprite(std::string_view spriteName) override;
    glm::vec2 PreferredSize() const override;

    // Texture coordinates of a sprite's region: u0, v0 at its bottom left, u1, v1 at its top right.
    static glm::vec4 SpriteUv(const Sprite& sprite);

private:
    void PopulateSimple(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                        const Color& color) const;
    // Around the holes of the material's "_RectArr" only: a dark layer with clear windows.
    void PopulateCutOut(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                        const Color& color) const;
    void PopulateSliced(UiMesh& mesh, const Sprite& sprite, glm::vec2 min, glm::vec2 max,
                        const Color& color) const;
    void PopulateFilled(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                        const Color& color) const;
    // The sprite's texture pixel under a local point, for alpha hit tests.
    bool PixelAt(const Sprite& sprite, glm::vec2 local, int& x, int& y) const;

    SpriteName sprite_;
    mutable std::shared_ptr<const Sprite> resolved_;
    mutable bool looked_ = false;
    std::shared_ptr<const Sprite> override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0.0f;
};

}  // namespace engine
