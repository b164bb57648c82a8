#pragma once

#include "game/core/events/QEventObjectPool.h"
#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameEvent.h"

// Like QGameEventBase, but only T itself may take a bare pooled object: senders go through T's
// own Create overloads, which fill the fields that a bare object would leave stale.
template <typename T>
class QGameEventBaseNoDefaultCreate : public QGameEvent {
public:
    int EventType() const override { return QEventTypes::Of<T>(); }

protected:
    static EventPtr<T> Create() { return QEventObjectPool::Instance().GetNew<T>(); }
};
