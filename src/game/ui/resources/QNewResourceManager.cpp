/*
 * Serves assets from two sources: bundles, through a QAssetBundleManager it owns, and the built-in
 * resources of the asset library. Init must run before any bundle call, since until then
 * _bundleManager is null and those calls return null or do nothing. Bundle loads add a reference
 * that UnloadAssetBundle gives back, and a timer runs the sweep that closes unused bundles. Assets
 * travel as untyped handles chosen by an AssetKind, and the template forms additionally create an
 * object in the scene.
 */
#include "game/ui/resources/QNewResourceManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "game/core/timers/QTimerManager.h"

namespace {

QAssetBundleManager::Opener& TestOpener() {
    // Built on first use, so an opener can be set before any manager exists.
    static QAssetBundleManager::Opener opener;
    return opener;
}

// The handle loses its type here, so a caller must cast it back to the type that matches the kind
// it asked for.
std::shared_ptr<const void> LoadOfKind(engine::AssetBundle& bundle, std::string_view name, engine::AssetKind kind) {
    using engine::AssetKind;
    switch (kind) {
        case AssetKind::Template: return bundle.LoadTemplate(name);
        case AssetKind::Sprite: return bundle.LoadSprite(name);
        case AssetKind::Atlas: return bundle.LoadAtlas(name);
        case AssetKind::Font: return bundle.LoadFont(name);
        case AssetKind::Material: return bundle.LoadMaterial(name);
        case AssetKind::Clip: return bundle.LoadClip(name);
        case AssetKind::Animator: return bundle.LoadAnimator(name);
        case AssetKind::Sound: return bundle.LoadSound(name);
        // Text and raw bytes are the same asset type and differ only in how the caller reads it.
        case AssetKind::Text:
        case AssetKind::Bytes: return bundle.LoadText(name);
    }
    return nullptr;
}

// Both parameters are taken by value: the coroutine outlives the call that started it and needs
// its own copies.
engine::Routine PollBuiltin(std::shared_ptr<engine::AssetLoad> load, std::function<void(std::shared_ptr<const void>)> callback) {
    while (!load->Poll()) co_await engine::WaitNextFrame();
    callback(load->ResultHandle());
}

}  // namespace

// Read only in Init, so it has to be called earlier; a manager already running keeps the opener it
// has.
void QNewResourceManager::SetOpenerForTests(QAssetBundleManager::Opener opener) { TestOpener() = std::move(opener); }

void QNewResourceManager::Init() {
    _bundleManager = TestOpener() ? std::make_unique<QAssetBundleManager>(TestOpener())
                                  : std::make_unique<QAssetBundleManager>();
    // This reference is not given back here, so balanced loads and unloads elsewhere leave the
    // count of "common" at 1 and the sweep passes it by. A forced unload would still close it.
    _bundleManager->LoadAssetBundle("common");
    engine::Ref<QNewResourceManager> self(this);
    QTimerManager::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
        // The timer holds a Ref rather than a bare pointer, so a tick after this object is gone
        // does nothing. Returning false keeps the timer repeating.
        if (auto* manager = self.Get(); manager && manager->_bundleManager) manager->_bundleManager->UpdateOnSecond();
        return false;
    });
}

std::shared_ptr<const void> QNewResourceManager::LoadAsset(std::string_view bundleName, std::string_view assetName,
                                                           engine::AssetKind kind) {
    if (assetName.empty() || bundleName.empty() || !_bundleManager) return nullptr;
    // Lower-casing makes "Common" and "common" one cache entry with one count. Each call that gets
    // the bundle adds a reference, even if the asset is loaded again.
    auto bundle = _bundleManager->LoadAssetBundle(base::ToLowerInvariant(bundleName));
    if (!bundle) return nullptr;
    auto asset = LoadOfKind(*bundle, assetName, kind);
    // Only a missing asset is logged here; a bundle that does not open returns null without a
    // message.
    if (!asset) base::Log::Error("can't load " + std::string(assetName) + " asset from " + std::string(bundleName));
    return asset;
}

