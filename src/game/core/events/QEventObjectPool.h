#pragma once

#include "game/core/events/QEventTypes.h"
#include "game/core/events/QGameEvent.h"

#include <memory>
#include <vector>

// Keeps one spare object per event class, so that the board and the HUD can send every tick
// without allocating. Objects are handed out again uncleared: every Create overload writes the
// fields its listeners read.
class QEventObjectPool {
public:
    static QEventObjectPool& Instance();

    // The spare object of T with the fields of its last use, or a new T when there is none.
    template <typename T>
    EventPtr<T> GetNew() {
        int type = QEventTypes::Of<T>();
        if (type < static_cast<int>(_dict.size()) && _dict[static_cast<std::size_t>(type)]) {
            return EventPtr<T>(static_cast<T*>(_dict[static_cast<std::size_t>(type)].release()));
        }
        return EventPtr<T>(new T());
    }

    // Keeps the object as its class's spare when the slot is empty; otherwise drops it.
    void Free(QGameEvent* event);

    // Whether the spare slot of T holds an object, and which (for tests and checks).
    template <typename T>
    const QGameEvent* Spare() const {
        int type = QEventTypes::Of<T>();
        return type < static_cast<int>(_dict.size()) ? _dict[static_cast<std::size_t>(type)].get() : nullptr;
    }

    // Drops every spare object; tests start from an empty pool.
    void Clear();

private:
    std::vector<std::unique_ptr<QGameEvent>> _dict;
};
