#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace packer {

// Bundle names as the game writes them: lower case, "/" between sub-folders. A name also becomes
// a path under the output folder, so anything that could leave it is refused.
class BundleName {
public:
    // The lower-cased name, or nothing with the reason in `why`.
    static std::optional<std::string> Normalise(std::string_view name, std::string* why);
};

}  // namespace packer
