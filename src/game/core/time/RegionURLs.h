#pragma once

#include <string>
#include <vector>

namespace NTP {

// The time servers of one region (a two-letter country code), in the order they are tried.
struct RegionURLs {
    std::string region;
    std::vector<std::string> urlList;
};

}  // namespace NTP
