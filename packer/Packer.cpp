/*
 * Turns a tree of asset sources into one .ab file per bundle and a manifest.json, skipping bundles
 * whose digest matches the last manifest. Run drives it: Discover sorts files into bundles and
 * collects the names of templates, sprites, clips and animators, InputHash digests a bundle's
 * sources, and Build converts them and writes the file. Discover must come first, since the other
 * two read the lists it fills. Problems gather in one shared Diagnostics, and most steps judge
 * their success by whether its count grew while they ran.
 */
#include "packer/Packer.h"
#include "tablegen/ColumnList.h"
#include "tablegen/M3MsgTable.h"
#include "tablegen/StringTables.h"

#include "base/EnumNames.h"
#include "game/core/types/QElementName.h"

#include "packer/BundleName.h"
#include "packer/BundleWriter.h"
#include "packer/ClipConverter.h"
#include "packer/ComponentSchema.h"
#include "packer/FontFinder.h"
#include "packer/Hash.h"
#include "packer/ParticleRecipe.h"
#include "packer/SoundRecipe.h"
#include "packer/SoundSynth.h"
#include "packer/SpriteBuilder.h"
#include "packer/TemplateFlattener.h"
#include "packer/TemplateForm.h"
#include "packer/WavFile.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace packer {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The fonts every language needs, shipped in bundle "common" under these asset names.
struct FontChoice {
    const char* family;
    const char* style;
    const char* asset;
};
constexpr FontChoice kFonts[] = {{"Comfortaa", "Bold", "comfortaa_bold"},
                                 {"WenQuanYi Micro Hei", "", "wenquanyi_micro_hei"}};

// How Build treats a file, chosen from its name alone. A Note is accepted and yields nothing;
// Unknown is reported as a problem and so fails the bundle.
enum class Kind { Settings, Svg, Template, Clip, Animator, Particles, Material, Sound, Text, Bytes, Note, Unknown };

// The size test comes first because the subtraction is unsigned and would wrap around for a text
// shorter than the suffix.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Does not check that the suffix is there; callers establish that first through KindOf or
// EndsWith. "fly.clip.yaml" without ".clip.yaml" gives "fly".
std::string Strip(const std::string& text, std::string_view suffix) { return text.substr(0, text.size() - suffix.size()); }

// Matching is by case, so "A.PNG" is Unknown, and so is a .yaml file with none of the double
// endings listed here, unless it is exactly sprites.yaml.
Kind KindOf(const std::string& file) {
    if (file == "sprites.yaml") return Kind::Settings;
    if (EndsWith(file, ".svg")) return Kind::Svg;
    if (EndsWith(file, ".prefab.yaml")) return Kind::Template;
    if (EndsWith(file, ".clip.yaml")) return Kind::Clip;
    if (EndsWith(file, ".animator.yaml")) return Kind::Animator;
    if (EndsWith(file, ".particles.yaml")) return Kind::Particles;
    if (EndsWith(file, ".material.yaml")) return Kind::Material;
    if (EndsWith(file, ".sound")) return Kind::Sound;
    if (EndsWith(file, ".json")) return Kind::Text;
    if (EndsWith(file, ".bytes") || EndsWith(file, ".png") || EndsWith(file, ".jpg") || EndsWith(file, ".jpeg")) return Kind::Bytes;
    if (EndsWith(file, ".md")) return Kind::Note;
    return Kind::Unknown;
}

// Binary mode keeps the bytes as they are on disk, so offsets counted in the text fit the file. An
// unreadable file throws PackError, which Run turns into a problem of the bundle being built.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string(), 0, "cannot read the file");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes beside the target and renames, so that a crash leaves the old file or the new one.
void WriteAtomically(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(file.string() + ": cannot write");
    }
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces an existing target in one step.
    fs::rename(temporary, file);
}

