#pragma once

#include "engine/assets/AssetKind.h"
#include "game/core/base/Singleton.h"
#include "game/ui/resources/QAssetBundleManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class AudioClip;
class GameObject;
class Material;
class Sprite;
class SpriteAtlas;
class Template;
class TextAsset;
struct AnimatorData;
struct ClipData;
struct FontFile;
}  // namespace engine

// The one way the game loads content: by bundle and asset name through the counted bundle cache,
// or by path from the built-in resources. Every load through the cache counts one reference on its
// bundle, also when the asset is missing; only the per-dialog bundles are given back one for one,
// the others live for the game or are forced out. Main thread only.
class QNewResourceManager : public Singleton<QNewResourceManager> {
public:
    // Creates the cache, opens bundle "common" and starts the once-a-second sweep on this object.
    void Init();
    bool IsInited() const { return _bundleManager != nullptr; }

    // The asset of type T named assetName in that bundle; null for an empty name, a missing bundle
    // or a missing asset (the last is logged with the names as the caller wrote them).
    template <typename T>
    std::shared_ptr<const T> LoadFromAssetBundle(std::string_view bundleName, std::string_view assetName) {
        return std::static_pointer_cast<const T>(LoadAsset(bundleName, assetName, KindOf<T>()));
    }
    // A new instance of a template of that bundle, under parent (the scene's root when null); null
    // when it cannot be loaded. A template name finds its asset with the extension and without.
    engine::GameObject* LoadFromAssetBundle(std::string_view bundleName, std::string_view templateName,
                                            bool needInstantiate, engine::GameObject* parent = nullptr);

    // Opens a bundle through the cache (one more reference); null for an empty name.
    std::shared_ptr<engine::AssetBundle> GetAssetBundle(std::string_view bundleName);
    // One reference less, or with force the bundle unloaded at once; nothing before Init.
    void UnloadAssetBundle(std::string_view bundleName, bool force);
    // Drops the assets that nothing holds any more from every cached bundle and the built-in
    // resources, so they are made afresh when next loaded; returns how many went.
    std::size_t UnloadUnusedAssets();

    // A built-in resource by path ("Templates/Audio/BaseAudio"); null for an empty path.
    template <typename T>
    std::shared_ptr<const T> LoadFromResource(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadBuiltin(path, KindOf<T>()));
    }
    // A new instance of a built-in template; null when it is missing.
    engine::GameObject* LoadFromResource(std::string_view path, bool needInstantiate, engine::GameObject* parent = nullptr);
    // The same over frames: callback(result) runs on a later frame, or at once with null for an
    // empty path. The routine belongs to this manager.
    template <typename T>
    void LoadFromResourceAsync(std::string_view path, std::function<void(std::shared_ptr<const T>)> callback) {
        LoadBuiltinAsync(path, KindOf<T>(), [callback = std::move(callback)](std::shared_ptr<const void> result) {
            if (callback) callback(std::static_pointer_cast<const T>(result));
        });
    }
    // Loading from the editor's project folders exists only in the editor: always null here.
    template <typename T>
    std::shared_ptr<const T> LoadFromEditor(std::string_view, std::string_view) {
        return nullptr;
    }

    // The cache's listing for the developer panel.
    std::string DumpBundleInfo() const;
    // The cache itself (null before Init), for the bench and tests.
    QAssetBundleManager* BundleManager() const { return _bundleManager.get(); }
    // Tests open bundles their own way; takes effect at the next Init.
    static void SetOpenerForTests(QAssetBundleManager::Opener opener);

    template <typename T>
    static constexpr engine::AssetKind KindOf() {
        if constexpr (std::is_same_v<T, engine::Template>) return engine::AssetKind::Template;
        else if constexpr (std::is_same_v<T, engine::Sprite>) return engine::AssetKind::Sprite;
        else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) return engine::AssetKind::Atlas;
        else if constexpr (std::is_same_v<T, engine::FontFile>) return engine::AssetKind::Font;
        else if constexpr (std::is_same_v<T, engine::Material>) return engine::AssetKind::Material;
        else if constexpr (std::is_same_v<T, engine::ClipData>) return engine::AssetKind::Clip;
        else if constexpr (std::is_same_v<T, engine::AnimatorData>) return engine::AssetKind::Animator;
        else if constexpr (std::is_same_v<T, engine::AudioClip>) return engine::AssetKind::Sound;
        else {
            static_assert(std::is_same_v<T, engine::TextAsset>, "not an asset type");
            return engine::AssetKind::Text;
        }
    }

private:
    std::shared_ptr<const void> LoadAsset(std::string_view bundleName, std::string_view assetName, engine::AssetKind kind);
    std::shared_ptr<const void> LoadBuiltin(std::string_view path, engine::AssetKind kind);
    void LoadBuiltinAsync(std::string_view path, engine::AssetKind kind,
                          std::function<void(std::shared_ptr<const void>)> callback);

    std::unique_ptr<QAssetBundleManager> _bundleManager;
};
