#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "base/Connection.h"
#include "base/Log.h"

namespace base {

// A list of callbacks called in the order they connected, such as the language-change event.
// Connecting or disconnecting while it emits is safe: a slot connected during an emit is first
// called by the next one, a slot disconnected during an emit is not called again, even in this
// emit. A slot that throws is logged and the others still run.
template <typename... Args>
class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Moving hands the listeners over, with their connections; the source is left with none.
    Signal(Signal&& other) : slots_(std::exchange(other.slots_, std::make_shared<Slots>())) {}
    Signal& operator=(Signal&& other) {
        if (this != &other) slots_ = std::exchange(other.slots_, std::make_shared<Slots>());
        return *this;
    }

    [[nodiscard]] Connection Connect(std::function<void(Args...)> callback) {
        std::uint64_t id = ++slots_->nextId;
        slots_->entries.push_back({id, std::move(callback), true});
        return Connection(slots_, id);
    }

    void Emit(Args... args) {
        // Held so that a slot may destroy the signal itself.
        std::shared_ptr<Slots> slots = slots_;
        ++slots->emitting;
        std::size_t count = slots->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps its elements in place while slots connect more at its end.
            auto& entry = slots->entries[i];
            if (!entry.connected) continue;
            try {
                entry.callback(args...);
            } catch (...) {
                Log::Exception("Exception in signal slot");
            }
        }
        if (--slots->emitting == 0) slots->Sweep();
    }

    void DisconnectAll() {
        for (auto& entry : slots_->entries) entry.connected = false;
        if (slots_->emitting == 0) slots_->Sweep();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : slots_->entries) n += entry.connected ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> callback;
        bool connected;
    };

    struct Slots final : detail::SlotList {
        std::deque<Entry> entries;
        std::uint64_t nextId = 0;
        int emitting = 0;

        void Disconnect(std::uint64_t id) override {
            for (auto& entry : entries) {
                if (entry.id == id) entry.connected = false;
            }
            if (emitting == 0) Sweep();
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const auto& entry : entries) {
                if (entry.id == id) return entry.connected;
            }
            return false;
        }
        void Sweep() {
            std::erase_if(entries, [](const Entry& entry) { return !entry.connected; });
        }
    };

    std::shared_ptr<Slots> slots_;
};

}  // namespace base