int LineOfOffset(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// The element presentation table is indexed by element name at run time, where a row whose name is
// no element's, or repeats one, is skipped: such a table is refused here, naming the row's line.
bool CheckElementConfig(const std::string& path, const std::string& bytes, const nlohmann::json& table,
                        Diagnostics& diagnostics) {
    const size_t problems = diagnostics.Count();
    // The order of the tests matters: reading a missing key of a const JSON object is undefined,
    // so contains has to come before the lookup.
    if (!table.is_object() || !table.contains("elementConfigs") || !table["elementConfigs"].is_array()) {
        diagnostics.Add(path, 1, "the element presentation table is {\"elementConfigs\": [rows]}");
        return false;
    }
    std::set<std::string> seen;
    // Parsed JSON carries no line numbers, so each row is paired with the next "eleName" in the
    // raw text. The pairing holds as long as every row has that key exactly once.
    size_t searchFrom = 0;
    for (const auto& row : table["elementConfigs"]) {
        const size_t at = bytes.find("\"eleName\"", searchFrom);
        const int line = LineOfOffset(bytes, at == std::string::npos ? searchFrom : at);
        if (at != std::string::npos) searchFrom = at + 1;
        const bool named = row.is_object() && row.contains("eleName") && row["eleName"].is_string();
        const std::string name = named ? row["eleName"].get<std::string>() : "";
        // Only names that are elements enter the set, so a wrong name that occurs twice is
        // reported as unknown both times and never as a repeat.
        if (!base::EnumFromName<QElementName>(name))
            diagnostics.Add(path, line, fmt::format("eleName '{}' is no element name", name));
        else if (!seen.insert(name).second)
            diagnostics.Add(path, line, fmt::format("eleName '{}' has a row already", name));
    }
    return diagnostics.Count() == problems;
}

// Material properties by the names the renderer's materials use.
bool Material(const fs::path& file, const std::string& name, Diagnostics& diagnostics, ordered_json& out) {
    const std::string path = file.string();
    const size_t before = diagnostics.Count();
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "a material is a mapping of keys");
        yaml::CheckKeys(root, {"blend", "texture", "color", "tint_color", "mask_area", "blur"}, path, diagnostics);
        const std::string blend = root["blend"] ? yaml::Text(root["blend"], path, "blend") : "alpha";
        if (blend != "alpha" && blend != "additive")
            diagnostics.Add(path, yaml::Line(root["blend"]), fmt::format("blend '{}' is not alpha or additive", blend));
        // Filled in even after a bad blend was reported, so that the remaining keys are checked in
        // the same run; the return value tells the caller to drop the result.
        out = {{"name", name}, {"blend", blend}, {"texture", root["texture"] ? yaml::Text(root["texture"], path, "texture") : ""}};
        ordered_json properties = ordered_json::object();
        // Copies a list of numbers under the renderer's property name. An absent key leaves the
        // property out altogether. A list of the wrong length or with a non-number is reported and
        // still copied, which has no effect because the function then returns false.
        auto vector = [&](const char* key, const char* property, size_t size) {
            if (!root[key]) return;
            const ordered_json value = yaml::ToJson(root[key]);
            const bool ok = value.is_array() && value.size() == size &&
                            std::all_of(value.begin(), value.end(), [](const ordered_json& v) { return v.is_number(); });
            if (!ok) diagnostics.Add(path, yaml::Line(root[key]), fmt::format("{} needs {} numbers", key, size));
            properties[property] = value;
        };
        vector("color", "_Color", 4);
        vector("tint_color", "_TintColor", 4);
        vector("mask_area", "_MaskArea", 4);
        if (root["blur"]) properties["_Size"] = yaml::Number(root["blur"], path, "blur");
        out["properties"] = std::move(properties);
    } catch (const PackError& error) {
        diagnostics.Add(error.problem());
    }
    return diagnostics.Count() == before;
}

}  // namespace

// One source file of a bundle: its path, and its asset name's folder inside the bundle.
struct Packer::Source {
    fs::path file;
    std::string prefix;  // "" for ordinary bundles; "Templates/Audio/" and the like for built-ins
};

