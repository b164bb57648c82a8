/*
 * Supplies table texts through two kinds of loader function: one opens the data folder's bundle
 * itself, the other wraps a bundle the caller has opened. Only the first records the names its
 * bundle lacks, in a list shared by the whole process. AbsentFromDataFolder merely searches that
 * list, so it answers false for a name until a read has been tried.
 */
#include "game/config/TableBundle.h"

#include "base/Log.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <vector>

namespace {

std::optional<std::string> ReadText(engine::AssetBundle& bundle, std::string_view assetName) {
    if (assetName.empty()) return std::nullopt;
    auto asset = bundle.LoadText(assetName);
    if (!asset) {
        base::Log::Errorf("can't load {} asset from {}", assetName, bundle.Name());
        return std::nullopt;
    }
    return std::string(asset->Text());
}

std::vector<std::string>& Absent() {
    static std::vector<std::string> absent;
    return absent;
}

}  // namespace

TableBundle::TextLoader TableBundle::FromDataFolder() {
    // The extra level of sharing lets copies of the returned function use one opened bundle
    // instead of each opening its own.
    auto opened = std::make_shared<std::shared_ptr<engine::AssetBundle>>();
    return [opened](std::string_view assetName) -> std::optional<std::string> {
        if (!*opened) *opened = engine::AssetLibrary::OpenBundle(bundleName);
        // No name is recorded here, so a bundle that fails to open is not mistaken for one without
        // the table.
        if (!*opened) return std::nullopt;
        if (!assetName.empty() && !(*opened)->Find(assetName, engine::AssetKind::Text)) {
            if (!AbsentFromDataFolder(assetName)) Absent().emplace_back(assetName);
            return std::nullopt;
        }
        return ReadText(**opened, assetName);
    };
}

bool TableBundle::AbsentFromDataFolder(std::string_view assetName) {
    return std::find(Absent().begin(), Absent().end(), assetName) != Absent().end();
}

TableBundle::TextLoader TableBundle::FromBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    return [bundle = std::move(bundle)](std::string_view assetName) -> std::optional<std::string> {
        if (!bundle) return std::nullopt;
        return ReadText(*bundle, assetName);
    };
}