engine::GameObject* QNewResourceManager::LoadFromAssetBundle(std::string_view bundleName, std::string_view templateName,
                                                             bool needInstantiate, engine::GameObject* parent) {
    // The explicit template argument selects the typed loader, not this function again.
    auto source = LoadFromAssetBundle<engine::Template>(bundleName, templateName);
    // Null does not always mean failure: with needInstantiate false the template is loaded but no
    // object is made.
    if (!source || !needInstantiate) return nullptr;
    return &engine::Instantiate(*source, parent);
}

std::shared_ptr<engine::AssetBundle> QNewResourceManager::GetAssetBundle(std::string_view bundleName) {
    if (bundleName.empty() || !_bundleManager) return nullptr;
    // The caller gets the bundle with one more reference and owes one UnloadAssetBundle for it.
    return _bundleManager->LoadAssetBundle(base::ToLowerInvariant(bundleName));
}

void QNewResourceManager::UnloadAssetBundle(std::string_view bundleName, bool force) {
    if (!_bundleManager) return;
    // The name must be lower-cased as in the loads, or the entry would not be found and its count
    // would never fall.
    _bundleManager->UnloadAssetBundle(base::ToLowerInvariant(bundleName), force);
}

std::size_t QNewResourceManager::UnloadUnusedAssets() {
    // Built-in assets live outside the bundle cache, so they are released separately and added to
    // the total; this part works even before Init.
    std::size_t released = engine::AssetLibrary::ReleaseUnusedBuiltin();
    if (_bundleManager) released += _bundleManager->ReleaseUnusedAssets();
    return released;
}

// Unlike bundle names, the path is passed on with its case unchanged, and no reference is counted.
std::shared_ptr<const void> QNewResourceManager::LoadBuiltin(std::string_view path, engine::AssetKind kind) {
    using engine::AssetKind;
    using engine::AssetLibrary;
    if (path.empty()) return nullptr;
    switch (kind) {
        case AssetKind::Template: return AssetLibrary::LoadBuiltin<engine::Template>(path);
        case AssetKind::Sprite: return AssetLibrary::LoadBuiltin<engine::Sprite>(path);
        case AssetKind::Atlas: return AssetLibrary::LoadBuiltin<engine::SpriteAtlas>(path);
        case AssetKind::Font: return AssetLibrary::LoadBuiltin<engine::FontFile>(path);
        case AssetKind::Material: return AssetLibrary::LoadBuiltin<engine::Material>(path);
        case AssetKind::Clip: return AssetLibrary::LoadBuiltin<engine::ClipData>(path);
        case AssetKind::Animator: return AssetLibrary::LoadBuiltin<engine::AnimatorData>(path);
        case AssetKind::Sound: return AssetLibrary::LoadBuiltin<engine::AudioClip>(path);
        case AssetKind::Text:
        case AssetKind::Bytes: return AssetLibrary::LoadBuiltin<engine::TextAsset>(path);
    }
    return nullptr;
}

engine::GameObject* QNewResourceManager::LoadFromResource(std::string_view path, bool needInstantiate,
                                                          engine::GameObject* parent) {
    auto source = LoadFromResource<engine::Template>(path);
    // As with bundles, null is also the answer when the template loaded but no object was asked
    // for.
    if (!source || !needInstantiate) return nullptr;
    return &engine::Instantiate(*source, parent);
}

void QNewResourceManager::LoadBuiltinAsync(std::string_view path, engine::AssetKind kind,
                                           std::function<void(std::shared_ptr<const void>)> callback) {
    if (path.empty()) {
        // With an empty path the callback runs before this function returns, so whatever it uses
        // must be ready before the call.
        callback(nullptr);
        return;
    }
    // The routine runs on this component and polls once a frame until the load is done.
    StartRoutine(PollBuiltin(engine::AssetLibrary::LoadBuiltinAsync(path, kind), std::move(callback)));
}

// Before Init the text is empty; afterwards it has at least the leading line break, even with no
// bundle open.
std::string QNewResourceManager::DumpBundleInfo() const { return _bundleManager ? _bundleManager->DumpInfo() : std::string(); }

POMVALE_COMPONENT(QNewResourceManager, "QNewResourceManager", QComponentBase)
