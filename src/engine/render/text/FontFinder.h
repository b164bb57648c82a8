#pragma once

#include <string>
#include <string_view>

namespace engine {

// Finds installed font files through fontconfig, as the game's two faces are system packages.
class FontFinder {
public:
    // The file of the best match for a fontconfig pattern ("Comfortaa:bold"), or empty when the
    // match is not that family (fontconfig always answers something).
    static std::string Find(std::string_view family, std::string_view style = "");
};

}  // namespace engine
