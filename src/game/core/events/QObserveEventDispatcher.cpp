#include "game/core/events/QObserveEventDispatcher.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameListenEventBase.h"

void QObserveEventDispatcher::HandleListener(QGameEvent* event, QEventListener& provider) {
    EventPtr<QGameEvent> value = provider.GetEvent();
    auto* notice = static_cast<QGameListenEventBase*>(event);
    if (notice && notice->listener) {
        if (!value) return;
        notice->listener->CallDelegate(value.get());
        // A value handed to one new listener does not go back to the pool.
        delete value.release();
        return;
    }
    _eventManager.Send(std::move(value));
}
