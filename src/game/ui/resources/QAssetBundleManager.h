#pragma once

#include "game/ui/resources/BundleItem.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
}

// The cache of open bundles, counted per use: a load adds one, a release takes one, and the sweep
// once a second unloads what nobody holds. Keys are the names as passed; the game passes lower-case
// names. The map is ordered so that sweeps unload in the same order on every run.
class QAssetBundleManager {
public:
    // How a bundle file is opened; the asset library's by default (tests give their own).
    using Opener = std::function<std::shared_ptr<engine::AssetBundle>(std::string_view name)>;

    QAssetBundleManager();
    explicit QAssetBundleManager(Opener opener);

    // The cached bundle with one more reference, or the bundle opened now with count 1; null when
    // the file cannot be opened (nothing is cached and the next call tries again).
    std::shared_ptr<engine::AssetBundle> LoadAssetBundle(std::string_view name);
    // One reference less; with force, unloads at once together with everything loaded from it.
    void UnloadAssetBundle(std::string_view name, bool force);
    // Unloads, in key order, every bundle whose count is 0 or less.
    void UpdateOnSecond();
    // Drops, in every cached bundle, the assets that nothing outside the bundle holds; returns
    // how many went.
    std::size_t ReleaseUnusedAssets();
    // An empty line, then one line per cached bundle name.
    std::string DumpInfo() const;

    const std::map<std::string, BundleItem, std::less<>>& Bundles() const { return _bundleDic; }
    // The reference count of a cached bundle, or nothing when it is not cached.
    const BundleItem* Find(std::string_view name) const;

private:
    std::map<std::string, BundleItem, std::less<>> _bundleDic;
    Opener _opener;
};
