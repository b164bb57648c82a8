#pragma once

#include "game/core/base/Singleton.h"
#include "game/core/events/QEventDispatcher.h"
#include "game/core/events/QEventListenerForEvent.h"
#include "game/core/events/QEventListenerObserve.h"
#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameEvent.h"
#include "game/core/events/QGameListenEvent.h"

#include <functional>
#include <memory>
#include <vector>

// The synchronous, type-keyed event bus. A send reaches every listener of exactly the event's
// class at once, newest first, on the main thread, and then the object goes back to the pool.
// A listener's failure is logged and the others still run; the sender never sees it.
//
// Observable values ride on top: a provider answers each new listener of its class with the
// current value inside that listener's Listen call, and NotifyProperty sends it to all.
//
// A typical steady frame sends without allocating: dispatchers and spare objects exist after
// the first send of a class, and the walk neither copies the list nor builds anything.
class QEventManager : public Singleton<QEventManager> {
public:
    using ListenerPtr = std::shared_ptr<QEventListener>;

    // Registers a handler of T; it receives null when T is sent without an object. An empty
    // handler registers nothing and gives null.
    template <typename T>
    ListenerPtr Listen(std::function<void(T*)> handler) {
        if (!handler) return nullptr;
        auto listener = std::make_shared<QEventListenerForEvent<T>>(std::move(handler));
        NormalDispatcher(QEventTypes::Of<T>()).Add(listener);
        Send(QGameListenEvent<T>::Create(listener.get()));
        return listener;
    }

    // Registers the provider of T's current value; it answers every new listener of T from now on,
    // and its value goes at once to the listeners of T already registered.
    template <typename T>
    ListenerPtr ObserveListen(std::function<EventPtr<T>()> provider) {
        if (!provider) return nullptr;
        auto listener = std::make_shared<QEventListenerObserve<T>>(std::move(provider));
        ObserveDispatcher(QEventTypes::Of<QGameListenEvent<T>>()).Add(listener);
        Send(listener->GetEvent());
        return listener;
    }

    void RemoveListener(QEventListener* listener);
    void RemoveListener(const ListenerPtr& listener) { RemoveListener(listener.get()); }

    // Delivers the event (nothing for null) and gives the object back to the pool, listened or not.
    void Send(EventPtr<QGameEvent> event);

    // Calls every handler of T with no object; the pool is not touched.
    template <typename T>
    void Send() {
        if (auto* dispatcher = Find(QEventTypes::Of<T>())) dispatcher->dispatch(nullptr);
    }

    // The live listeners of T, marked ones included (for tests and checks).
    template <typename T>
    std::size_t ListenerCount() const {
        auto* dispatcher = Find(QEventTypes::Of<T>());
        return dispatcher ? dispatcher->listeners.size() : 0;
    }

private:
    QEventDispatcher* Find(int type) const {
        return type < static_cast<int>(_dispatchers.size()) ? _dispatchers[static_cast<std::size_t>(type)].get()
                                                            : nullptr;
    }
    QEventDispatcher& NormalDispatcher(int type);
    QEventDispatcher& ObserveDispatcher(int type);

    std::vector<std::unique_ptr<QEventDispatcher>> _dispatchers;  // by event class number
};
