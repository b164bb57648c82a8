/*
 * Moves and ends the ownership of one slot through a weak pointer, so a call after the signal's
 * list is gone has no effect.
 */
#include "base/Connection.h"

namespace base {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The slot held until now would otherwise stay connected with no owner.
        Disconnect();
        list_ = std::move(other.list_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Connection::Disconnect() {
    if (auto list = list_.lock()) list->Disconnect(id_);
    list_.reset();
    id_ = 0;
}

bool Connection::Connected() const {
    auto list = list_.lock();
    return list && list->IsConnected(id_);
}

}  // namespace base
