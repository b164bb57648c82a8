#pragma once

#include "game/core/events/QEventDispatcher.h"

class QEventManager;

// The dispatcher of the listen notices of an observable value: each provider answers with its
// current value, which goes to the new listener alone or, for a broadcast, to every listener.
class QObserveEventDispatcher final : public QEventDispatcher {
public:
    QObserveEventDispatcher(int type, QEventManager& manager) : QEventDispatcher(type), _eventManager(manager) {}

protected:
    void HandleListener(QGameEvent* event, QEventListener& provider) override;

private:
    QEventManager& _eventManager;
};
