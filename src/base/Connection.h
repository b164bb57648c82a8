#pragma once

#include <cstdint>
#include <memory>

namespace base {

namespace detail {
// What a connection needs of its signal, whatever the signal's arguments.
class SlotList {
public:
    virtual ~SlotList() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

// The owner's side of one Signal connection: it disconnects when destroyed, so that a listener
// that lives in a component goes with the component. Outliving the signal is safe.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}
    Connection(Connection&& other) noexcept : list_(std::move(other.list_)), id_(other.id_) { other.id_ = 0; }
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool Connected() const;
    // Lets the slot live as long as the signal; for listeners that never go away.
    void Release() { list_.reset(), id_ = 0; }

private:
    std::weak_ptr<detail::SlotList> list_;
    std::uint64_t id_ = 0;
};

}  // namespace base
