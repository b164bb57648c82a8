#pragma once

#include "game/core/events/QGameEvent.h"

class QEventListener;

// The notice that a listener of some class was just registered. The bus sends it itself; the
// providers of an observable value answer it with their current value.
class QGameListenEventBase : public QGameEvent {
public:
    // The listener just registered, or null for a broadcast to every listener (NotifyProperty).
    // Valid only while the notice is being sent.
    QEventListener* listener = nullptr;
};
