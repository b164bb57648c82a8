/*
 * Connects the engine's lookups by name to the asset bundles, and shows or lists screens on top of
 * that. InstallBundleLookups registers the finders for sprites, clips, animators and skeletons,
 * which take names of the form "bundle:name", while templates are addressed as "bundle/name". All
 * of them get their bundles from one cache, so a bundle is opened again only when it is no longer
 * loaded. Names that cannot be resolved give null instead of throwing.
 */
#include "app/BundleLookups.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Sprite.h"
#include "engine/render/skeleton/SkeletonData.h"
#include "base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace app {

namespace {

// Bundles opened for lookups, by name, kept for the run so that their assets are made once.
std::shared_ptr<engine::AssetBundle> Bundle(std::string_view name) {
    // A bundle that was unloaded elsewhere is opened again and replaces its old entry. A failed
    // opening is not remembered, so the next lookup tries again. The std::less<> comparison allows
    // searching by string_view without building a string.
    static std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> open;
    auto found = open.find(name);
    if (found != open.end() && found->second && found->second->IsLoaded()) return found->second;
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetLibrary::OpenBundle(name);
    if (bundle) open[std::string(name)] = bundle;
    return bundle;
}

std::shared_ptr<const engine::Sprite> FindSprite(std::string_view name) {
    // Unlike the other finders, this one accepts a bare name: "coin" is sought in "common", while
    // "hud:coin" is sought in "hud".
    const std::size_t colon = name.find(':');
    const std::string_view bundleName = colon == std::string_view::npos ? std::string_view("common") : name.substr(0, colon);
    const std::string_view spriteName = colon == std::string_view::npos ? name : name.substr(colon + 1);
    std::shared_ptr<engine::AssetBundle> bundle = Bundle(bundleName);
    return bundle ? bundle->LoadSprite(spriteName) : nullptr;
}

// "bundle:name" split at its colon; nothing when either part is missing.
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name) {
    // Splits at the first colon, so "a:b:c" gives "a" and "b:c", while "ab", ":b" and "a:" give
    // two empty views. The finders below test the bundle part for emptiness. The views point into
    // the caller's text and must not outlive it.
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == name.size()) return {};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

std::shared_ptr<const engine::AnimationClip> FindClip(std::string_view name) {
    const auto [bundleName, clipName] = SplitQualified(name);
    std::shared_ptr<engine::AssetBundle> bundle = bundleName.empty() ? nullptr : Bundle(bundleName);
    std::shared_ptr<const engine::ClipData> clip = bundle ? bundle->LoadClip(clipName) : nullptr;
    return clip ? clip->clip : nullptr;
}

std::shared_ptr<const nlohmann::ordered_json> FindAnimator(std::string_view name) {
    const auto [bundleName, animatorName] = SplitQualified(name);
    std::shared_ptr<engine::AssetBundle> bundle = bundleName.empty() ? nullptr : Bundle(bundleName);
    std::shared_ptr<const engine::AnimatorData> animator = bundle ? bundle->LoadAnimator(animatorName) : nullptr;
    return animator ? animator->tree : nullptr;
}

// Skeleton data lives in text assets ("bundle:name"); each is parsed once and shared.
std::shared_ptr<const engine::SkeletonData> FindSkeleton(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> parsed;
    if (auto found = parsed.find(name); found != parsed.end()) return found->second;
    const auto [bundleName, assetName] = SplitQualified(name);
    std::shared_ptr<engine::AssetBundle> bundle = bundleName.empty() ? nullptr : Bundle(bundleName);
    std::shared_ptr<const engine::TextAsset> text = bundle ? bundle->LoadText(assetName) : nullptr;
    // A missing bundle or text is not cached, so it can still be found later.
    if (!text) return nullptr;
    std::string error;
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Parse(text->Text(), error);
    if (!data) base::Log::Errorf("skeleton {}: {}", name, error);
    // A failed parse is stored as null too, so bad data is parsed and logged once and later
    // lookups answer null at once.
    parsed.emplace(std::string(name), data);
    return data;
}

}  // namespace

void InstallBundleLookups() {
    engine::SpriteLookup::Install(&FindSprite);
    engine::AnimationAssets::Install(&FindClip, &FindAnimator);
    engine::SkeletonData::InstallLookup(&FindSkeleton);
}

std::shared_ptr<const engine::Template> LoadTemplate(std::string_view path) {
    // The last slash divides the path, as bundle names may contain slashes themselves: "a/b/c" is
    // template "c" of bundle "a/b". A path lacking either part gives null.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
    std::shared_ptr<engine::AssetBundle> bundle = Bundle(path.substr(0, slash));
    return bundle ? bundle->LoadTemplate(path.substr(slash + 1)) : nullptr;
}

bool ShowScreen(std::string_view name) {
    const std::string scene(name);
    // A scene takes precedence over a template of the same name. A template is instantiated
    // without loading a scene.
    if (engine::SceneManager::HasScene(scene)) {
        engine::SceneManager::LoadScene(scene);
        return true;
    }
    std::shared_ptr<const engine::Template> screen = LoadTemplate(name);
    if (!screen) {
        base::Log::Errorf("no scene or template named \"{}\"", name);
        return false;
    }
    engine::Instantiate(*screen);
    return true;
}

std::vector<std::string> KnownTemplates() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path root = engine::AssetLibrary::DataFolder() / engine::AssetLibrary::kFolder;
    std::error_code error;
    // Walks the bundle files below the asset folder without throwing: a missing folder gives an
    // empty list, and an error on the way ends the walk with the names found so far.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != engine::AssetLibrary::kExtension) continue;
        // The path relative to the root, without its extension and with forward slashes on any
        // platform, is the bundle's name.
        const std::string bundleName = fs::relative(it->path(), root, error).replace_extension().generic_string();
        std::shared_ptr<engine::AssetBundle> bundle = Bundle(bundleName);
        if (!bundle) continue;
        // A dialog of "otherui" lives in a bundle of its own but is named under "otherui".
        const bool ownBundle = bundleName.rfind("otherui/", 0) == 0;
        for (const engine::AssetEntry& asset : bundle->Assets()) {
            if (asset.kind != engine::AssetKind::Template) continue;
            // Cuts the asset name at its first dot. A template "Shop.x" in bundle "otherui/shop"
            // is therefore listed as "otherui/Shop".
            std::string name = asset.name.substr(0, asset.name.find('.'));
            names.push_back((ownBundle ? std::string("otherui") : bundleName) + "/" + name);
        }
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so the sort has to come first. Duplicates can
    // arise because several bundles are listed under "otherui".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace app
