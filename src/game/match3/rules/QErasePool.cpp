/*
 * Stores reset objects by their dynamic type, so one returned through the base pointer comes back
 * from Get of its own class.
 */
#include "game/match3/rules/QErasePool.h"

QErasePool& QErasePool::Instance() {
    static QErasePool pool;
    return pool;
}

void QErasePool::Put(std::shared_ptr<IEraseReusableItem> item) {
    if (!item) return;
    item->Reuse();
    auto& stack = StackOf(typeid(*item));
    // With 200 stored, the item is let go instead and freed when its last owner drops it.
    if (stack.size() < MAX_CATCH) stack.push_back(std::move(item));
}

std::size_t QErasePool::StoredCount() const {
    std::size_t count = 0;
    for (const auto& entry : _stacks) count += entry.stack.size();
    return count;
}

QErasePool::Stack& QErasePool::StackOf(const std::type_info& type) {
    for (auto& entry : _stacks)
        if (entry.type == &type) return entry.stack;
    // The same class may have more than one type record where code is loaded separately.
    for (auto& entry : _stacks)
        if (*entry.type == type) return entry.stack;
    _stacks.push_back({&type, {}});
    return _stacks.back().stack;
}
