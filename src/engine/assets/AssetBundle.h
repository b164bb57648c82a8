#pragma once

#include "engine/assets/AssetKind.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class AudioClip;
class Material;
class Sprite;
class SpriteAtlas;
class Template;
class TextAsset;
class AssetLoad;
struct AnimatorData;
struct ClipData;
struct FontFile;

// One open `.ab` file (a zip written by the packer) and the typed assets loaded from it. Each
// asset is made once and shared; unloading drops the bundle's hold on them and closes the file,
// but whatever is still shown keeps its shared content. Counting users is the caller's business.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Opens a bundle file. `listed` is the packer manifest's list of its assets; without one the
    // list is read from the file's entries. Null when the file is missing or not a zip.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, std::string name,
                                             const std::vector<AssetEntry>* listed = nullptr);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const;
    bool IsLoaded() const;
    const std::vector<AssetEntry>& Assets() const;
    // The asset of that kind by its name or, for kinds stored one to an entry, by its entry's name
    // ("Main_Dialog" or "Main_Dialog.prefab"); a text lookup also finds raw bytes. An exact match
    // wins over one that differs only in case.
    const AssetEntry* Find(std::string_view name, AssetKind kind) const;

    // Typed loads; null when the asset is missing, damaged or the bundle was unloaded.
    std::shared_ptr<const Template> LoadTemplate(std::string_view name);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view name);
    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view name);
    std::shared_ptr<const FontFile> LoadFont(std::string_view name);
    std::shared_ptr<Material> LoadMaterial(std::string_view name);
    std::shared_ptr<const ClipData> LoadClip(std::string_view name);
    std::shared_ptr<const AnimatorData> LoadAnimator(std::string_view name);
    std::shared_ptr<const AudioClip> LoadSound(std::string_view name);
    std::shared_ptr<const TextAsset> LoadText(std::string_view name);

    // The same by type, for callers that are templates themselves.
    template <typename T>
    auto Load(std::string_view name);

    // Starts a load whose file reading runs on a worker; poll the handle once a frame.
    std::shared_ptr<AssetLoad> LoadAsync(std::string_view name, AssetKind kind);

    // Closes the file and drops every asset made from it.
    void Unload();
    // Drops the assets that only the bundle still holds, so the next load makes them afresh; an
    // atlas goes only once none of its sprites is held elsewhere. Returns how many went.
    std::size_t ReleaseUnused();

    // The raw bytes of a zip entry; thread-safe. Nothing when missing or unloaded.
    std::optional<std::string> ReadEntry(std::string_view entry);

private:
    friend class AssetLoad;
    struct Impl;
    AssetBundle();
    // Reads what an asset is made from (its entry and the metadata and pictures it needs).
    struct Fetched;
    std::shared_ptr<Fetched> Fetch(const AssetEntry& entry);
    // Makes (or finds made) the typed asset on the main thread; null on failure.
    std::shared_ptr<const void> Build(const AssetEntry& entry, Fetched* fetched);
    std::shared_ptr<const void> LoadKind(std::string_view name, AssetKind kind);
    std::unique_ptr<Impl> impl_;
};

template <typename T>
auto AssetBundle::Load(std::string_view name) {
    if constexpr (std::is_same_v<T, Template>) return LoadTemplate(name);
    else if constexpr (std::is_same_v<T, Sprite>) return LoadSprite(name);
    else if constexpr (std::is_same_v<T, SpriteAtlas>) return LoadAtlas(name);
    else if constexpr (std::is_same_v<T, FontFile>) return LoadFont(name);
    else if constexpr (std::is_same_v<T, Material>) return LoadMaterial(name);
    else if constexpr (std::is_same_v<T, ClipData>) return LoadClip(name);
    else if constexpr (std::is_same_v<T, AnimatorData>) return LoadAnimator(name);
    else if constexpr (std::is_same_v<T, AudioClip>) return LoadSound(name);
    else {
        static_assert(std::is_same_v<T, TextAsset>, "not an asset type");
        return LoadText(name);
    }
}

// A load in progress over frames. Done once its bytes are read; the asset itself is made on the
// main thread by the first poll that finds it done.
class AssetLoad {
public:
    ~AssetLoad();
    // A load that is done at once with nothing (no such bundle).
    static std::shared_ptr<AssetLoad> Nothing();
    // Checks the worker; true once the asset (or its absence) is known.
    bool Poll();
    bool IsDone() const { return done_; }
    // The result once done, null otherwise or on failure.
    template <typename T>
    std::shared_ptr<const T> Result() const {
        return std::static_pointer_cast<const T>(result_);
    }
    std::shared_ptr<const void> ResultHandle() const { return result_; }
    AssetKind Kind() const { return entry_.kind; }

private:
    friend class AssetBundle;
    struct Worker;
    AssetLoad() = default;
    std::weak_ptr<AssetBundle> bundle_;
    AssetEntry entry_;
    bool found_ = false;
    bool done_ = false;
    std::shared_ptr<const void> result_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
