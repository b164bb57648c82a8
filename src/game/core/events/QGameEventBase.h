#pragma once

#include "game/core/events/QEventObjectPool.h"
#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameEvent.h"

// Base of an event class T (`struct X : QGameEventBase<X>`): public fields, and a pooled Create
// that each of T's own Create overloads starts from.
template <typename T>
class QGameEventBase : public QGameEvent {
public:
    static EventPtr<T> Create() { return QEventObjectPool::Instance().GetNew<T>(); }
    int EventType() const override { return QEventTypes::Of<T>(); }
};
