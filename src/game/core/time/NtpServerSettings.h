#pragma once

#include "game/core/time/RegionURLs.h"

#include <vector>

namespace NTP {

// The shipped network-time servers: nine regions, 31 servers, in the order tried before the
// device's own region is moved to the front. Used only while the platform reports the network
// reachable.
const std::vector<RegionURLs>& DefaultNtpServers();

}  // namespace NTP
