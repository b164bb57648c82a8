#pragma once

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

// One open bundle in the cache with the number of loads not yet given back. The count may drop
// below 0 when a user gives back more often than it loaded; the sweep treats that like 0.
struct BundleItem {
    std::shared_ptr<engine::AssetBundle> bundle;
    int count = 0;
    std::string bundleName;
};
