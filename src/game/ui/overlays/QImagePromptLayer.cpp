/*
 * Queues picture prompts as events arrive and works them off in Update, which starts a new one
 * only when the last picture is no longer active.
 */
#include "game/ui/overlays/QImagePromptLayer.h"

#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/timers/BehaviourExt.h"

void QImagePromptLayer::Awake() {
    QComponentBase::Awake();
    // The pictures are the overlay's own children, so they all start hidden.
    for (engine::GameObject* child : Owner().Children()) child->SetActive(false);
    engine::Ref<QImagePromptLayer> self(this);
    GetEventComp().Listen<GameEvents::PromptShowImage>([self](GameEvents::PromptShowImage* event) {
        if (event && self) self->_promptTextQueue.push_back({event->text, event->callback});
    });
}

void QImagePromptLayer::Update() {
    if (_promptTextQueue.empty()) return;
    if (target && target->ActiveSelf()) return;
    // Moved out before the pop, which destroys the queue's entry.
    PromptUnit unit = std::move(_promptTextQueue.front());
    _promptTextQueue.pop_front();
    engine::GameObject* shown = nullptr;
    for (engine::GameObject* child : Owner().Children()) {
        if (child->Name() == unit.text) {
            shown = child;
            break;
        }
    }
    // Also set when no child matches: an empty target leaves the next Update free to take the
    // following prompt.
    target = engine::Ref<engine::GameObject>(shown);
    if (!shown) return;
    shown->SetActive(true);
    engine::Ref<engine::GameObject> picture(shown);
    // Hiding the picture is what frees the queue, and it happens before the callback runs.
    BehaviourExt::Delay(this, kShowSeconds, [picture, unit] {
        if (picture) picture->SetActive(false);
        if (unit.callback) unit.callback(unit.text);
    });
}

POMVALE_COMPONENT(QImagePromptLayer, "QImagePromptLayer", QComponentBase)