// Sources keep the sorted path order in which Discover met them, and both the digest and the asset
// list follow it.
struct Packer::Bundle {
    std::string name;
    std::vector<Source> sources;
    bool fonts = false;
};

Packer::Packer(PackerOptions options) : options_(std::move(options)) {}

// Returns false when a file was refused because of its folder. The rest is still collected, so Run
// goes on to build it and ends with 1.
bool Packer::Discover(std::vector<Bundle>& bundles) {
    // Every folder with files is a bundle named by its path; widgets/ is the pack-time template
    // library and builtin/ one bundle of resources named by their paths.
    std::map<std::string, Bundle> found;
    // Remembers which folder took a bundle name first, because normalising can bring two different
    // folders to the same name.
    std::map<std::string, std::string> folderOf;
    // Keeps the answer per folder, so that its sprites.yaml is asked for this once and not again
    // for each file.
    std::map<std::string, std::vector<std::string>> layersOnlyOf;
    std::vector<fs::path> entries;
    for (auto it = fs::recursive_directory_iterator(options_.assets); it != fs::recursive_directory_iterator(); ++it)
        entries.push_back(it->path());
    // A directory iterator gives no fixed order. Without the sort, the same tree could yield
    // another digest or another order of assets on the next machine.
    std::sort(entries.begin(), entries.end());
    bool ok = true;
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        if (name.empty() || name[0] == '.' || !fs::is_regular_file(entry)) continue;
        const fs::path relative = fs::relative(entry, options_.assets);
        const fs::path folder = relative.parent_path();
        // Stands before the tests that skip files, so that templates in widgets/ and at the top of
        // the assets are listed too; other templates may take parts from them.
        if (EndsWith(name, ".prefab.yaml")) templateFiles_.push_back(entry);
        if (folder.empty()) continue;  // notes at the top of assets/
        const std::string top = relative.begin()->string();
        if (top == "widgets") continue;
        // The tables' column lists feed generated code and the table check; they are not content.
        if (folder.generic_string() == "tables/columns") continue;
        std::string bundleName;
        Source source{entry, ""};
        if (top == "builtin") {
            bundleName = "builtin";
            // "builtin/M3Config/ElementConfig.json" gets the prefix "M3Config/". For a file
            // directly in builtin/ the relative path is "." and the prefix stays empty.
            const fs::path inner = fs::relative(folder, "builtin");
            if (!inner.empty() && inner != ".") source.prefix = inner.generic_string() + "/";
        } else {
            std::string why;
            auto normal = BundleName::Normalise(folder.generic_string(), &why);
            if (!normal) {
                diagnostics_.Add(entry.string(), 0, why);
                ok = false;
                continue;
            }
            bundleName = *normal;
            // The second file of a folder finds the name taken as well; only a different folder
            // behind the same bundle name is a clash.
            auto [at, inserted] = folderOf.emplace(bundleName, folder.generic_string());
            if (!inserted && at->second != folder.generic_string()) {
                diagnostics_.Add(entry.string(), 0, fmt::format("folders '{}' and '{}' are both bundle '{}'", at->second,
                                                                folder.generic_string(), bundleName));
                ok = false;
                continue;
            }
        }
        // A sprite is named alone, as templates of its own bundle do, or as "bundle:name" from any other.
        // An SVG that only makes its folder's picture is no sprite a template could show.
        auto layersOnly = layersOnlyOf.find(folder.generic_string());
        if (layersOnly == layersOnlyOf.end())
            layersOnly = layersOnlyOf
                             .emplace(folder.generic_string(),
                                      SpriteBuilder::LayersOnly(entry.parent_path() / "sprites.yaml"))
                             .first;
        const bool layerOnly = std::find(layersOnly->second.begin(), layersOnly->second.end(), entry.stem().string()) !=
                               layersOnly->second.end();
        // A file star.svg in bundle "ui" is entered as "star" and as "ui:star". In the builtin
        // bundle the second form also carries the folder prefix.
        if (EndsWith(name, ".svg") && !layerOnly) {
            spriteNames_.push_back(entry.stem().string());
            spriteNames_.push_back(bundleName + ":" + source.prefix + entry.stem().string());
        }
        if (name == "sprites.yaml")
            for (const std::string& alias : SpriteBuilder::AliasNames(entry)) {
                spriteNames_.push_back(alias);
                spriteNames_.push_back(bundleName + ":" + source.prefix + alias);
            }
        // Clips and animators are entered only in the full form, such as "ui:fly"; Build tells the
        // flattener its own bundle's name separately.
        if (EndsWith(name, ".clip.yaml") || EndsWith(name, ".animator.yaml")) {
            const bool clip = EndsWith(name, ".clip.yaml");
            const std::string stem = source.prefix + Strip(name, clip ? ".clip.yaml" : ".animator.yaml");
            std::set<std::string>& names = clip ? clipNames_ : animatorNames_;
            names.insert(bundleName + ":" + stem);
        }
        // Created on first use and only here, so a folder whose files were all refused or skipped
        // leaves no empty bundle behind.
        Bundle& bundle = found[bundleName];
        bundle.name = bundleName;
        bundle.sources.push_back(std::move(source));
    }
    // The fonts need bundle "common" even when no folder of that name exists, so it is added
    // without sources.
    found["common"].name = "common";
    found["common"].fonts = true;
    for (auto& [name, bundle] : found) bundles.push_back(std::move(bundle));
    // Sorted by name, so that the order InputHash sees does not depend on the folders the sprites
    // lie in. The clip and animator names are sets and in order already.
    std::sort(spriteNames_.begin(), spriteNames_.end());
    return ok;
}

