#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace NTP {

// How one query reaches its server. The game uses DNS, port 123 and a 5 s receive time-out;
// tests put a resolver to 127.0.0.1, a local responder's port and a short time-out in their place.
struct NtpQueryOptions {
    // An IPv4 address in host byte order for a server name, or nothing (with the reason in `error`).
    using Resolver = std::function<std::optional<std::uint32_t>(const std::string& server, std::string& error)>;

    Resolver resolve;  // empty: the system resolver (getaddrinfo), first IPv4 address
    int port = 123;
    int receiveTimeoutMs = 5000;
};

}  // namespace NTP
