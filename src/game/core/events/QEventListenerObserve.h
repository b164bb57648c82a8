#pragma once

#include "game/core/events/QEventListener.h"
#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameListenEvent.h"

#include <functional>

// The provider of an observable value of class T: answers the listen notices of T with the value now.
template <typename T>
class QEventListenerObserve final : public QEventListener {
public:
    explicit QEventListenerObserve(std::function<EventPtr<T>()> provider) : _delegate(std::move(provider)) {}

    int eventType() const override { return QEventTypes::Of<QGameListenEvent<T>>(); }

    EventPtr<QGameEvent> GetEvent() override {
        try {
            return _delegate();
        } catch (...) {
            LogFailure(eventType());
            return nullptr;
        }
    }

private:
    std::function<EventPtr<T>()> _delegate;
};
