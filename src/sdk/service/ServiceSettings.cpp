/*
 * Keeps one process-wide table of modes by service name, plus a flag for all services, and
 * translates modes to and from their text. Apply parses an assignment and passes it to SetMode;
 * Mode then looks for the service's own entry before it falls back to the flag.
 */
#include "sdk/service/ServiceSettings.h"

#include <map>

namespace sdk {

namespace {

struct Settings {
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, ServiceMode, std::less<>> modes;
    bool allOffline = false;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

std::optional<ServiceMode> ParseServiceMode(std::string_view text) {
    if (text == "none") return ServiceMode::None;
    if (text == "fail") return ServiceMode::Fail;
    if (text == "hang") return ServiceMode::Hang;
    if (text == "offline") return ServiceMode::Offline;
    return std::nullopt;
}

std::string_view ServiceModeName(ServiceMode mode) {
    switch (mode) {
    case ServiceMode::None: return "none";
    case ServiceMode::Fail: return "fail";
    case ServiceMode::Hang: return "hang";
    case ServiceMode::Offline: return "offline";
    }
    // Reached for a value outside the enumerators, such as one cast from an integer.
    return "none";
}

ServiceMode ServiceSettings::Mode(std::string_view service) {
    auto& settings = Current();
    if (auto found = settings.modes.find(service); found != settings.modes.end()) return found->second;
    return settings.allOffline ? ServiceMode::Offline : ServiceMode::None;
}

void ServiceSettings::SetMode(std::string_view service, ServiceMode mode) {
    Current().modes.insert_or_assign(std::string(service), mode);
}

void ServiceSettings::SetAllOffline() {
    auto& settings = Current();
    settings.allOffline = true;
    // Existing entries win over the flag in Mode, so they must be overwritten too. A later SetMode
    // can still bring a single service back.
    for (auto& [name, mode] : settings.modes) mode = ServiceMode::Offline;
}

bool ServiceSettings::Apply(std::string_view assignment, std::string& error) {
    // Splits at the first equals sign: "native=offline" gives service "native" and mode "offline",
    // while "=fail" has no service and is refused.
    auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        error = "expected SERVICE=MODE, got \"" + std::string(assignment) + "\"";
        return false;
    }
    auto mode = ParseServiceMode(assignment.substr(equals + 1));
    if (!mode) {
        error = "unknown mode \"" + std::string(assignment.substr(equals + 1)) + "\" (none, fail, hang, offline)";
        return false;
    }
    SetMode(assignment.substr(0, equals), *mode);
    return true;
}

void ServiceSettings::ResetForTests() { Current() = Settings{}; }

}  // namespace sdk
