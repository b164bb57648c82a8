#include "game/core/events/QEventDispatcher.h"

#include <algorithm>

void QEventDispatcher::dispatch(QGameEvent* event) {
    struct Level {
        QEventDispatcher& dispatcher;
        explicit Level(QEventDispatcher& d) : dispatcher(d) { ++dispatcher.dispactchingLevel; }
        ~Level() {
            if (--dispatcher.dispactchingLevel == 0) dispatcher.Sweep();
        }
    } level(*this);

    for (auto i = static_cast<std::ptrdiff_t>(listeners.size()) - 1; i >= 0; --i) {
        // The list may grow while handlers run (it is never shortened during the walk), so the
        // entry is read again at each step rather than through a held iterator.
        QEventListener& listener = *listeners[static_cast<std::size_t>(i)];
        if (!listener.IsDeleted()) HandleListener(event, listener);
    }
}

void QEventDispatcher::Add(std::shared_ptr<QEventListener> listener) { listeners.push_back(std::move(listener)); }

void QEventDispatcher::Remove(QEventListener& listener) {
    if (dispactchingLevel > 0) {
        listener.MarkDeleted();
        return;
    }
    auto found = std::find_if(listeners.begin(), listeners.end(), [&](const auto& l) { return l.get() == &listener; });
    if (found != listeners.end()) listeners.erase(found);
}

void QEventDispatcher::Sweep() {
    std::erase_if(listeners, [](const auto& listener) { return listener->IsDeleted(); });
}
