/*
 * Keeps one static table of slots and hands out handles made of an index and a generation. An
 * Object takes a slot in its constructor and gives it back in its destructor; in between, Resolve
 * turns its handle back into a pointer.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

// Slot 0 stays empty so that a zero Handle is null.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;  // used as a stack: re-use is deterministic
    std::size_t live = 0;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

Handle HandleTable::Acquire(Object* object) {
    Table& table = GetTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    // Counting up at each hand-out tells the users of one slot apart: the first handle of slot 1
    // is {1, 1}, the next one after a release is {1, 2}.
    ++slot.generation;
    ++table.live;
    return {index, slot.generation};
}

void HandleTable::Release(Handle handle) {
    Table& table = GetTable();
    if (handle.index == 0 || handle.index >= table.slots.size()) return;
    Slot& slot = table.slots[handle.index];
    // A freed slot keeps its generation until re-use, so the null check is what stops a second
    // release from pushing the index onto free twice.
    if (slot.generation != handle.generation || !slot.object) return;
    slot.object = nullptr;
    table.free.push_back(handle.index);
    --table.live;
}

Object* HandleTable::Resolve(Handle handle) {
    const Table& table = GetTable();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t HandleTable::LiveCount() { return GetTable().live; }

Object::Object() : handle_(HandleTable::Acquire(this)) {}

Object::~Object() { HandleTable::Release(handle_); }

}  // namespace engine
