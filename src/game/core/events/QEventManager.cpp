/*
 * Routes each event to the dispatcher kept under its class number in one shared vector.
 * Registering a listener grows the vector and fills the slot on demand, while sending and removing
 * only look the slot up.
 */
#include "game/core/events/QEventManager.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QNormalEventDispatcher.h"
#include "game/core/events/QObserveEventDispatcher.h"

POMVALE_COMPONENT(QEventManager, "QEventManager", QComponentBase)

void QEventManager::RemoveListener(QEventListener* listener) {
    if (!listener) return;
    if (auto* dispatcher = Find(listener->eventType())) dispatcher->Remove(*listener);
}

void QEventManager::Send(EventPtr<QGameEvent> event) {
    if (!event) return;
    if (auto* dispatcher = Find(event->EventType())) dispatcher->dispatch(event.get());
    // `event` goes back to the pool as it leaves this scope.
}

QEventDispatcher& QEventManager::NormalDispatcher(int type) {
    // Type 7 in a vector of 5 grows it to 8, with new slots null. Growth moves only the owning
    // pointers, so a dispatcher in mid-send keeps its address.
    if (type >= static_cast<int>(_dispatchers.size())) _dispatchers.resize(static_cast<std::size_t>(type) + 1);
    auto& slot = _dispatchers[static_cast<std::size_t>(type)];
    if (!slot) slot = std::make_unique<QNormalEventDispatcher>(type);
    return *slot;
}

QEventDispatcher& QEventManager::ObserveDispatcher(int type) {
    if (type >= static_cast<int>(_dispatchers.size())) _dispatchers.resize(static_cast<std::size_t>(type) + 1);
    auto& slot = _dispatchers[static_cast<std::size_t>(type)];
    if (!slot) slot = std::make_unique<QObserveEventDispatcher>(type, *this);
    return *slot;
}
