#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// How a stand-in service behaves: it works (None), answers with a failure (Fail), never answers
// (Hang), or behaves as when the device has no network (Offline).
enum class ServiceMode { None, Fail, Hang, Offline };

std::optional<ServiceMode> ParseServiceMode(std::string_view text);
std::string_view ServiceModeName(ServiceMode mode);

}  // namespace sdk
