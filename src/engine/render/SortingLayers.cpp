#include "engine/render/SortingLayers.h"

#include "base/Log.h"

#include <mutex>
#include <set>
#include <string>

namespace engine {

int SortingLayers::IdOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    // A template naming a layer that does not exist draws on "Default"; say so once per name
    // rather than every frame it is set.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(std::string(name)).second) {
        base::Log::Warningf("unknown sorting layer \"{}\", drawing on \"Default\"", name);
    }
    return kDefault;
}

std::string_view SortingLayers::NameOf(int id) {
    if (id < 0 || id >= static_cast<int>(kNames.size())) return kNames[kDefault];
    return kNames[static_cast<std::size_t>(id)];
}

}  // namespace engine
