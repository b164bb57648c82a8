#pragma once

#include <string>
#include <utility>

namespace sdk {

// The signed-in user of the hosted backend, as a sign-in answers it.
class BackendUser {
public:
    explicit BackendUser(std::string userId) : userId_(std::move(userId)) {}
    const std::string& UserId() const { return userId_; }

private:
    std::string userId_;
};

}  // namespace sdk
