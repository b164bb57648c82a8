#pragma once

#include "sdk/service/ServiceMode.h"

#include <string>
#include <string_view>

namespace sdk {

// The fault switch of every stand-in service, by service name ("native", "backend", ...), as the
// command line sets it (`--sdk native=offline`, `--offline` for all of them).
class ServiceSettings {
public:
    static ServiceMode Mode(std::string_view service);
    static void SetMode(std::string_view service, ServiceMode mode);
    // Every service offline, including those set later without a mode of their own.
    static void SetAllOffline();
    // Reads "SERVICE=MODE"; false (with the reason in `error`) for a malformed or unknown mode.
    static bool Apply(std::string_view assignment, std::string& error);
    static void ResetForTests();
};

}  // namespace sdk
