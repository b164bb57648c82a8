/*
 * Opens a zip of game assets, lists what it holds, and turns entries into typed objects on
 * request. A load looks the name up with Find, reads the needed bytes with Fetch, and lets Build
 * decode them and keep the result in `made`, so later loads share one object. LoadAsync runs Fetch
 * alone on a worker thread; AssetLoad::Poll later hands the bytes to Build. File reads are
 * serialized by zipMutex, while `made` and the sprite index have no lock against concurrent
 * builds, so Build, Unload and ReleaseUnused belong on one thread.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/anim/AnimationClip.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/FontFile.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The bundle's own tables and indexes; a damaged or too deeply nested one reads as null, which
// every caller treats as missing.
Json ParseOrNull(std::string_view text) {
    Json parsed;
    base::ParseJson(text, parsed);
    return parsed;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Folds ASCII letters only; other bytes must match exactly. Sizes are compared first because
// std::equal reads as many characters from `b` as `a` has.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The entry must end with `ending`: the length is cut off without looking at the characters.
// "ui/main.prefab" with ".prefab" gives "ui/main".
std::string Stem(std::string_view entry, std::string_view ending) {
    return std::string(entry.substr(0, entry.size() - ending.size()));
}

// Replaces just the last extension, so the table "ui/icons.atlas.json" pairs with the picture
// "ui/icons.atlas.png".
std::string AtlasTextureName(std::string_view tableEntry) {
    return Stem(tableEntry, ".json") + ".png";
}

// Kinds whose entry is the asset's own file, so that the entry's name finds it too.
bool OwnsEntry(AssetKind kind) { return kind != AssetKind::Sprite && kind != AssetKind::Atlas; }

// Accepts an array of exactly `count` numbers. A value that is no array, or has another length,
// leaves `out` untouched, which lets callers preload it with defaults.
bool ReadNumbers(const Json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// A sprite region as the packer describes it (docs/packer.md).
std::shared_ptr<Sprite> MakeSprite(const std::string& name, const Json& meta, std::shared_ptr<Texture> texture) {
    // The texture must not be null, since its size supplies the default rect. Rect decides
    // success: a malformed one gives null, whereas pivot and border are optional and their read
    // results are not checked.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->pixelsPerUnit = meta.value("pixelsPerUnit", 1.0f);
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // values.
    if (!(sprite->pixelsPerUnit > 0.0f)) sprite->pixelsPerUnit = 1.0f;
    // Without a "rect" the sprite covers the whole picture: a 64 by 32 texture gives {0, 0, 64,
    // 32}.
    float rect[4] = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (meta.contains("rect") && !ReadNumbers(meta["rect"], rect, 4)) return nullptr;
    sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
    float pivot[2] = {0.5f, 0.5f};
    if (meta.contains("pivot")) ReadNumbers(meta["pivot"], pivot, 2);
    sprite->pivot = {pivot[0], pivot[1]};
    float border[4] = {0, 0, 0, 0};
    if (meta.contains("border")) ReadNumbers(meta["border"], border, 4);
    sprite->border = {border[0], border[1], border[2], border[3]};
    sprite->texture = std::move(texture);
    return sprite;
}

// Gives null both for an entry that was not fetched and for bytes that do not decode, which shows
// as a width of zero or less. Callers turn that null into their own error message.
std::shared_ptr<Texture> MakeTexture(const std::string* png, const std::string& name) {
    if (!png) return nullptr;
    Image image = Image::Decode(reinterpret_cast<const std::uint8_t*>(png->data()), png->size());
    if (image.width <= 0) return nullptr;
    return Texture::Create(std::move(image), name);
}

// The asset list of a bundle without a manifest, from its entries' names alone.
std::vector<AssetEntry> ListFromEntries(const std::vector<std::string>& names, const Json& spriteIndex,
                                        const std::map<std::string, Json>& atlases) {
    std::vector<AssetEntry> list;
    std::vector<std::string> pictures;  // entries that are sprites' or atlases' pictures
    // Standalone sprites go in first, then atlases with their sprites, then the remaining entries.
    // Find returns the first match, so this order settles which asset wins when two share a kind
    // and a name.
    for (const auto& [name, sprite] : spriteIndex.items())
        if (sprite.is_object()) {
            // The sprite's entry is its picture, not sprites.json; the picture is remembered so
            // the last loop does not list it again as raw bytes.
            const std::string texture = sprite.value("texture", name + ".png");
            list.push_back({name, AssetKind::Sprite, texture, ""});
            pictures.push_back(texture);
        }
    for (const auto& [entry, atlas] : atlases) {
        // An atlas without a "name" is called after its entry: "ui/icons.atlas.json" becomes
        // "ui/icons".
        const std::string atlasName = atlas.value("name", Stem(entry, ".atlas.json"));
        list.push_back({atlasName, AssetKind::Atlas, entry, ""});
        pictures.push_back(atlas.value("texture", AtlasTextureName(entry)));
        // A sprite cut from an atlas has the atlas table as its entry and the atlas name in the
        // last field. Fetch and Build tell it from a standalone sprite by that last field being
        // filled.
        if (atlas.contains("sprites") && atlas["sprites"].is_object())
            for (const auto& [name, region] : atlas["sprites"].items()) list.push_back({name, AssetKind::Sprite, entry, atlasName});
    }
    static const std::pair<const char*, AssetKind> kEndings[] = {
        {".prefab", AssetKind::Template}, {".clip", AssetKind::Clip},   {".animator", AssetKind::Animator},
        {".material", AssetKind::Material}, {".wav", AssetKind::Sound}, {".ttf", AssetKind::Font},
        {".ttc", AssetKind::Font},           {".json", AssetKind::Text},
    };
    // Lists what no table has claimed. An ".atlas.json" that did not parse to an object is absent
    // from `atlases`, so it falls through to the ".json" ending and is listed as text.
    for (const std::string& entry : names) {
        if (entry == "sprites.json" || atlases.count(entry) || std::find(pictures.begin(), pictures.end(), entry) != pictures.end())
            continue;
        AssetEntry asset{"", AssetKind::Bytes, entry, ""};
        for (const auto& [ending, kind] : kEndings)
            if (EndsWith(entry, ending)) {
                asset.kind = kind;
                asset.name = Stem(entry, ending);
                break;
            }
        // Reached with an empty name when no known ending matched. The extension is dropped only
        // if its dot lies after the last slash: "data/level.bin" becomes "data/level", but
        // "v1.2/readme" stays whole.
        if (asset.name.empty()) {
            const auto dot = entry.rfind('.');
            const auto slash = entry.rfind('/');
            asset.name = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? entry : entry.substr(0, dot);
        }
        list.push_back(std::move(asset));
    }
    return list;
}

}  // namespace

// The bytes gathered for one asset, detached from the zip so that they can be read on one thread
// and decoded on another. Pointers from File stay valid while this object lives and its entries
// are not replaced.
struct AssetBundle::Fetched {
    std::map<std::string, std::string> files;  // entry -> bytes
    const std::string* File(const std::string& entry) const {
        auto found = files.find(entry);
        return found == files.end() ? nullptr : &found->second;
    }
};

// State behind the bundle. `assets` is filled in Open and left alone afterwards, so pointers into
// it last as long as the bundle. `made` stores type-erased pointers, and the kind in its key is
// what tells a loader which type to cast back to.
struct AssetBundle::Impl {
    std::string name;
    std::filesystem::path file;
    std::mutex zipMutex;  // libzip handles are not shared between threads
    zip_t* zip = nullptr;
    std::vector<AssetEntry> assets;
    std::map<std::string, std::shared_ptr<const void>> made;  // "kind|name" -> asset
    std::optional<Json> spriteIndex;                          // sprites.json, read on first use
};

// Holds the future from std::async, whose destructor waits for the task. Dropping an AssetLoad
// before its read has finished therefore blocks until the worker is done.
struct AssetLoad::Worker {
    std::future<std::shared_ptr<AssetBundle::Fetched>> fetched;
};

AssetBundle::AssetBundle() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as the unique_ptr needs to delete it. Assets still held by
// others outlive the bundle through their own shared pointers.
AssetBundle::~AssetBundle() { Unload(); }

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file, std::string name,
                                               const std::vector<AssetEntry>* listed) {
    int error = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!zip) return nullptr;
    // Uses new because the constructor is private and make_shared cannot reach it. From here the
    // bundle owns the zip handle, and its destructor closes it.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->impl_->name = std::move(name);
    bundle->impl_->file = file;
    bundle->impl_->zip = zip;
    // A given list is copied and trusted as it stands: its entries are not compared with the zip,
    // so a wrong one shows up when the asset is loaded.
    if (listed) {
        bundle->impl_->assets = *listed;
        return bundle;
    }
    std::vector<std::string> names;
    std::map<std::string, Json> atlases;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        // Names ending in a slash are directories and carry no asset.
        if (entry && !EndsWith(entry, "/")) names.emplace_back(entry);
    }
    // Sorting makes the asset list, and so the winner among equal names, independent of the order
    // in which the zip was written.
    std::sort(names.begin(), names.end());
    Json spriteIndex = Json::object();
    for (const std::string& entry : names) {
        if (entry != "sprites.json" && !EndsWith(entry, ".atlas.json")) continue;
        // ReadEntry works here because the zip handle was stored in the bundle above. Tables that
        // do not parse to an object are skipped, and the bundle still opens.
        Json parsed = ParseOrNull(bundle->ReadEntry(entry).value_or(""));
        if (!parsed.is_object()) continue;
        if (entry == "sprites.json") {
            if (parsed.contains("sprites") && parsed["sprites"].is_object()) spriteIndex = parsed["sprites"];
        } else {
            atlases[entry] = std::move(parsed);
        }
    }
    bundle->impl_->assets = ListFromEntries(names, spriteIndex, atlases);
    return bundle;
}

const std::string& AssetBundle::Name() const { return impl_->name; }

// Takes the same lock as ReadEntry, so it can wait for a read on a worker to finish, and must not
// be called with zipMutex held.
bool AssetBundle::IsLoaded() const {
    std::lock_guard lock(impl_->zipMutex);
    return impl_->zip != nullptr;
}

const std::vector<AssetEntry>& AssetBundle::Assets() const { return impl_->assets; }

// Walks the list twice, so an exact match late in the list beats a case-insensitive one early in
// it. The result points into the bundle's list. The list survives Unload, so finding an entry does
// not mean that it can still be loaded.
const AssetEntry* AssetBundle::Find(std::string_view name, AssetKind kind) const {
    auto kindMatches = [&](const AssetEntry& asset) {
        return asset.kind == kind || (kind == AssetKind::Text && asset.kind == AssetKind::Bytes);
    };
    for (const AssetEntry& asset : impl_->assets)
        if (kindMatches(asset) && (asset.name == name || (OwnsEntry(asset.kind) && asset.entry == name))) return &asset;
    for (const AssetEntry& asset : impl_->assets)
        if (kindMatches(asset) && (SameIgnoringCase(asset.name, name) || (OwnsEntry(asset.kind) && SameIgnoringCase(asset.entry, name))))
            return &asset;
    return nullptr;
}

// The lock covers the whole read, so Unload cannot close the zip midway and reads from several
// threads take turns. A missing entry gives nothing silently; a failed or short read is logged.
std::optional<std::string> AssetBundle::ReadEntry(std::string_view entry) {
    std::lock_guard lock(impl_->zipMutex);
    if (!impl_->zip) return std::nullopt;
    const std::string name(entry);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(impl_->zip, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* file = zip_fopen_index(impl_->zip, stat.index, 0);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    // An empty entry skips zip_fread and counts as a complete read of zero bytes, giving an empty
    // string rather than nothing.
    const zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        base::Log::Errorf("bundle {}: entry {} is damaged", impl_->name, name);
        return std::nullopt;
    }
    return bytes;
}

// Runs on a worker during an asynchronous load, so it may touch the zip through ReadEntry but must
// stay away from `made` and `spriteIndex`. An entry that cannot be read is left out of the result,
// and Build deals with its absence.
std::shared_ptr<AssetBundle::Fetched> AssetBundle::Fetch(const AssetEntry& entry) {
    auto fetched = std::make_shared<Fetched>();
    auto take = [&](const std::string& name) {
        if (fetched->files.count(name)) return;
        if (auto bytes = ReadEntry(name)) fetched->files[name] = std::move(*bytes);
    };
    take(entry.entry);
    // A standalone sprite needs its picture plus the index holding its rect, pivot and border.
    if (entry.kind == AssetKind::Sprite && entry.atlas.empty()) take("sprites.json");
    // An atlas sprite fetches the same table and picture as its atlas, because Build makes the
    // whole atlas to get one sprite.
    if (entry.kind == AssetKind::Atlas || !entry.atlas.empty()) {
        // The atlas table names its picture; the packer's own naming is the fallback.
        std::string texture = AtlasTextureName(entry.entry);
        if (const std::string* table = fetched->File(entry.entry)) {
            Json parsed = ParseOrNull(*table);
            if (parsed.is_object() && parsed.contains("texture") && parsed["texture"].is_string())
                texture = parsed["texture"].get<std::string>();
        }
        take(texture);
    }
    return fetched;
}

// With null `fetched` the bytes are read here, blocking the caller; Poll passes bytes that a
// worker has already read.
std::shared_ptr<const void> AssetBundle::Build(const AssetEntry& entry, Fetched* fetched) {
    // The key uses the listed name, not the spelling asked for, so "Main_Dialog" and
    // "main_dialog.prefab" reach the same object when they find the same entry.
    const std::string key = std::string(AssetKindName(entry.kind)) + "|" + entry.name;
    if (auto found = impl_->made.find(key); found != impl_->made.end()) return found->second;
    if (!IsLoaded()) return nullptr;
    // Keeps the bytes alive until the function returns, as `bytes` points into them.
    std::shared_ptr<Fetched> own;
    if (!fetched) {
        own = Fetch(entry);
        fetched = own.get();
    }
    const std::string* bytes = fetched->File(entry.entry);
    if (!bytes) return nullptr;
    auto fail = [&](std::string_view why) -> std::shared_ptr<const void> {
        base::Log::Errorf("bundle {}: {} {} {}", impl_->name, AssetKindName(entry.kind), entry.name, why);
        return nullptr;
    };
    auto parse = [&]() { return ParseOrNull(*bytes); };
    std::shared_ptr<const void> made;
    switch (entry.kind) {
    case AssetKind::Template:
        made = Template::Parse(*bytes, entry.name, impl_->name);
        break;
    case AssetKind::Sprite: {
        if (!entry.atlas.empty()) {
            const AssetEntry* atlasEntry = Find(entry.atlas, AssetKind::Atlas);
            if (!atlasEntry) return fail("names a missing atlas");
            // Passes on the bytes fetched for the sprite, so the atlas is built without reading
            // the zip again. This relies on the sprite's entry being the atlas's own table.
            auto atlas = std::static_pointer_cast<const SpriteAtlas>(Build(*atlasEntry, fetched));
            if (!atlas) return nullptr;
            for (const auto& sprite : atlas->sprites)
                if (sprite->name == entry.name) made = sprite;
            if (!made) return fail("is not in its atlas");
            break;
        }
        // Parsed once and kept until Unload. A missing or unusable sprites.json is remembered as
        // an empty index, and its sprites then get default metadata.
        if (!impl_->spriteIndex) {
            const std::string* index = fetched->File("sprites.json");
            Json parsed = index ? ParseOrNull(*index) : Json();
            impl_->spriteIndex = parsed.is_object() && parsed.contains("sprites") ? parsed["sprites"] : Json::object();
        }
        const Json meta = impl_->spriteIndex->contains(entry.name) ? (*impl_->spriteIndex)[entry.name] : Json::object();
        // Each standalone sprite decodes its own texture, while the sprites of an atlas share one.
        auto texture = MakeTexture(bytes, entry.name);
        if (!texture) return fail("is not a picture");
        made = MakeSprite(entry.name, meta.is_object() ? meta : Json::object(), std::move(texture));
        if (!made) return fail("has a bad region");
        break;
    }
    case AssetKind::Atlas: {
        const Json table = parse();
        if (!table.is_object() || !table.contains("sprites") || !table["sprites"].is_object()) return fail("is not an atlas table");
        // Looks for the picture under the table's name or the same fallback as in Fetch. The two
        // rules must stay in step, or the picture will not be among the fetched bytes.
        auto texture = MakeTexture(fetched->File(table.value("texture", AtlasTextureName(entry.entry))), entry.name);
        if (!texture) return fail("has no picture");
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->name = entry.name;
        // Sprites keep the table's order, as ordered_json preserves it. One bad region fails the
        // whole atlas, and since sprites are registered only after this loop, a failed atlas
        // leaves none behind.
        for (const auto& [name, region] : table["sprites"].items()) {
            if (!region.is_object() || !region.contains("rect")) return fail("has a region without a rect");
            auto sprite = MakeSprite(name, region, texture);
            if (!sprite) return fail("has a bad region");
            atlas->sprites.push_back(std::move(sprite));
        }
        // Its sprites are the same objects whether asked for through the atlas or by name.
        for (const auto& sprite : atlas->sprites) impl_->made.emplace("sprite|" + sprite->name, sprite);
        made = std::move(atlas);
        break;
    }
    case AssetKind::Font:
        made = std::make_shared<FontFile>(FontFile{entry.name, entry.entry, *bytes});
        break;
    case AssetKind::Material: {
        const Json json = parse();
        if (!json.is_object()) return fail("is not valid JSON");
        // A blend other than "additive" falls back to alpha.
        auto material = Material::Create(entry.name, json.value("blend", "alpha") == "additive" ? BlendMode::Additive : BlendMode::Alpha);
        const Json properties = json.value("properties", Json::object());
        // Scratch space for each property in turn. It is used only after ReadNumbers succeeds, so
        // values from an earlier property cannot leak into a malformed one, which is skipped.
        float v[4];
        for (const char* color : {"_Color", "_TintColor"})
            if (properties.contains(color) && ReadNumbers(properties[color], v, 4)) material->SetColor(color, Color{v[0], v[1], v[2], v[3]});
        if (properties.contains("_MaskArea") && ReadNumbers(properties["_MaskArea"], v, 4))
            material->SetVector("_MaskArea", {v[0], v[1], v[2], v[3]});
        for (const char* number : {"_Size", "_MaskOutside"})
            if (properties.contains(number) && properties[number].is_number()) material->SetFloat(number, properties[number].get<float>());
        made = std::shared_ptr<const void>(material);
        break;
    }
    case AssetKind::Clip:
    case AssetKind::Animator: {
        auto tree = std::make_shared<Json>(parse());
        if (!tree->is_object()) return fail("is not valid JSON");
        if (entry.kind == AssetKind::Clip) {
            auto clip = std::make_shared<ClipData>();
            clip->name = entry.name;
            std::string why;
            // The clip is read from the tree before the tree is moved into the result; swapping
            // the two would dereference a null pointer.
            clip->clip = AnimationClip::FromJson(*tree, impl_->name + ":" + entry.name, &why);
            if (!clip->clip) return fail(why);
            clip->tree = std::move(tree);
            made = std::move(clip);
        } else {
            // An animator is kept as its parsed tree; beyond being a JSON object, its content is
            // not checked here.
            auto animator = std::make_shared<AnimatorData>();
            animator->name = entry.name;
            animator->tree = std::move(tree);
            made = std::move(animator);
        }
        break;
    }
    case AssetKind::Sound:
        made = AudioClip::FromWav(entry.name, reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        if (!made) return fail("is not a 16-bit PCM WAV");
        break;
    case AssetKind::Text:
    case AssetKind::Bytes:
        made = std::make_shared<TextAsset>(entry.name, *bytes);
        break;
    }
    // Failures are not remembered, so asking again repeats the attempt.
    if (made) impl_->made[key] = made;
    return made;
}

// The name is checked before the lookup, and a refused one is logged. A name that is simply not in
// the list gives null without a message.
std::shared_ptr<const void> AssetBundle::LoadKind(std::string_view name, AssetKind kind) {
    if (!AssetName::IsSafeAsset(name)) {
        base::Log::Errorf("bundle {}: asset name '{}' refused", impl_->name, name);
        return nullptr;
    }
    const AssetEntry* entry = Find(name, kind);
    return entry ? Build(*entry, nullptr) : nullptr;
}

std::shared_ptr<const Template> AssetBundle::LoadTemplate(std::string_view name) {
    return std::static_pointer_cast<const Template>(LoadKind(name, AssetKind::Template));
}
std::shared_ptr<const Sprite> AssetBundle::LoadSprite(std::string_view name) {
    return std::static_pointer_cast<const Sprite>(LoadKind(name, AssetKind::Sprite));
}
std::shared_ptr<const SpriteAtlas> AssetBundle::LoadAtlas(std::string_view name) {
    return std::static_pointer_cast<const SpriteAtlas>(LoadKind(name, AssetKind::Atlas));
}
std::shared_ptr<const FontFile> AssetBundle::LoadFont(std::string_view name) {
    return std::static_pointer_cast<const FontFile>(LoadKind(name, AssetKind::Font));
}
std::shared_ptr<Material> AssetBundle::LoadMaterial(std::string_view name) {
    // Materials are handed out shared and writable, as renderers share them until one copies.
    return std::const_pointer_cast<Material>(std::static_pointer_cast<const Material>(LoadKind(name, AssetKind::Material)));
}
std::shared_ptr<const ClipData> AssetBundle::LoadClip(std::string_view name) {
    return std::static_pointer_cast<const ClipData>(LoadKind(name, AssetKind::Clip));
}
std::shared_ptr<const AnimatorData> AssetBundle::LoadAnimator(std::string_view name) {
    return std::static_pointer_cast<const AnimatorData>(LoadKind(name, AssetKind::Animator));
}
std::shared_ptr<const AudioClip> AssetBundle::LoadSound(std::string_view name) {
    return std::static_pointer_cast<const AudioClip>(LoadKind(name, AssetKind::Sound));
}
std::shared_ptr<const TextAsset> AssetBundle::LoadText(std::string_view name) {
    return std::static_pointer_cast<const TextAsset>(LoadKind(name, AssetKind::Text));
}

// Failures found up front come back as a finished load with a null result, so callers can poll the
// handle without a special case.
std::shared_ptr<AssetLoad> AssetBundle::LoadAsync(std::string_view name, AssetKind kind) {
    std::shared_ptr<AssetLoad> load(new AssetLoad());
    load->bundle_ = weak_from_this();
    const AssetEntry* entry = AssetName::IsSafeAsset(name) ? Find(name, kind) : nullptr;
    if (!entry || !IsLoaded()) {
        load->done_ = true;
        return load;
    }
    load->entry_ = *entry;
    load->found_ = true;
    load->worker_ = std::make_shared<AssetLoad::Worker>();
    std::shared_ptr<AssetBundle> self = shared_from_this();
    // The launch policy matters: a deferred task would never report ready to Poll's zero wait. The
    // task holds a shared pointer to the bundle, keeping it alive while reading, whereas the
    // handle keeps a weak one.
    load->worker_->fetched = std::async(std::launch::async, [self, asset = *entry] { return self->Fetch(asset); });
    return load;
}

// Can be called again, as a null handle is skipped. It waits for a running ReadEntry, after which
// a worker's further reads return nothing. zip_discard closes the file without writing.
void AssetBundle::Unload() {
    std::lock_guard lock(impl_->zipMutex);
    if (impl_->zip) zip_discard(impl_->zip);
    impl_->zip = nullptr;
    impl_->made.clear();
    impl_->spriteIndex.reset();
}

std::size_t AssetBundle::ReleaseUnused() {
    const std::string atlasPrefix = std::string(AssetKindName(AssetKind::Atlas)) + "|";
    // A sprite cut from an atlas is held by the atlas and by its own entry here.
    auto spriteHeldElsewhere = [](const std::shared_ptr<const void>& asset) {
        // The cast holds because the caller tests the key's atlas prefix first. A sprite at rest
        // counts two owners, the atlas and its entry in `made`; a third means someone outside
        // holds it.
        const auto& atlas = *static_cast<const SpriteAtlas*>(asset.get());
        for (const auto& sprite : atlas.sprites)
            if (sprite.use_count() > 2) return true;
        return false;
    };
    // An unused atlas with three sprites that nobody holds counts as four: the atlas goes first,
    // which brings each sprite down to one owner, and then the sprites go.
    std::size_t released = 0;
    // Dropping an atlas leaves its sprites unheld, so sweep until a pass drops nothing.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = impl_->made.begin(); it != impl_->made.end();) {
            const bool unused = it->second.use_count() == 1 &&
                                !(it->first.starts_with(atlasPrefix) && spriteHeldElsewhere(it->second));
            if (!unused) {
                ++it;
                continue;
            }
            // erase returns the next element, so the iterator advances here only when the item was
            // kept.
            it = impl_->made.erase(it);
            ++released;
            dropped = true;
        }
    }
    return released;
}

AssetLoad::~AssetLoad() = default;

std::shared_ptr<AssetLoad> AssetLoad::Nothing() {
    std::shared_ptr<AssetLoad> load(new AssetLoad());
    load->done_ = true;
    return load;
}

// Call it on the thread that builds assets, since the call that finds the bytes ready also runs
// Build and decodes them. It does not wait for the worker.
bool AssetLoad::Poll() {
    if (done_) return true;
    if (worker_->fetched.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get empties the future and works once; resetting the worker and setting done_ keeps later
    // calls away from it.
    std::shared_ptr<AssetBundle::Fetched> fetched = worker_->fetched.get();
    worker_.reset();
    // If the bundle has been destroyed meanwhile, the result stays null, yet the load still counts
    // as done.
    if (auto bundle = bundle_.lock()) result_ = bundle->Build(entry_, fetched.get());
    done_ = true;
    return true;
}

}  // namespace engine
