#pragma once

#include "game/core/events/QEventListener.h"

#include <memory>
#include <vector>

class QGameEvent;

// The listeners of one event class, in registration order, and the walk that delivers to them.
//
// The walk goes by index from the last listener present at its start down to the first, without
// copying the list: a listener added meanwhile is not called, and a removal meanwhile only marks
// the listener, which the outermost dispatch of the class sweeps out when it ends.
class QEventDispatcher {
public:
    explicit QEventDispatcher(int type) : eventType(type) {}
    virtual ~QEventDispatcher() = default;

    void dispatch(QGameEvent* event);
    void Add(std::shared_ptr<QEventListener> listener);
    // At once when no dispatch of the class runs, else marks it for the sweep.
    void Remove(QEventListener& listener);

    const int eventType;
    int dispactchingLevel = 0;
    std::vector<std::shared_ptr<QEventListener>> listeners;

protected:
    virtual void HandleListener(QGameEvent* event, QEventListener& listener) = 0;

private:
    void Sweep();
};
