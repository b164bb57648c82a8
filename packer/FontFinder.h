#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace packer {

// Finds an installed font file through fontconfig, by family and style.
class FontFinder {
public:
    // The file only when fontconfig has that family itself, not a stand-in it would substitute.
    static std::optional<std::filesystem::path> Find(const std::string& family, const std::string& style);
};

}  // namespace packer
