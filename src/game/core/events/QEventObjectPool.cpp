#include "game/core/events/QEventObjectPool.h"

void QEventReturn::operator()(QGameEvent* event) const { QEventObjectPool::Instance().Free(event); }

QEventObjectPool& QEventObjectPool::Instance() {
    static QEventObjectPool pool;
    return pool;
}

void QEventObjectPool::Free(QGameEvent* event) {
    if (!event) return;
    auto type = static_cast<std::size_t>(event->EventType());
    // Grown once per class; a steady game sends only classes it has sent before.
    if (type >= _dict.size()) _dict.resize(type + 1);
    if (_dict[type]) {
        delete event;
        return;
    }
    _dict[type].reset(event);
}

void QEventObjectPool::Clear() { _dict.clear(); }
