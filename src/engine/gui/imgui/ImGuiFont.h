#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the editor's font lies: WenQuanYi Micro Hei, found through fontconfig, which carries the
// Latin letters and the Chinese glyphs that editor labels use.
class ImGuiFont {
public:
    struct File {
        std::filesystem::path path;
        int index = 0;  // the face within a collection (.ttc)
    };
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";
    // The installed file of `family`; nothing when fontconfig only has a substitute for it.
    static std::optional<File> Find(std::string_view family = kFamily);
};

}  // namespace engine
