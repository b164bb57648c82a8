#pragma once

#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Where the game's bundles lie and how they are opened: the read-only data folder, its
// "AssetBundles_android" folder with the packer's manifest, and the built-in resources, which are
// loaded by path ("Templates/Audio/BaseAudio") from bundle "builtin". Main thread only.
class AssetLibrary {
public:
    static constexpr const char* kFolder = "AssetBundles_android";
    static constexpr const char* kExtension = ".ab";
    static constexpr const char* kBuiltinBundle = "builtin";

    // The read-only data folder; by default the build's output folder. Setting it closes the
    // built-in bundle and forgets the manifest.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();
    // The file of a bundle by its (checked, lower-cased) name; empty when the name is refused.
    static std::filesystem::path BundleFile(std::string_view name);

    // Opens a bundle by name, in any case; null when the name is refused or the file is missing
    // or damaged, and the next call tries again. Each call opens its own handle.
    static std::shared_ptr<AssetBundle> OpenBundle(std::string_view name);

    // Built-in resources by path, loaded synchronously or over frames.
    template <typename T>
    static auto LoadBuiltin(std::string_view path) {
        auto bundle = Builtin();
        return bundle ? bundle->Load<T>(path) : decltype(bundle->Load<T>(path)){};
    }
    static std::shared_ptr<AssetLoad> LoadBuiltinAsync(std::string_view path, AssetKind kind);

    // Drops the built-in assets that nobody holds any more (see AssetBundle::ReleaseUnused);
    // 0 when the built-in bundle was never opened.
    static std::size_t ReleaseUnusedBuiltin();

    // Closes the built-in bundle (shutting down, tests).
    static void Reset();

private:
    static std::shared_ptr<AssetBundle> Builtin();
};

}  // namespace engine
