#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bundle and asset names as the game writes them, often read from tables. A bundle name becomes a
// path under the bundles' folder, so anything that could leave it, or that no bundle can be named,
// is refused before a file is touched.
class AssetName {
public:
    // The bundle's name in lower case ("Background/Big/Sky" -> "background/big/sky"), or nothing
    // with the reason in `why`: empty, absolute, "..", "\", an empty folder or an odd character.
    static std::optional<std::string> Bundle(std::string_view name, std::string* why = nullptr);
    // An asset name that may be looked up in a bundle: the same characters as a bundle name plus
    // spaces, without ".." or a leading "/".
    static bool IsSafeAsset(std::string_view name);
};

}  // namespace engine
