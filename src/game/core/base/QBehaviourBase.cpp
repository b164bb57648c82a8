/*
 * Fetches the owner's event component on first use and keeps a reference; once that reference is
 * empty, the next call asks again.
 */
#include "game/core/base/QBehaviourBase.h"

#include "game/core/events/QGameEventComponent.h"

namespace TavikSDK {

QGameEventComponent& QBehaviourBase::GetEventComp() {
    if (auto* cached = _eventComp.Get()) return *cached;
    QGameEventComponent& component = QGameEventComponent::Create(Owner(), nullptr);
    _eventComp = engine::Ref<QGameEventComponent>(&component);
    return component;
}

}  // namespace TavikSDK
