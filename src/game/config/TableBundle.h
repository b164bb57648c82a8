#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
}

// Reads table texts out of an asset bundle, as the registry asks for them by asset name. A missing
// asset gives nothing and logs the loader's own "can't load NAME asset from BUNDLE", so that the
// registry's "Table not found" always comes with the loader's line, as it does for any asset.
class TableBundle {
public:
    using TextLoader = std::function<std::optional<std::string>(std::string_view assetName)>;

    static constexpr std::string_view bundleName = "tables";

    // Texts of bundle "tables" from the game's data folder. The bundle opens on the first read and
    // stays open for the process; while its file is missing every read gives nothing, without a
    // line of the loader's own, and the next read tries to open it again. A table the bundle does
    // not hold is one with no rows yet: the read gives nothing without a line, and
    // AbsentFromDataFolder answers true for it, so that start-up lists such tables once.
    static TextLoader FromDataFolder();
    static bool AbsentFromDataFolder(std::string_view assetName);
    // Texts of an already opened bundle, which the loader keeps open while it lives.
    static TextLoader FromBundle(std::shared_ptr<engine::AssetBundle> bundle);
};
