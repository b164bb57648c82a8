#pragma once

#include "game/core/events/QEventListener.h"
#include "game/core/events/QEventTypes.h"

#include <functional>

// A handler of event class T. It receives null when the class is sent without an object.
template <typename T>
class QEventListenerForEvent final : public QEventListener {
public:
    explicit QEventListenerForEvent(std::function<void(T*)> handler) : _delegate(std::move(handler)) {}

    int eventType() const override { return QEventTypes::Of<T>(); }

    void CallDelegate(QGameEvent* event) override {
        try {
            _delegate(static_cast<T*>(event));
        } catch (...) {
            LogFailure(eventType());
        }
    }

private:
    std::function<void(T*)> _delegate;
};
