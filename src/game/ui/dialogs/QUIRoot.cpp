/*
 * Builds the layer objects of the UI under one canvas object and wires them to a QUIManager added
 * to that same object. Build makes the layers first, stores references to them in the manager, and
 * only then activates the canvas, so whatever the activation wakes finds the references filled.
 * The camera is set up last, through the canvas's world. DrawBelow shares no state with Build: it
 * reads the sorting layer and order the UI canvas has at the moment of the call.
 */
#include "game/ui/dialogs/QUIRoot.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "base/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/dialogs/QBlankMaskTap.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUICamera.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

engine::GameObject& Stretched(const char* name, engine::GameObject& parent) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors on the parent's two corners with no size delta give the object its parent's size,
    // also after the parent changes.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::UiImage& Flat(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetColor(color);
    return image;
}

// The camera that draws the canvas carries the blasts' screen shake.
void SetUpCamera(engine::World& world) {
    // Only components on the root objects themselves are looked at, and the first camera found is
    // taken.
    engine::Camera* camera = nullptr;
    for (engine::GameObject* root : world.Roots()) {
        if (auto* found = root->GetComponent<engine::Camera>()) {
            camera = found;
            break;
        }
    }
    // QUICamera also marks a camera as done, so a second call on it adds nothing twice.
    if (!camera || camera->Owner().GetComponent<QUICamera>()) return;
    camera->Owner().AddComponent<QUICamera>();
    auto& clips = camera->Owner().GetComponent<engine::ClipAnimation>()
                      ? *camera->Owner().GetComponent<engine::ClipAnimation>()
                      : camera->Owner().AddComponent<engine::ClipAnimation>();
    // A clip that does not load is left out; the camera keeps its components without it.
    if (auto shake = QDialogAssets::LoadClip("common", "ground_zp")) clips.AddClip(shake, "ground_zp");
}

}  // namespace

QUIManager& QUIRoot::Build(engine::GameObject& canvas) {
    auto& content = Stretched("content", canvas);
    auto& top = Stretched("topUI", canvas);
    auto& mask = Stretched("maskLayer", content);
    Flat(mask, {kMaskRed, kMaskGreen, kMaskBlue, QUIManager::kMaskAlpha});
    mask.AddComponent<QBlankMaskTap>();
    // Clear but catching every touch while a dialog closes.
    auto& blocker = Stretched("transMaskLayer", content);
    Flat(blocker, {0.0f, 0.0f, 0.0f, 0.0f});
    auto& cover = engine::GameObject::Create("iphoneXMask", &canvas);
    auto& coverRect = cover.AddComponent<engine::RectTransform>();
    // A strip 90 units high along the top edge. The lines after it change only the horizontal
    // values and read the vertical ones back, so height and place stay.
    coverRect.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0.0f, 90.0f);
    // Across the whole top edge, however wide the screen.
    coverRect.SetAnchorMin({0.0f, coverRect.AnchorMin().y});
    coverRect.SetAnchorMax({1.0f, coverRect.AnchorMax().y});
    coverRect.SetSizeDelta({0.0f, coverRect.SizeDelta().y});
    Flat(cover, {0.0f, 0.0f, 0.0f, 1.0f});

    auto& manager = canvas.AddComponent<QUIManager>();
    manager.contentTrans = engine::Ref<engine::GameObject>(&content);
    manager.topUITrans = engine::Ref<engine::GameObject>(&top);
    manager.maskLayer = engine::Ref<engine::GameObject>(&mask);
    manager.transMaskLayer = engine::Ref<engine::GameObject>(&blocker);
    manager.iphoneXMask = engine::Ref<engine::GameObject>(&cover);
    canvas.SetActive(true);
    SetUpCamera(canvas.GetWorld());
    return manager;
}

void QUIRoot::DrawBelow(engine::GameObject& screen, const engine::GameObject& canvas) {
    const auto* root = canvas.GetComponent<engine::Canvas>();
    if (!root) return;
    // Only canvases that sort themselves have a place in the draw order; the others draw with them.
    // Those on a lower sorting layer already draw below the UI.
    std::vector<engine::Canvas*> above;
    int highest = INT_MIN;
    for (engine::Canvas* own : screen.GetComponentsInChildren<engine::Canvas>(true)) {
        if (!own->DrawsItself() || own->SortingLayer() < root->SortingLayer()) continue;
        above.push_back(own);
        highest = std::max(highest, own->SortingOrder());
    }
    // This return also keeps INT_MIN out of the subtraction below, which would overflow.
    if (above.empty()) return;
    // One shift for all, never upward. With the UI at order 100 and canvases at 105 and 98, the
    // shift is -6 and they land on 99 and 92; if the highest is already below 100, it is 0.
    const int shift = std::min(0, root->SortingOrder() - 1 - highest);
    for (engine::Canvas* own : above) {
        own->SetSortingLayer(root->SortingLayer());
        own->SetSortingOrder(own->SortingOrder() + shift);
    }
}
