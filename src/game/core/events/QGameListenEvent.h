#pragma once

#include "game/core/events/QEventObjectPool.h"
#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameListenEventBase.h"

// The listen notice of event class T, pooled like any other event.
template <typename T>
class QGameListenEvent : public QGameListenEventBase {
public:
    int EventType() const override { return QEventTypes::Of<QGameListenEvent<T>>(); }

    static EventPtr<QGameListenEvent> Create(QEventListener* newListener) {
        auto event = QEventObjectPool::Instance().GetNew<QGameListenEvent>();
        event->listener = newListener;
        return event;
    }
};
