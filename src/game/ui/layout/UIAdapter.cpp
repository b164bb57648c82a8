/*
 * Gives the object its sprite's size and then a uniform scale worked out against the UI root.
 * Start fits only if a picture is present; Update refits only after an earlier fit.
 */
#include "game/ui/layout/UIAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/layout/AdapterStart.h"

void UIAdapter::Start() {
    if (AdapterStart::HasPicture(*this, _image)) Adapt();
}

void UIAdapter::Update() {
    if (_screen.Changed()) Adapt();
}

void UIAdapter::Adapt() {
    // Noted before the early returns, so a pass without a sprite is not retried each frame.
    _screen.Fitted();
    auto* image = Owner().GetComponent<engine::UiImage>();
    auto sprite = image ? image->ActiveSprite() : nullptr;
    if (!sprite) return;
    const float w = std::trunc(sprite->rect.z);
    const float h = std::trunc(sprite->rect.w);
    auto& rect = engine::RectTransform::Of(Owner());
    rect.SetSize({w, h});
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    QUIManager* manager = QUIManager::Existing();
    engine::RectTransform* root = manager ? manager->RootRect() : nullptr;
    // Without a UI root the picture stays at sprite size and scale 1.
    if (!root || w <= 0.0f || h <= 0.0f) return;
    float sW = root->Size().x / w;
    float sH = root->Size().y / h;
    if (maxScale > 0.0f) {
        sW = std::min(sW, maxScale);
        sH = std::min(sH, maxScale);
    }
    // Applied after the upper limit, so the lower one wins if they conflict.
    if (minScale > 0.0f) {
        sW = std::max(sW, minScale);
        sH = std::max(sH, minScale);
    }
    // A 720 x 1440 sprite on a 1080 x 1920 root gives 1.5 by width, about 1.33 by height, and the
    // larger, 1.5, to cover.
    const float s = adaptType == AdaptType::Width    ? sW
                    : adaptType == AdaptType::Height ? sH
                                                     : std::max(sW, sH);
    GetTransform().SetLocalScale(glm::vec3(s));
}

POMVALE_COMPONENT(UIAdapter, "UIAdapter", QComponentBase)