// Run compares this digest with the one in the manifest to decide whether to build. When Build
// comes to read something new, add it here too, or a change to it leaves the old bundle in place.
std::string Packer::InputHash(const Bundle& bundle) const {
    Hash hash;
    // The version is part of the digest, so raising kVersion rebuilds every selected bundle.
    hash.Add(fmt::format("packer {}", kVersion)).Add(bundle.name);
    bool checksTemplates = false;
    for (const Source& source : bundle.sources) {
        // The name counts as well as the contents, because asset names are made from it: a mere
        // renaming has to rebuild the bundle.
        hash.Add(source.prefix + source.file.filename().string()).AddFile(source.file);
        const Kind kind = KindOf(source.file.filename().string());
        // The settings can draw on pictures that are not sources of this bundle. One that does not
        // exist is left out, so the digest changes once it appears.
        if (kind == Kind::Settings)
            for (const fs::path& file : SpriteBuilder::PictureSources(source.file))
                if (fs::is_regular_file(file)) hash.Add(fs::relative(file, options_.assets).generic_string()).AddFile(file);
        checksTemplates = checksTemplates || kind == Kind::Template || kind == Kind::Particles;
    }
    if (checksTemplates) {
        // A template takes parts from others anywhere under assets/ and checks sprites of any bundle.
        for (const fs::path& file : templateFiles_) hash.Add(fs::relative(file, options_.assets).generic_string()).AddFile(file);
        for (const std::string& sprite : spriteNames_) hash.Add(sprite);
        // The leading word keeps the two lists apart: without it, a clip turned into an animator
        // of the same name could go unnoticed.
        for (const std::string& clip : clipNames_) hash.Add("clip " + clip);
        for (const std::string& animator : animatorNames_) hash.Add("animator " + animator);
        hash.Add(schemaSource_);
    }
    // Path and contents both count, so another version of the font on the building machine
    // rebuilds the bundle.
    if (bundle.fonts) {
        for (const FontChoice& font : kFonts) {
            auto file = FontFinder::Find(font.family, font.style);
            hash.Add(file ? file->string() : std::string("missing"));
            if (file) hash.AddFile(*file);
        }
    }
    return hash.Hex();
}

