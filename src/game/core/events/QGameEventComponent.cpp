/*
 * Ties bus listeners to a scene object: registrations made through the component are remembered
 * here and taken off the bus together by ClearListeners, which OnDestroy calls.
 */
#include "game/core/events/QGameEventComponent.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

POMVALE_COMPONENT(QGameEventComponent, "QGameEventComponent", engine::Component)

QGameEventComponent& QGameEventComponent::Create(engine::GameObject& sceneObject, QEventManager* manager) {
    if (auto* existing = sceneObject.GetComponent<QGameEventComponent>()) {
        // An existing component keeps the bus it already has, even when another manager is passed.
        if (!existing->_eventManager) existing->_eventManager = engine::Ref<QEventManager>(manager ? manager : QEventManager::Instance());
        return *existing;
    }
    auto& added = sceneObject.AddComponent<QGameEventComponent>();
    added._eventManager = engine::Ref<QEventManager>(manager ? manager : QEventManager::Instance());
    return added;
}

QEventManager& QGameEventComponent::Manager() {
    if (!_eventManager) _eventManager = engine::Ref<QEventManager>(QEventManager::Instance());
    // Followed as a Ref: a bus that is gone (the game shutting down) throws instead of crashing.
    return *_eventManager;
}

QEventManager::ListenerPtr QGameEventComponent::Remember(QEventManager::ListenerPtr listener) {
    // An empty handler or provider yields null, which is passed back but not remembered.
    if (listener) _listeners.push_back(listener);
    return listener;
}

void QGameEventComponent::ClearListeners() {
    // Get is tested here instead of calling Manager(), which could throw or bind the singleton
    // during teardown.
    if (auto* manager = _eventManager.Get()) {
        for (auto& listener : _listeners) manager->RemoveListener(listener);
    }
    _listeners.clear();
}
