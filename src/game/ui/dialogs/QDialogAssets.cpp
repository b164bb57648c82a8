#include "game/ui/dialogs/QDialogAssets.h"

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace {

// TODO(feature): QNewResourceManager::LoadFromAssetBundle and UnloadAssetBundle, with their
// reference counts and sweeps, once resource loading lands; until then bundles stay open.
std::shared_ptr<engine::AssetBundle> OpenBundle(const std::string& bundle) {
    static base::OrderedMap<std::string, std::shared_ptr<engine::AssetBundle>> open;
    if (auto found = open.find(bundle); found != open.end()) return found->second;
    auto opened = engine::AssetLibrary::OpenBundle(bundle);
    if (opened) open[bundle] = opened;
    return opened;
}

QDialogAssets::Source DiskSource() {
    QDialogAssets::Source source;
    source.loadTemplate = [](const std::string& bundle, const std::string& asset) -> std::shared_ptr<const engine::Template> {
        auto opened = OpenBundle(bundle);
        auto loaded = opened ? opened->LoadTemplate(asset) : nullptr;
        if (!loaded) base::Log::Warning("can't load " + asset + " asset from " + bundle);
        return loaded;
    };
    source.loadClip = [](const std::string& bundle, const std::string& asset) -> std::shared_ptr<const engine::AnimationClip> {
        auto opened = OpenBundle(bundle);
        auto data = opened ? opened->LoadClip(asset) : nullptr;
        if (!data || !data->tree) {
            base::Log::Warning("can't load " + asset + " asset from " + bundle);
            return nullptr;
        }
        std::string error;
        auto clip = engine::AnimationClip::FromJson(*data->tree, bundle + ":" + asset, &error);
        if (!clip) base::Log::Warning(error);
        return clip;
    };
    source.releaseBundle = [](const std::string&) {};
    return source;
}

QDialogAssets::Source& Current() {
    static QDialogAssets::Source source = DiskSource();
    return source;
}

}  // namespace

void QDialogAssets::Set(Source source) { Current() = std::move(source); }

void QDialogAssets::Reset() { Current() = DiskSource(); }

std::shared_ptr<const engine::Template> QDialogAssets::LoadTemplate(const std::string& bundle, const std::string& asset) {
    return Current().loadTemplate ? Current().loadTemplate(bundle, asset) : nullptr;
}

std::shared_ptr<const engine::AnimationClip> QDialogAssets::LoadClip(const std::string& bundle, const std::string& asset) {
    return Current().loadClip ? Current().loadClip(bundle, asset) : nullptr;
}

void QDialogAssets::ReleaseBundle(const std::string& bundle) {
    if (Current().releaseBundle) Current().releaseBundle(bundle);
}
