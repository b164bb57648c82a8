#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/match3/rules/IEraseReusableItem.h"

// The pool of the board's short-lived rule objects (segments, animation units): one stack per
// exact class, each holding at most MAX_CATCH reset objects. A steady timeline takes and returns
// the same few objects every tick and allocates nothing. The lookup by class never decides an
// order; each stack is last in, first out.
class QErasePool {
public:
    static constexpr std::size_t MAX_CATCH = 200;

    static QErasePool& Instance();

    // A stored object of exactly class T after its Reuse, or a new one.
    template <typename T>
    std::shared_ptr<T> Get() {
        auto& stack = StackOf(typeid(T));
        if (stack.empty()) return std::make_shared<T>();
        std::shared_ptr<IEraseReusableItem> item = std::move(stack.back());
        stack.pop_back();
        item->Reuse();
        return std::static_pointer_cast<T>(item);
    }

    // Resets the object and keeps it unless its class's stack is full.
    void Put(std::shared_ptr<IEraseReusableItem> item);
    void Clear() { _stacks.clear(); }
    std::size_t StoredCount() const;

private:
    using Stack = std::vector<std::shared_ptr<IEraseReusableItem>>;
    struct Entry {
        const std::type_info* type;
        Stack stack;
    };
    // A walk over the dozen or so classes seen so far, by the address of their type record first:
    // every segment of every tick passes here, and hashing a class name costs more than the walk.
    Stack& StackOf(const std::type_info& type);

    std::vector<Entry> _stacks;
};
