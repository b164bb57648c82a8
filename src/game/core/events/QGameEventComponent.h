#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/events/QEventManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

// The listeners of one scene object: everything registered through it is removed when the object
// is destroyed. Listeners live as long as the object, active or not: inactive objects still hear.
class QGameEventComponent final : public engine::Component {
public:
    // The object's event component, added when it has none; with no manager, the bus singleton.
    static QGameEventComponent& Create(engine::GameObject& sceneObject, QEventManager* manager);

    template <typename T>
    QEventManager::ListenerPtr Listen(std::function<void(T*)> handler) {
        return Remember(Manager().template Listen<T>(std::move(handler)));
    }
    template <typename T>
    QEventManager::ListenerPtr DefineProperty(std::function<EventPtr<T>()> provider) {
        return Remember(Manager().template ObserveListen<T>(std::move(provider)));
    }
    // Sends T's current value from every provider to every listener of T.
    template <typename T>
    void NotifyProperty() {
        Manager().Send(QGameListenEvent<T>::Create(nullptr));
    }

    void Send(EventPtr<QGameEvent> event) { Manager().Send(std::move(event)); }
    template <typename T>
    void Send() {
        Manager().template Send<T>();
    }

    void ClearListeners();
    std::size_t RememberedCount() const { return _listeners.size(); }

protected:
    void OnDestroy() override { ClearListeners(); }

private:
    QEventManager& Manager();
    QEventManager::ListenerPtr Remember(QEventManager::ListenerPtr listener);

    std::vector<QEventManager::ListenerPtr> _listeners;
    engine::Ref<QEventManager> _eventManager;
};
