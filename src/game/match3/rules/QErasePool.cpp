#include "game/match3/rules/QErasePool.h"

QErasePool& QErasePool::Instance() {
    static QErasePool pool;
    return pool;
}

void QErasePool::Put(std::shared_ptr<IEraseReusableItem> item) {
    if (!item) return;
    item->Reuse();
    auto& stack = _stacks[std::type_index(typeid(*item))];
    if (stack.size() < MAX_CATCH) stack.push_back(std::move(item));
}

std::size_t QErasePool::StoredCount() const {
    std::size_t count = 0;
    for (const auto& [type, stack] : _stacks) count += stack.size();
    return count;
}
