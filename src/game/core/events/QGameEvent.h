#pragma once

#include <memory>

class QGameEvent;

// Hands an event object back to the pool when its owner lets go of it: after a send, or when a
// created event is never sent.
struct QEventReturn {
    void operator()(QGameEvent* event) const;
};

// An event object taken from the pool. It goes back to the pool when the bus is done with it.
template <typename T>
using EventPtr = std::unique_ptr<T, QEventReturn>;

// Base of every event that the game's components send each other on the bus. Event objects are
// reused: a listener never keeps one, nor relies on its fields, after its handler returned.
class QGameEvent {
public:
    virtual ~QGameEvent() = default;
    QGameEvent(const QGameEvent&) = delete;
    QGameEvent& operator=(const QGameEvent&) = delete;

    // The exact class of this object (see QEventTypes); base classes play no part in delivery.
    virtual int EventType() const = 0;

protected:
    QGameEvent() = default;
};
