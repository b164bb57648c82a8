/*
 * Opens bundles through a replaceable opener and shares each open one by name. Loading raises an
 * entry's count and an ordinary unload lowers it, while the actual closing is left to
 * UpdateOnSecond or to a forced unload. Names are compared exactly, so callers must spell a bundle
 * the same way each time.
 */
#include "game/ui/resources/QAssetBundleManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"

#include <vector>

QAssetBundleManager::QAssetBundleManager()
    : QAssetBundleManager([](std::string_view name) { return engine::AssetLibrary::OpenBundle(name); }) {}

QAssetBundleManager::QAssetBundleManager(Opener opener) : _opener(std::move(opener)) {}

std::shared_ptr<engine::AssetBundle> QAssetBundleManager::LoadAssetBundle(std::string_view name) {
    if (auto found = _bundleDic.find(name); found != _bundleDic.end()) {
        found->second.count += 1;
        return found->second.bundle;
    }
    // An empty opener is treated like a file that cannot be opened.
    auto bundle = _opener ? _opener(name) : nullptr;
    if (!bundle) return nullptr;
    _bundleDic.emplace(std::string(name), BundleItem{bundle, 1, std::string(name)});
    return bundle;
}

void QAssetBundleManager::UnloadAssetBundle(std::string_view name, bool force) {
    auto found = _bundleDic.find(name);
    if (found == _bundleDic.end()) return;
    if (!force) {
        // Reaching 0 closes nothing yet: a load before the next sweep finds the bundle still open
        // and brings the count back to 1.
        found->second.count -= 1;
        return;
    }
    // The entry leaves the map before the bundle unloads, so nothing can find a dead bundle.
    std::shared_ptr<engine::AssetBundle> bundle = std::move(found->second.bundle);
    _bundleDic.erase(found);
    if (bundle) bundle->Unload();
}

void QAssetBundleManager::UpdateOnSecond() {
    std::vector<std::string> unused;
    for (const auto& [name, item] : _bundleDic)
        if (item.count <= 0) unused.push_back(name);
    // Names are collected first because erasing would break the iteration over the map.
    for (const std::string& name : unused) {
        auto found = _bundleDic.find(name);
        std::shared_ptr<engine::AssetBundle> bundle = std::move(found->second.bundle);
        _bundleDic.erase(found);
        if (bundle) bundle->Unload();
    }
}

std::size_t QAssetBundleManager::ReleaseUnusedAssets() {
    std::size_t released = 0;
    // Reference counts play no part here: the bundles stay open and cached, and only their unused
    // assets go.
    for (auto& [name, item] : _bundleDic)
        if (item.bundle) released += item.bundle->ReleaseUnused();
    return released;
}

std::string QAssetBundleManager::DumpInfo() const {
    std::string text = "\n";
    for (const auto& [name, item] : _bundleDic) text += name + "\n";
    return text;
}

// The pointer stays valid while other bundles come and go, but dies with its own entry, so it
// should not be kept across a sweep or a forced unload.
const BundleItem* QAssetBundleManager::Find(std::string_view name) const {
    auto found = _bundleDic.find(name);
    return found == _bundleDic.end() ? nullptr : &found->second;
}