// Goes on after a problem, so that one run reports as much as it can, but then returns false
// without writing the file or setting assetsJson.
bool Packer::Build(const Bundle& bundle, const fs::path& file, std::string* assetsJson) {
    const size_t before = diagnostics_.Count();
    BundleWriter writer;
    ordered_json assets = ordered_json::array();
    ComponentSchema schema;
    if (!options_.schema.empty()) schema = ComponentSchema::FromFile(options_.schema);
    const std::set<std::string> sprites(spriteNames_.begin(), spriteNames_.end());

    // All assets except sprites, which SpriteBuilder adds itself, come through here. The first to
    // take an entry name keeps it; a second is reported and dropped.
    auto add = [&](const Source& source, const std::string& name, const std::string& kind, const std::string& entry,
                   std::string bytes, bool compress) {
        if (writer.Has(entry)) {
            diagnostics_.Add(source.file.string(), 0, fmt::format("'{}' is made twice in bundle '{}'", entry, bundle.name));
            return;
        }
        // The hash is taken of the uncompressed bytes and has to come before the next line, which
        // moves them away.
        assets.push_back({{"name", name}, {"kind", kind}, {"entry", entry}, {"hash", Hash::Of(bytes)}});
        writer.Add(entry, std::move(bytes), compress);
    };

    // Grouped by prefix because the builtin bundle joins many folders, each with its own pictures
    // and settings. An ordinary bundle has the single prefix "".
    std::map<std::string, std::vector<fs::path>> svgsByPrefix;
    std::map<std::string, fs::path> settingsByPrefix;
    // Clips first: animators carry copies of the clips they play. A clip that fails stays null.
    ClipConverter clipConverter(diagnostics_);
    std::map<std::string, ordered_json> clips;
    for (const Source& source : bundle.sources) {
        const std::string name = source.file.filename().string();
        if (KindOf(name) == Kind::Svg) svgsByPrefix[source.prefix].push_back(source.file);
        if (KindOf(name) == Kind::Settings) settingsByPrefix[source.prefix] = source.file;
        if (KindOf(name) == Kind::Clip) {
            const std::string clipName = source.prefix + Strip(name, ".clip.yaml");
            ordered_json& clip = clips[clipName];
            // The null stays in the map under the clip's name, so the second pass sees that the
            // clip failed and adds nothing for it.
            if (!clipConverter.Clip(source.file, clipName, clip)) clip = nullptr;
        }
    }
    // Indexing creates an empty list, so a folder with a sprites.yaml but no SVG still gets its
    // turn in the loop below.
    for (const auto& [prefix, settings] : settingsByPrefix) svgsByPrefix[prefix];
    SpriteBuilder spriteBuilder(diagnostics_);
    for (const auto& [prefix, svgs] : svgsByPrefix) {
        auto settings = settingsByPrefix.find(prefix);
        spriteBuilder.Build(svgs, settings == settingsByPrefix.end() ? fs::path() : settings->second, writer, assets);
    }

    TemplateFlattener flattener(options_.assets, schema, sprites, diagnostics_);
    flattener.SetOwnBundle(bundle.name);
    flattener.KnowAssets("clip", clipNames_);
    flattener.KnowAssets("animator", animatorNames_);
    ParticleRecipe particles(diagnostics_, sprites);
    for (const Source& source : bundle.sources) {
        const std::string fileName = source.file.filename().string();
        const std::string path = source.file.string();
        // Settings and pictures were handled by the sprite builder above, and notes are not
        // shipped, so these kinds do nothing here.
        switch (KindOf(fileName)) {
        case Kind::Settings:
        case Kind::Svg:
        case Kind::Note:
            break;
        case Kind::Template: {
            ordered_json tree;
            const std::string name = source.prefix + Strip(fileName, ".prefab.yaml");
            if (flattener.Flatten(source.file, tree)) add(source, name, "template", name + ".prefab", tree.dump(1), true);
            break;
        }
        case Kind::Clip: {
            const std::string name = source.prefix + Strip(fileName, ".clip.yaml");
            // The key is made the same way as in the first pass, so this finds the clip converted
            // there instead of converting it again.
            const ordered_json& clip = clips[name];
            if (!clip.is_null()) add(source, name, "clip", name + ".clip", clip.dump(1), true);
            break;
        }
        case Kind::Animator: {
            ordered_json animator;
            const std::string name = source.prefix + Strip(fileName, ".animator.yaml");
            if (clipConverter.Animator(source.file, clips, animator))
                add(source, name, "animator", name + ".animator", animator.dump(1), true);
            break;
        }
        case Kind::Particles: {
            std::vector<ordered_json> effects;
            // One recipe can give several effects, each a template under its own name. They share
            // the .prefab ending with written templates, so an effect "spark" beside
            // spark.prefab.yaml is reported as made twice.
            if (particles.Expand(source.file, Strip(fileName, ".particles.yaml"), effects))
                for (const ordered_json& effect : effects) {
                    const std::string name = source.prefix + effect["name"].get<std::string>();
                    std::vector<std::string> shapeProblems;
                    const ordered_json tree = TemplateForm::Convert(effect, shapeProblems);
                    for (const std::string& problem : shapeProblems) diagnostics_.Add(path, 0, problem);
                    if (shapeProblems.empty()) add(source, name, "template", name + ".prefab", tree.dump(1), true);
                }
            break;
        }
        case Kind::Material: {
            ordered_json material;
            const std::string name = source.prefix + Strip(fileName, ".material.yaml");
            if (Material(source.file, name, diagnostics_, material))
                add(source, name, "material", name + ".material", material.dump(1), true);
            break;
        }
        case Kind::Sound: {
            // Load hands back a recipe even when it reported problems, so the count tells whether
            // it may be rendered.
            const size_t problems = diagnostics_.Count();
            const SoundRecipe recipe = SoundRecipe::Load(source.file, diagnostics_);
            if (diagnostics_.Count() != problems) break;
            const std::string name = source.prefix + Strip(fileName, ".sound");
            add(source, name, "sound", name + ".wav", WavFile::Encode(SoundSynth::Render(recipe), recipe.sampleRate), true);
            break;
        }
        case Kind::Text: {
            std::string bytes = ReadFile(source.file);
            nlohmann::json parsed;
            try {
                parsed = nlohmann::json::parse(bytes);
            } catch (const nlohmann::json::parse_error& error) {
                // The parser counts bytes from 1 while LineOfOffset counts from 0, hence the
                // subtraction. A position of 0 stays 0, since it would wrap around.
                diagnostics_.Add(path, LineOfOffset(bytes, error.byte > 0 ? error.byte - 1 : 0),
                                 fmt::format("JSON syntax: {}", error.what()));
                break;
            }
            if (bundle.name == "builtin" && source.prefix + fileName == "M3Config/ElementConfig.json" &&
                !CheckElementConfig(path, bytes, parsed, diagnostics_))
                break;
            if (bundle.name == "tables" && source.prefix.empty() && fileName == "strings.json") {
                // One source holds every language per key; the game reads one table per language.
                tablegen::StringTables tables = tablegen::ExpandStringTables(bytes);
                for (const std::string& problem : tables.problems) diagnostics_.Add(path, 0, problem);
                // One problem holds back all languages, so that no bundle is given only part of
                // its string tables.
                if (!tables.problems.empty()) break;
                for (auto& table : tables.tables)
                    add(source, table.asset, "text", table.asset + ".json", std::move(table.json), true);
                fmt::print("packer: string tables: {} text(s) filled from EN\n", tables.filled);
                break;
            }
            if (bundle.name == "tables" && source.prefix.empty() && fileName == "m3_msg.json") {
                // The message table is written per row with only its non-empty cells; the game
                // reads every column of every row.
                std::vector<std::string> keys;
                // The column list is read afresh from the assets. A failure there is reported
                // against m3_msg.json and skips this table only, so the other sources are still
                // checked.
                try {
                    for (const auto& column : tablegen::LoadColumnList(options_.assets / "tables/columns/m3_msg.yaml").columns)
                        for (const auto& key : column.FileKeys()) keys.push_back(key);
                } catch (const std::exception& error) {
                    diagnostics_.Add(path, 0, error.what());
                    break;
                }
                tablegen::M3MsgTable table = tablegen::ExpandM3MsgTable(bytes, keys);
                for (const std::string& problem : table.problems) diagnostics_.Add(path, 0, problem);
                if (table.problems.empty()) add(source, "m3_msg", "text", "m3_msg.json", std::move(table.json), true);
                break;
            }
            // Parsing served as a check only: the file's own bytes are shipped, with their spacing
            // and order of keys untouched.
            const std::string name = source.prefix + Strip(fileName, ".json");
            add(source, name, "text", name + ".json", std::move(bytes), true);
            break;
        }
        case Kind::Bytes: {
            // The asset name loses the ending and the entry keeps it: logo.png becomes "logo" in
            // entry "logo.png". Thus logo.png and logo.jpg do not clash in add, though they share
            // a name.
            const std::string name = source.prefix + source.file.stem().string();
            add(source, name, "bytes", source.prefix + fileName, ReadFile(source.file), false);
            break;
        }
        case Kind::Unknown:
            diagnostics_.Add(path, 0, "unknown kind of asset (see docs/packer.md for the file endings)");
            break;
        }
    }
    if (bundle.fonts) {
        for (const FontChoice& font : kFonts) {
            auto found = FontFinder::Find(font.family, font.style);
            if (!found) {
                diagnostics_.Add(options_.assets.string(), 0,
                                 fmt::format("font '{}' {} not found through fontconfig (bundle common needs it)", font.family, font.style));
                continue;
            }
            // The entry takes the ending of the font file that was found, so a .ttf gives
            // "comfortaa_bold.ttf".
            add(Source{*found, ""}, font.asset, "font", std::string(font.asset) + found->extension().string(), ReadFile(*found), false);
        }
    }
    // Nothing has reached the disk up to here. A problem added by any step since the start,
    // sprites included, keeps the bundle from being written.
    if (diagnostics_.Count() != before) return false;
    writer.Write(file);
    *assetsJson = assets.dump();
    return true;
}

