/*
 * Turns bundle names into files under the data folder and opens them, passing along the asset list
 * that the manifest gives for that bundle. Every call works on one shared LibraryState, which
 * holds the folder, the manifest cached on first need and the built-in bundle. Names pass through
 * AssetName::Bundle first, so the manifest lookup and the file path use the same lower-case form.
 * A bundle opened by name belongs to the caller; only the built-in one is kept here, until Reset
 * or a change of folder.
 */
#include "engine/assets/AssetLibrary.h"

#include "base/Files.h"
#include "base/JsonDepth.h"
#include "base/Log.h"
#include "engine/assets/AssetName.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <vector>

#ifndef POMVALE_DEFAULT_DATA_DIR
#define POMVALE_DEFAULT_DATA_DIR "."
#endif

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct LibraryState {
    std::filesystem::path dataFolder = POMVALE_DEFAULT_DATA_DIR;
    // The manifest's asset lists by bundle name; read once per data folder.
    std::optional<std::map<std::string, std::vector<AssetEntry>>> manifest;
    std::shared_ptr<AssetBundle> builtin;
    // Set once opening has been attempted, so a failure is remembered as well as a success.
    bool builtinTried = false;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

std::map<std::string, std::vector<AssetEntry>> ReadManifest(const std::filesystem::path& file) {
    std::map<std::string, std::vector<AssetEntry>> bundles;
    const std::optional<std::string> text = base::ReadFile(file);
    if (!text) return bundles;
    // Parsing runs without exceptions: broken JSON comes back as a discarded value and too deeply
    // nested text as null. Neither is an object, so both end in the error below.
    const Json manifest = base::JsonWithinDepth(*text) ? Json::parse(*text, nullptr, false) : Json();
    if (!manifest.is_object() || !manifest.contains("bundles") || !manifest["bundles"].is_object()) {
        base::Log::Errorf("{}: not a bundle manifest; bundles list their own entries", file.string());
        return bundles;
    }
    for (const auto& [name, bundle] : manifest["bundles"].items()) {
        if (!bundle.is_object() || !bundle.contains("assets") || !bundle["assets"].is_array()) continue;
        // Creates the list before any asset is accepted, so a bundle whose array is empty gets an
        // empty list from Listed, not null.
        std::vector<AssetEntry>& list = bundles[name];
        for (const Json& asset : bundle["assets"]) {
            if (!asset.is_object()) continue;
            const auto kind = AssetKindFromName(asset.value("kind", ""));
            AssetEntry entry{asset.value("name", ""), kind.value_or(AssetKind::Bytes), asset.value("entry", ""), asset.value("atlas", "")};
            if (kind && !entry.name.empty() && !entry.entry.empty()) list.push_back(std::move(entry));
        }
    }
    return bundles;
}

// Null means the manifest does not mention the bundle. The pointer leads into the cached map and
// dangles once SetDataFolder resets it.
const std::vector<AssetEntry>* Listed(const std::string& name) {
    LibraryState& state = State();
    // An empty result is cached too, so a manifest that was absent at first is not looked for
    // again until the data folder is set.
    if (!state.manifest) state.manifest = ReadManifest(state.dataFolder / AssetLibrary::kFolder / "manifest.json");
    auto found = state.manifest->find(name);
    return found == state.manifest->end() ? nullptr : &found->second;
}

}  // namespace

void AssetLibrary::SetDataFolder(std::filesystem::path folder) {
    Reset();
    State().dataFolder = std::move(folder);
    State().manifest.reset();
}

const std::filesystem::path& AssetLibrary::DataFolder() { return State().dataFolder; }

std::filesystem::path AssetLibrary::BundleFile(std::string_view name) {
    const auto normal = AssetName::Bundle(name);
    if (!normal) return {};
    // The extension is appended as text before the path join, since "/" would make it a component
    // of its own: "Background/Sky" ends in "background/sky.ab".
    return State().dataFolder / kFolder / (*normal + kExtension);
}

std::shared_ptr<AssetBundle> AssetLibrary::OpenBundle(std::string_view name) {
    std::string why;
    const auto normal = AssetName::Bundle(name, &why);
    if (!normal) {
        base::Log::Error(why);
        return nullptr;
    }
    return AssetBundle::Open(State().dataFolder / kFolder / (*normal + kExtension), *normal, Listed(*normal));
}

std::shared_ptr<AssetLoad> AssetLibrary::LoadBuiltinAsync(std::string_view path, AssetKind kind) {
    auto bundle = Builtin();
    if (bundle) return bundle->LoadAsync(path, kind);
    return AssetLoad::Nothing();
}

std::size_t AssetLibrary::ReleaseUnusedBuiltin() {
    // Reads the field instead of calling Builtin(), so releasing never opens the bundle.
    const auto& builtin = State().builtin;
    return builtin ? builtin->ReleaseUnused() : 0;
}

// Drops only the library's own reference and lets the next Builtin() try again; the manifest stays
// cached.
void AssetLibrary::Reset() {
    State().builtin.reset();
    State().builtinTried = false;
}

std::shared_ptr<AssetBundle> AssetLibrary::Builtin() {
    LibraryState& state = State();
    if (!state.builtin && !state.builtinTried) {
        // Marked before the attempt, so a missing bundle is logged once and later calls return
        // null without touching the disk.
        state.builtinTried = true;
        state.builtin = OpenBundle(kBuiltinBundle);
        if (!state.builtin) base::Log::Errorf("the built-in resources ({}) are missing", BundleFile(kBuiltinBundle).string());
    }
    return state.builtin;
}

}  // namespace engine
