// The run-time bindings of QIntroHelper: screens whose elements are made from templates (booster
// buttons, list items) mark them for tutorial steps here.
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/intro/QIntroHighlight.h"
#include "game/home/intro/QIntroTargetButton.h"
#include "game/levelflow/hud/QEraseGameDialog.h"

namespace {

constexpr const char* kHighlightName = "intro_highlight";

// A target button that is not on its way out: a recycled item may be bound again in the frame it
// was unbound.
QIntroTargetButton* LiveTargetButton(engine::GameObject& object) {
    for (QIntroTargetButton* button : object.GetComponents<QIntroTargetButton>())
        if (!button->IsDestroying()) return button;
    return nullptr;
}

engine::GameObject* HighlightChild(engine::GameObject& root) {
    for (engine::GameObject* child : root.Children())
        if (child->Name() == kHighlightName && !child->IsDestroying()) return child;
    return nullptr;
}

engine::RectTransform& AddHighlight(engine::GameObject& parent, const std::vector<std::string>& steps,
                                    glm::vec2 size) {
    engine::GameObject& child = engine::GameObject::Create(kHighlightName, &parent);
    engine::RectTransform& rect = engine::RectTransform::Of(child);
    rect.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    rect.GetTransform().SetLocalScale(1.0f);
    rect.GetTransform().SetLocalRotation(0.0f);
    rect.SetSizeDelta(size);
    child.AddComponent<QIntroHighlight>().bindIntroSteps = steps;
    return rect;
}

void BindTargetButton(engine::GameObject& object, const std::vector<std::string>& steps) {
    QIntroTargetButton* button = LiveTargetButton(object);
    if (!button) button = &object.AddComponent<QIntroTargetButton>();
    button->bindIntroSteps = steps;
}

}  // namespace

void QIntroHelper::AddIntroToBooster(engine::GameObject& boosterBtn,
                                     const QMatch3::BoosterHighlightCfg& introCfg, glm::vec2 size) {
    AddHighlight(boosterBtn, introCfg.introSteps, size);
    BindTargetButton(boosterBtn, introCfg.introSteps);
}

void QIntroHelper::AddIntroComponent(engine::GameObject& root, const std::vector<std::string>& introSteps,
                                     glm::vec2 size, glm::vec2 anchorPos) {
    AddHighlight(root, introSteps, size).SetAnchoredPosition(anchorPos);
    BindTargetButton(root, introSteps);
}

void QIntroHelper::RemoveIntroComponent(engine::GameObject& root) {
    // The engine destroys at the frame's end; the markers stop counting at once.
    if (engine::GameObject* child = HighlightChild(root)) {
        child->SetActive(false);
        root.GetWorld().Destroy(*child);
    }
    if (QIntroTargetButton* button = LiveTargetButton(root)) {
        button->Recover();
        button->SetEnabled(false);
        root.GetWorld().Destroy(*button);
    }
}
