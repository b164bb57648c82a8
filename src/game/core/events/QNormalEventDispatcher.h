#pragma once

#include "game/core/events/QEventDispatcher.h"

// The dispatcher of a plain event class: each listener's handler gets the event.
class QNormalEventDispatcher final : public QEventDispatcher {
public:
    using QEventDispatcher::QEventDispatcher;

protected:
    void HandleListener(QGameEvent* event, QEventListener& listener) override { listener.CallDelegate(event); }
};
