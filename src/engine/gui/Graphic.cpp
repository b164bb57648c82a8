#include "engine/gui/Graphic.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.Field("color", &Graphic::color_);
    c.Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform& Graphic::Rect() const { return RectTransform::Of(Owner()); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

Color Graphic::DrawColor() const {
    Color color = color_;
    if (material_) {
        const Color tint = material_->Tint();
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    return color;
}

}  // namespace engine

POMVALE_COMPONENT(engine::Graphic, "Graphic", engine::Component)
