#include "game/match3/view/QEraseMapUIBackground.h"

#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/pictures/QImageConverter.h"

engine::UiImage* QEraseMapUIBackground::GetImage() const { return Owner().GetComponent<engine::UiImage>(); }

void QEraseMapUIBackground::Start() {
    auto* image = GetImage();
    if (image && image->ActiveSprite()) {
        AdaptImage();
        return;
    }
    // A raw picture comes later, through the converter. The converter runs no completion of its
    // own, so the overlay that sets the picture also calls AdaptImage itself.
    if (auto* converter = Owner().GetComponent<QImageConverter>()) {
        engine::Ref<QEraseMapUIBackground> self(this);
        converter->SetConvertCallBack([self] {
            if (self) self->AdaptImage();
        });
    }
}

void QEraseMapUIBackground::AdaptImage() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 fraction{0.5f};
    engine::GameObject* mark = refPoint.Get();
    if (mark) {
        const glm::vec2 size = rect->Size();
        const glm::vec3 local = mark->GetTransform().LocalPosition();
        if (size.x > 0.0f && size.y > 0.0f)
            fraction = {(size.x / 2.0f + local.x) / size.x, (size.y / 2.0f + local.y) / size.y};
    }
    FitImage();
    if (mark) {
        const glm::vec2 size = rect->Size();
        glm::vec3 local = mark->GetTransform().LocalPosition();
        local.x = fraction.x * size.x - size.x / 2.0f;
        local.y = fraction.y * size.y - size.y / 2.0f;
        // The spot was read as a local position, so it is written back as one, through its anchors.
        if (auto* markRect = mark->GetComponent<engine::RectTransform>())
            markRect->SetPlaceInParent({local.x, local.y});
        else
            mark->GetTransform().SetLocalPosition(local);
    }
}

void QEraseMapUIBackground::FitImage() {
    auto* image = GetImage();
    auto sprite = image ? image->ActiveSprite() : nullptr;
    if (!sprite || !sprite->texture || sprite->texture->Height() <= 0) return;
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 screen = engine::RectTransform::kCanvasSize;
    if (QUIManager* manager = QUIManager::Existing()) {
        if (auto* root = manager->RootRect()) screen = root->Size();
    }
    const float aspect =
        static_cast<float>(sprite->texture->Width()) / static_cast<float>(sprite->texture->Height());
    // At the world origin: the rectangle owns the transform's place, so move its anchored position.
    const glm::vec3 world = Owner().GetTransform().Position();
    rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(world));
    using Axis = engine::RectTransform::Axis;
    if (screen.x / screen.y < aspect) {
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, screen.y);
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, aspect * screen.y);
    } else {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, screen.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, screen.x / aspect);
    }
}

POMVALE_COMPONENT(QEraseMapUIBackground, "QEraseMapUIBackground", QComponentBase)
