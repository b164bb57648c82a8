#include "game/playerdata/LocalSaveFile.h"

#include "base/Files.h"

#include <system_error>

namespace playerdata {

namespace fs = std::filesystem;

fs::path PreviousGeneration(const fs::path& file) { return fs::path(file.string() + ".bak"); }

void WriteSaveFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    if (fs::exists(file, error)) {
        // A rename replaces the old backup in one step; the folder flush of the write below makes
        // both names durable together.
        fs::rename(file, PreviousGeneration(file), error);
        if (error) throw std::system_error(error, "cannot keep the previous save " + file.string());
    }
    base::WriteAtomically(file, bytes);
}

void RemoveLeftoverTemporaries(const fs::path& file) {
    // The writer names its temporaries "<file>." followed by six characters.
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error);
    if (error) return;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.compare(prefix.size(), 3, "bak") == 0 && name.size() == prefix.size() + 3) continue;
        std::error_code ignored;
        fs::remove(entry.path(), ignored);
    }
}

}  // namespace playerdata
