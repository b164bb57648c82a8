/*
 * Covers the object named "Canvas" by resizing the rectangle itself, not its scale, and keeps a
 * reference point on the same spot of the picture. The point's relative place must be measured
 * before the resize and written back after it, because its local position does not follow the new
 * size.
 */
#include "game/ui/layout/UIBackgroundAdapt2.h"

#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/layout/AdapterStart.h"

void UIBackgroundAdapt2::Start() {
    if (AdapterStart::HasPicture(*this, _image)) Adapt();
}

void UIBackgroundAdapt2::Update() {
    if (_screen.Changed()) Adapt();
}

void UIBackgroundAdapt2::Adapt() {
    _screen.Fitted();
    auto& rect = engine::RectTransform::Of(Owner());
    engine::GameObject* mark = refPoint.Get();
    // The middle stands in when the rectangle has no area to measure against.
    glm::vec2 fraction{0.5f};
    if (mark) {
        const glm::vec2 size = rect.Size();
        const glm::vec3 p = mark->GetTransform().LocalPosition();
        // Local positions count from the middle: in 800 x 600, a point at (200, -150) gives (0.75,
        // 0.25).
        if (size.x > 0.0f && size.y > 0.0f)
            fraction = {(size.x / 2.0f + p.x) / size.x, (size.y / 2.0f + p.y) / size.y};
    }
    engine::GameObject* canvas = Owner().GetWorld().Find("Canvas");
    auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    auto* image = _image.Get();
    auto sprite = image ? image->ActiveSprite() : nullptr;
    // The height test guards the division below.
    if (canvasRect && sprite && sprite->texture && sprite->texture->Height() > 0) {
        const glm::vec2 c = canvasRect->Size();
        const float d =
            static_cast<float>(sprite->texture->Width()) / static_cast<float>(sprite->texture->Height());
        const glm::vec3 world = GetTransform().Position();
        rect.SetAnchoredPosition(rect.AnchoredPosition() - glm::vec2(world));
        using Axis = engine::RectTransform::Axis;
        // A canvas narrower than the picture fixes the height and lets the width overhang,
        // otherwise the reverse. For a 1000 x 1500 texture, a 1080 x 1920 canvas gives 1280 x
        // 1920, and a 1600 x 1200 one gives 1600 x 2400.
        if (c.x / c.y < d) {
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, c.y);
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, d * c.y);
        } else {
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, c.x);
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, c.x / d);
        }
    }
    if (mark) {
        const glm::vec2 size = rect.Size();
        glm::vec3 p = mark->GetTransform().LocalPosition();
        // The inverse of the measurement above: (0.75, 0.25) in 1600 x 1200 becomes (400, -300).
        // If nothing was resized, a measured point returns to where it was.
        p.x = fraction.x * size.x - size.x / 2.0f;
        p.y = fraction.y * size.y - size.y / 2.0f;
        // The spot was read as a local position, so it is written back as one, through its anchors.
        if (auto* markRect = mark->GetComponent<engine::RectTransform>())
            markRect->SetPlaceInParent(glm::vec2(p));
        else
            mark->GetTransform().SetLocalPosition(p);
    }
}

POMVALE_COMPONENT(UIBackgroundAdapt2, "UIBackgroundAdapt2", engine::Component)
