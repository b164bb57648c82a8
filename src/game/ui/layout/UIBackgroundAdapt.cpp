/*
 * Covers the parent canvas by scaling the object, leaving its rectangle at the texture's own size.
 * The fit runs at the start if a picture shows, and again after a screen change once it has run.
 */
#include "game/ui/layout/UIBackgroundAdapt.h"

#include <algorithm>

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/ui/layout/AdapterStart.h"

void UIBackgroundAdapt::Start() {
    if (AdapterStart::HasPicture(*this, _image)) Adapt();
}

void UIBackgroundAdapt::Update() {
    if (_screen.Changed()) Adapt();
}

void UIBackgroundAdapt::Adapt() {
    _screen.Fitted();
    auto* image = Owner().GetComponent<engine::UiImage>();
    auto sprite = image ? image->ActiveSprite() : nullptr;
    if (!sprite || !sprite->texture) return;
    const float tw = static_cast<float>(sprite->texture->Width());
    const float th = static_cast<float>(sprite->texture->Height());
    if (tw <= 0.0f || th <= 0.0f) return;
    auto& rect = engine::RectTransform::Of(Owner());
    const glm::vec3 world = GetTransform().Position();
    // Taking the world position off the anchored one brings the object to the world origin,
    // exactly so while its parents are neither scaled nor turned.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - glm::vec2(world));
    rect.SetSize({tw, th});
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    auto* canvas = Owner().GetComponentInParent<engine::Canvas>(true);
    auto* canvasRect = canvas ? canvas->Owner().GetComponent<engine::RectTransform>() : nullptr;
    // Without a canvas rectangle the picture keeps its native size at scale 1.
    if (!canvasRect) return;
    // The larger ratio covers both sides: a 1000 x 1500 texture on a 1080 x 1920 canvas needs 1.28
    // and 1.08, so it becomes 1280 x 1920.
    const float s = std::max(canvasRect->Size().y / th, canvasRect->Size().x / tw);
    GetTransform().SetLocalScale(glm::vec3(s));
}

POMVALE_COMPONENT(UIBackgroundAdapt, "UIBackgroundAdapt", engine::Component)
