#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

// One bundle file (a zip) being put together in memory, then written in one go.
class BundleWriter {
public:
    // Pictures and fonts are stored as they are; text and sound are deflated.
    void Add(std::string entry, std::string bytes, bool compress = true);
    bool Has(const std::string& entry) const;
    // Writes beside the target and renames, so that a failed run leaves the old bundle whole.
    // Entry times are fixed, so that the same sources give the same bytes.
    void Write(const std::filesystem::path& file) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool compress = true;
    };
    std::vector<Entry> entries_;
};

}  // namespace packer
