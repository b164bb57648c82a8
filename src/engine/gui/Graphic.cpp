/*
 * Gives graphics their shared behaviour: finding their rectangle and canvas, working out the
 * drawing colour and taking the values that an animation clip writes.
 */
#include "engine/gui/Graphic.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include "base/Log.h"

namespace engine {

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.Field("color", &Graphic::color_);
    c.Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform& Graphic::Rect() const { return RectTransform::Of(Owner()); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

// The tint multiplies each channel, so an own alpha of 0.8 under a tint alpha of 0.5 gives 0.4;
// color_ itself stays as it was set.
Color Graphic::DrawColor() const {
    Color color = color_;
    if (material_) {
        const Color tint = material_->Tint();
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    return color;
}

void Graphic::SetAnimatedColor(const Color& color) {
    const float alpha = color_.a;
    color_ = color;
    // Red, green and blue still follow the clip; while the group is enabled, the alpha from before
    // the call is put back.
    if (const auto* group = Owner().GetComponent<CanvasGroup>(); group && group->Enabled()) color_.a = alpha;
}

void Graphic::SetAnimatedSprite(std::string_view spriteName) {
    base::Log::Warningf("{}: text has no sprite to swap for \"{}\"", Owner().Path(), spriteName);
}

}  // namespace engine

POMVALE_COMPONENT(engine::Graphic, "Graphic", engine::Component)