int Packer::Run() {
    if (!fs::is_directory(options_.assets)) {
        diagnostics_.Add(options_.assets.string(), 0, "no such assets folder");
        return 2;
    }
    if (!options_.schema.empty()) {
        try {
            // The text is kept for InputHash, so a changed schema rebuilds the bundles with
            // templates or particles. Reading it now also stops a run with a broken schema before
            // any bundle is touched.
            schemaSource_ = ComponentSchema::FromFile(options_.schema).Source();
        } catch (const PackError& error) {
            diagnostics_.Add(error.problem());
            return 2;
        }
    }
    std::string only;
    if (!options_.only.empty()) {
        std::string why;
        auto normal = BundleName::Normalise(options_.only, &why);
        if (!normal) {
            diagnostics_.Add("--only", 0, why);
            return 2;
        }
        // Normalised like the folder names, so that the comparison with the discovered bundles is
        // between equal forms.
        only = *normal;
    }
    std::vector<Bundle> bundles;
    bool ok = Discover(bundles);
    if (!only.empty() && std::none_of(bundles.begin(), bundles.end(), [&](const Bundle& b) { return b.name == only; })) {
        diagnostics_.Add("--only", 0, fmt::format("no bundle '{}' under {}", only, options_.assets.string()));
        return 2;
    }

    const fs::path folder = options_.out / kFolder;
    const fs::path manifestFile = folder / "manifest.json";
    ordered_json old = ordered_json::object();
    if (fs::is_regular_file(manifestFile)) {
        try {
            old = ordered_json::parse(ReadFile(manifestFile));
        } catch (const std::exception&) {
            old = ordered_json::object();  // a damaged manifest only costs a full rebuild
        }
    }
    // Entries written by another packer version are not taken over, so each selected bundle counts
    // as new and is built.
    const bool sameVersion = old.value("packer", 0) == kVersion && old.contains("bundles") && old["bundles"].is_object();
    const ordered_json oldBundles = sameVersion ? old["bundles"] : ordered_json::object();

    ordered_json manifestBundles = ordered_json::object();
    try {
        for (const Bundle& bundle : bundles) {
            const fs::path file = folder / (bundle.name + ".ab");
            const bool selected = only.empty() || bundle.name == only;
            const bool known = oldBundles.contains(bundle.name);
            // With --only, the other bundles keep their old entries, so the new manifest still
            // lists them. One that had no entry gets none.
            if (!selected) {
                if (known) manifestBundles[bundle.name] = oldBundles[bundle.name];
                continue;
            }
            const std::string hash = InputHash(bundle);
            // The file has to be there as well: after someone deletes an .ab, a matching digest
            // alone would leave it missing.
            if (known && oldBundles[bundle.name].value("sources", "") == hash && fs::is_regular_file(file)) {
                manifestBundles[bundle.name] = oldBundles[bundle.name];
                unchanged_.push_back(bundle.name);
                continue;
            }
            std::string assets;
            try {
                if (!Build(bundle, file, &assets)) {
                    ok = false;
                    // A bundle that failed its checks is not shipped stale.
                    std::error_code ignored;
                    // The form with an error code does not throw. An exception here would reach
                    // the outer catch and end the run with 2 before the remaining bundles had
                    // their turn.
                    fs::remove(file, ignored);
                    continue;
                }
            } catch (const PackError& error) {
                // A PackError fails only the bundle it came from. Like a failed check, it leaves
                // the bundle out of the manifest, so the next full run tries it again.
                diagnostics_.Add(error.problem());
                ok = false;
                continue;
            }
            // "sources" is what the next run compares; "hash" is taken of the .ab as written, so
            // this must follow a successful Build.
            manifestBundles[bundle.name] = {{"file", bundle.name + ".ab"}, {"sources", hash},
                                            {"hash", Hash().AddFile(file).Hex()}, {"assets", ordered_json::parse(assets)}};
            built_.push_back(bundle.name);
        }
        // Bundles whose sources were removed go too, so the folder holds only what assets/ makes.
        if (only.empty()) {
            for (const auto& [name, entry] : oldBundles.items()) {
                // The name comes from the old manifest and is about to form a path to delete, so
                // one that is no valid bundle name is passed over.
                if (manifestBundles.contains(name) || !BundleName::Normalise(name, nullptr)) continue;
                // A bundle that failed in this run is also absent from the new manifest, but it
                // still has sources and so was not removed.
                if (std::any_of(bundles.begin(), bundles.end(), [&](const Bundle& b) { return b.name == name; })) continue;
                std::error_code ignored;
                fs::remove(folder / (name + ".ab"), ignored);
            }
        }
        ordered_json manifest = {{"packer", kVersion}, {"folder", kFolder}, {"bundles", std::move(manifestBundles)}};
        const std::string bytes = manifest.dump(1) + "\n";
        // Written last, once the bundles it lists are in place. When nothing changed, the file is
        // left alone and keeps its time stamp.
        if (!fs::is_regular_file(manifestFile) || ReadFile(manifestFile) != bytes) WriteAtomically(manifestFile, bytes);
    } catch (const std::exception& error) {
        diagnostics_.Add(options_.out.string(), 0, error.what());
        return 2;
    }
    // Here 1 means that some file or bundle was refused while the others were still built and
    // entered in the manifest.
    return ok ? 0 : 1;
}

}  // namespace packer
