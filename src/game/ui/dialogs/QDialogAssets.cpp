#include "game/ui/dialogs/QDialogAssets.h"

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/Template.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The resource manager, set up on first use when the runtime has not done it yet (tools, shots).
QNewResourceManager* Resources() {
    QNewResourceManager* manager = QNewResourceManager::Instance();
    if (manager && !manager->IsInited()) manager->Init();
    return manager;
}

// Through the counted bundle cache: every load counts one reference on its bundle.
QDialogAssets::Source BundleSource() {
    QDialogAssets::Source source;
    source.loadTemplate = [](const std::string& bundle,
                             const std::string& asset) -> std::shared_ptr<const engine::Template> {
        QNewResourceManager* manager = Resources();
        return manager ? manager->LoadFromAssetBundle<engine::Template>(bundle, asset) : nullptr;
    };
    source.loadClip = [](const std::string& bundle,
                         const std::string& asset) -> std::shared_ptr<const engine::AnimationClip> {
        QNewResourceManager* manager = Resources();
        // The bundle makes each clip once, so every pop-up of a template plays the same clip.
        auto data = manager ? manager->LoadFromAssetBundle<engine::ClipData>(bundle, asset) : nullptr;
        return data ? data->clip : nullptr;
    };
    source.releaseBundle = [](const std::string& bundle) {
        // Shutting down: the manager is gone and the bundles with it.
        if (QNewResourceManager* manager = QNewResourceManager::Existing())
            manager->UnloadAssetBundle(bundle, false);
    };
    return source;
}

QDialogAssets::Source& Current() {
    static QDialogAssets::Source source = BundleSource();
    return source;
}

}  // namespace

void QDialogAssets::Set(Source source) { Current() = std::move(source); }

const QDialogAssets::Source& QDialogAssets::Get() { return Current(); }

void QDialogAssets::Reset() { Current() = BundleSource(); }

std::shared_ptr<const engine::Template> QDialogAssets::LoadTemplate(const std::string& bundle,
                                                                    const std::string& asset) {
    return Current().loadTemplate ? Current().loadTemplate(bundle, asset) : nullptr;
}

std::shared_ptr<const engine::AnimationClip> QDialogAssets::LoadClip(const std::string& bundle,
                                                                     const std::string& asset) {
    return Current().loadClip ? Current().loadClip(bundle, asset) : nullptr;
}

void QDialogAssets::ReleaseBundle(const std::string& bundle) {
    if (Current().releaseBundle) Current().releaseBundle(bundle);
}
