/*
 * Turns a folder of SVGs and its settings into bundle entries and asset records: separate PNGs or
 * an atlas, and if asked a flattened picture and jigsaw pieces. Build reads the settings, renders
 * the sprites, then writes the entries, stopping between stages if the count of diagnostics has
 * grown. A PackError ends the reading at once, while diagnostics_.Add notes a problem and goes on,
 * so one run can report several. ReadPicture, ReadAliases and ReadJigsaw fill a Settings that the
 * building steps rely on. The functions given just a settings path read that file afresh and
 * return an empty list if that fails.
 */
#include "packer/SpriteBuilder.h"

#include "packer/AtlasPacker.h"
#include "packer/BundleWriter.h"
#include "packer/Diagnostics.h"
#include "packer/Hash.h"
#include "packer/Image.h"
#include "packer/JigsawCutter.h"
#include "packer/Yaml.h"
#include "game/core/types/PuzzleLayouts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace packer {

using nlohmann::ordered_json;

namespace {

constexpr float kBoardWidth = puzzlelayout::kBoardWidth;
constexpr float kBoardHeight = puzzlelayout::kBoardHeight;

struct Sprite {
    std::string name;
    Image image;
    float width = 0;   // canvas units
    float height = 0;
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in canvas units
    float pixelsPerUnit = 0;         // 0: the folder's render scale
    bool ownTexture = false;         // a picture of its own rather than a region of the atlas
    // Names a sprite with pixels of its own, since ReadAliases accepts no alias of an alias. Left
    // empty for a tinted alias, whose repainted pixels have to be stored.
    std::string sameAs;              // an alias showing these very pixels: the sprite it names
};

// A second name for a sprite's picture, painted in one colour or as it is.
struct Alias {
    std::string name;
    std::string of;
    // Empty for a picture shown as it is; black is a value of 0, so 0 can't stand for that.
    std::optional<std::uint32_t> tint;
    int line = 0;
};

std::optional<std::uint32_t> ParseColour(const std::string& text) {
    // Exactly six digits after the "#"; the short three-digit form is refused. "#ff8000" comes out
    // as 0xFF8000, red in the highest of the three bytes.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

// On failure some of `out` may already be overwritten. The callers report that as a problem, and
// Build then stops before using the sprite.
bool ReadNumbers(const YAML::Node& node, float* out, size_t count) {
    if (!node.IsSequence() || node.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        const ordered_json value = yaml::ToJson(node[i]);
        if (!value.is_number()) return false;
        out[i] = value.get<float>();
    }
    return true;
}

// A sprite is known by its file name alone: icons/star.svg is "star" in sprites.yaml, in the
// bundle and to aliases.
std::string Stem(const std::filesystem::path& svg) { return svg.stem().string(); }

// The SVG renderer silently leaves out any shape filtered with feDropShadow, so a sprite would
// lose its shadow or worse without a word; the blur, offset and merge chain draws the same.
bool CheckFilters(const std::filesystem::path& svg, Diagnostics& diagnostics) {
    std::ifstream in(svg, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find("feDropShadow");
    if (at == std::string::npos) return true;
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    diagnostics.Add(svg.string(), line, "feDropShadow is not drawn by the SVG renderer: use feGaussianBlur, feOffset and feMerge");
    return false;
}

}  // namespace

// The defaults are what a folder without sprites.yaml gets. An empty atlas means a PNG for each
// sprite, an empty picture means no picture, and jigsawPieces of 0 no jigsaw.
struct SpriteBuilder::Settings {
    std::string atlas;
    float scale = 1;
    int padding = 2;
    int extrude = 1;
    // Keyed by SVG name. A null value is allowed and still counts as listed, which is what makes a
    // picture's layer a sprite as well.
    std::map<std::string, YAML::Node> sprites;
    std::vector<Alias> aliases;
    // One picture composited from full-size layers, back to front, and kept as encoded bytes: the
    // pictures the game decodes itself rather than loading as sprites. Big pictures are opaque JPEG;
    // puzzle icons are PNG, keeping the clear corners round their shape.
    std::string picture;
    std::vector<std::string> layers;
    // With `from`, the layers are another folder's picture layers (its SVGs), rendered here at this
    // folder's scale: a background's small picture and puzzle icon drawn from its big one.
    std::map<std::string, std::filesystem::path> layerFiles;
    int quality = 90;
    bool png = false;
    YAML::Node pictureNode;
    // A jigsaw: another folder's picture drawn to cover the puzzle board, cut into the pieces of
    // its layout ("A1" .. ), each a PNG the game decodes itself.
    int jigsawPieces = 0;
    // Paths rather than names, because BuildJigsaw renders these itself at a scale worked out from
    // the board.
    std::vector<std::filesystem::path> jigsawLayers;
    YAML::Node jigsawNode;
};

void SpriteBuilder::ReadJigsaw(const YAML::Node& node, const std::string& settingsPath, Settings& settings) {
    settings.jigsawNode = node;
    // Without both keys there is nothing further to check, so this throws; a wrong number of
    // pieces is merely noted and the folder is still looked at.
    if (!node.IsMap() || !node["from"] || !node["pieces"])
        throw PackError(settingsPath, yaml::Line(node), "jigsaw is {from: folder of a picture, pieces: 24, 35 or 54}");
    yaml::CheckKeys(node, {"from", "pieces"}, settingsPath, diagnostics_);
    settings.jigsawPieces = static_cast<int>(yaml::Number(node["pieces"], settingsPath, "pieces"));
    if (!JigsawCutter::Knows(settings.jigsawPieces))
        diagnostics_.Add(settingsPath, yaml::Line(node["pieces"]), "a jigsaw has 24, 35 or 54 pieces");
    // `from` starts at the folder that holds this sprites.yaml: "../beach" is a sibling of it.
    const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path() / yaml::Text(node["from"], settingsPath, "from");
    const YAML::Node source = FromPicture(folder);
    // A map from FromPicture is known to hold a sequence of layers, so the loop needs no check of
    // its own.
    if (!source.IsMap()) throw PackError(settingsPath, yaml::Line(node["from"]), fmt::format("'from' names no folder with a picture: {}", folder.generic_string()));
    for (const auto& layer : source["layers"]) {
        const std::filesystem::path file = folder / ((layer.IsScalar() ? layer.Scalar() : std::string()) + ".svg");
        if (!std::filesystem::is_regular_file(file))
            throw PackError(settingsPath, yaml::Line(node["from"]), fmt::format("'from' picture's layer has no SVG: {}", file.generic_string()));
        settings.jigsawLayers.push_back(file);
    }
}

bool SpriteBuilder::BuildJigsaw(const Settings& settings, const std::string& settingsPath, BundleWriter& bundle, ordered_json& assets) {
    const int line = yaml::Line(settings.jigsawNode);
    const float pixels = puzzlelayout::kPiecePixelsPerUnit;
    // Rounded up, so that the board's far edges are covered: 100.2 pixels of board take 101.
    const int boardW = static_cast<int>(std::ceil(kBoardWidth * pixels)), boardH = static_cast<int>(std::ceil(kBoardHeight * pixels));
    // The picture covers the board: scaled to fill it and centred, its overhang cut off, as the
    // game shows the finished picture.
    Image picture;
    for (const std::filesystem::path& file : settings.jigsawLayers) {
        if (!CheckFilters(file, diagnostics_)) return false;
        float width = 0, height = 0;
        // A rendering at a hundredth of the size, made for the width and height it reports: the
        // real scale can't be worked out without them.
        Image::FromSvg(file, 0.01f, &width, &height);
        // The larger ratio fills both directions. For a board of 100 x 50 units and a picture of
        // 100 x 100, the ratios are 1 and 0.5; taking 1 leaves 50 units of height hanging over,
        // where 0.5 would leave half the board's width bare.
        const float scale = pixels * std::max(kBoardWidth / width, kBoardHeight / height);
        Image layer = Image::FromSvg(file, scale, &width, &height);
        // The back layer sets the size; the others are laid over it pixel for pixel and so must
        // match it exactly.
        if (file == settings.jigsawLayers.front()) {
            picture = std::move(layer);
        } else if (layer.Width() == picture.Width() && layer.Height() == picture.Height()) {
            picture.Over(layer);
        } else {
            diagnostics_.Add(settingsPath, line, fmt::format("jigsaw layer {} differs in size from the back layer", file.generic_string()));
            return false;
        }
    }
    Image board(boardW, boardH);
    // Half the overhang goes on each side. Rounding can leave the picture a pixel short, and the
    // clamp then repeats its edge: with a board of 101 and a picture of 100, column 100 reads
    // column 99.
    const int left = (picture.Width() - boardW) / 2, top = (picture.Height() - boardH) / 2;
    for (int y = 0; y < boardH; ++y)
        for (int x = 0; x < boardW; ++x)
            board.Set(x, y, picture.At(std::clamp(x + left, 0, picture.Width() - 1), std::clamp(y + top, 0, picture.Height() - 1)));
    const int perRow = puzzlelayout::PiecesPerRow(settings.jigsawPieces);
    for (int index = 0; index < settings.jigsawPieces; ++index) {
        // Rows are letters and columns count from 1: with 6 pieces in a row, index 8 is in row 1,
        // column 2, and is named B3.
        const std::string name = std::string(1, static_cast<char>('A' + index / perRow)) + std::to_string(index % perRow + 1);
        const std::string entry = name + ".bytes";
        // A piece shares the bundle's names with everything else: a picture called A1 would
        // already have taken A1.bytes.
        if (bundle.Has(entry)) {
            diagnostics_.Add(settingsPath, line, fmt::format("'{}' is made twice in the bundle", entry));
            return false;
        }
        std::string encoded = JigsawCutter::Cut(board, settings.jigsawPieces, index, pixels).EncodePng();
        assets.push_back({{"name", name}, {"kind", "bytes"}, {"entry", entry}, {"hash", Hash::Of(encoded)}});
        bundle.Add(entry, std::move(encoded), false);
    }
    return true;
}

void SpriteBuilder::ReadPicture(const YAML::Node& node, const std::vector<std::filesystem::path>& svgs,
                                const std::string& settingsPath, Settings& settings) {
    settings.pictureNode = node;
    if (!node.IsMap()) throw PackError(settingsPath, yaml::Line(node), "picture is {name, layers: [back, ..., front], quality, format}");
    yaml::CheckKeys(node, {"name", "layers", "from", "quality", "format"}, settingsPath, diagnostics_);
    if (!node["name"]) throw PackError(settingsPath, yaml::Line(node), "a picture needs a name and its layers");
    settings.picture = yaml::Text(node["name"], settingsPath, "name");
    if (node["quality"]) settings.quality = static_cast<int>(yaml::Number(node["quality"], settingsPath, "quality"));
    if (settings.quality < 1 || settings.quality > 100)
        diagnostics_.Add(settingsPath, yaml::Line(node["quality"]), "quality is 1..100");
    if (node["format"]) {
        const std::string format = yaml::Text(node["format"], settingsPath, "format");
        if (format == "png") settings.png = true;
        else if (format != "jpeg") diagnostics_.Add(settingsPath, yaml::Line(node["format"]), "format is jpeg or png");
    }
    // Borrowed layers are given files here and return early: they live in the other folder, so
    // looking for them among this folder's SVGs below would fail.
    if (node["from"]) {
        if (node["layers"]) throw PackError(settingsPath, yaml::Line(node["layers"]), "a picture takes its layers from 'from' or lists them, not both");
        const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path() / yaml::Text(node["from"], settingsPath, "from");
        const YAML::Node source = FromPicture(folder);
        if (!source.IsMap()) throw PackError(settingsPath, yaml::Line(node["from"]), fmt::format("'from' names no folder with a picture: {}", folder.generic_string()));
        for (const auto& layer : source["layers"]) {
            const std::string name = layer.IsScalar() ? layer.Scalar() : std::string();
            const std::filesystem::path file = folder / (name + ".svg");
            // An empty name would ask for a file called ".svg"; it also stands for a layer that
            // isn't plain text.
            if (name.empty() || !std::filesystem::is_regular_file(file))
                throw PackError(settingsPath, yaml::Line(node["from"]), fmt::format("'from' picture's layer '{}' has no SVG", name));
            settings.layers.push_back(name);
            settings.layerFiles[name] = file;
        }
        return;
    }
    if (!node["layers"]) throw PackError(settingsPath, yaml::Line(node), "a picture needs its layers or a folder to take them 'from'");
    const YAML::Node layers = node["layers"];
    if (!layers.IsSequence() || layers.size() == 0)
        throw PackError(settingsPath, yaml::Line(layers), "layers lists the picture's SVGs, back to front");
    for (const auto& layer : layers) {
        const std::string name = yaml::Text(layer, settingsPath, "layer");
        // Unknown layers are noted one by one so that they are listed together. Build stops on
        // them before BuildPicture, whose lookup by name needs each layer rendered.
        const bool exists = std::any_of(svgs.begin(), svgs.end(), [&](const auto& svg) { return Stem(svg) == name; });
        if (!exists) diagnostics_.Add(settingsPath, yaml::Line(layer), fmt::format("unknown layer '{}': no {}.svg", name, name));
        settings.layers.push_back(name);
    }
}

YAML::Node SpriteBuilder::FromPicture(const std::filesystem::path& folder) {
    try {
        const YAML::Node root = yaml::Load(folder / "sprites.yaml");
        const YAML::Node picture = root.IsMap() ? root["picture"] : YAML::Node();
        // The layers have to be listed in the folder itself: a picture that takes its own layers
        // by `from` doesn't qualify, so borrowing goes one step deep. Otherwise the result is a
        // null node, which callers detect with IsMap().
        if (picture && picture.IsMap() && picture["layers"] && picture["layers"].IsSequence()) return picture;
    } catch (const std::exception&) {
    }
    return YAML::Node();
}

// Names files outside the folder that its picture is made from. With `from: ../beach` and layers
// sky and sand there, the list is that folder's sprites.yaml, sky.svg and sand.svg.
std::vector<std::filesystem::path> SpriteBuilder::PictureSources(const std::filesystem::path& settings) {
    std::vector<std::filesystem::path> files;
    try {
        const YAML::Node root = yaml::Load(settings);
        YAML::Node from = root.IsMap() && root["picture"] && root["picture"].IsMap() ? root["picture"]["from"] : YAML::Node();
        // A jigsaw takes its picture's layers the same way.
        if (!from && root.IsMap() && root["jigsaw"] && root["jigsaw"].IsMap()) from = root["jigsaw"]["from"];
        if (!from || !from.IsScalar()) return files;
        const std::filesystem::path folder = settings.parent_path() / from.Scalar();
        files.push_back(folder / "sprites.yaml");
        if (const YAML::Node picture = FromPicture(folder); picture.IsMap())
            for (const auto& layer : picture["layers"])
                if (layer.IsScalar()) files.push_back(folder / (layer.Scalar() + ".svg"));
    } catch (const std::exception&) {
        // A failure halfway gives an empty list rather than part of one.
        files.clear();
    }
    return files;
}

// Follows the rule Build uses for its own sprites: a layer becomes a sprite if `sprites` lists it,
// with or without settings. Layers sky and sand with sand listed give just sky.
std::vector<std::string> SpriteBuilder::LayersOnly(const std::filesystem::path& settings) {
    std::vector<std::string> only;
    try {
        const YAML::Node root = yaml::Load(settings);
        const YAML::Node layers = root.IsMap() && root["picture"] && root["picture"].IsMap() ? root["picture"]["layers"] : YAML::Node();
        if (!layers || !layers.IsSequence()) return only;
        const YAML::Node sprites = root["sprites"];
        for (const auto& layer : layers) {
            if (!layer.IsScalar()) continue;
            if (sprites && sprites.IsMap() && sprites[layer.Scalar()]) continue;
            only.push_back(layer.Scalar());
        }
    } catch (const std::exception&) {
        only.clear();
    }
    return only;
}

// Gives the keys as written, in file order, without the checks for clashes and unknown sprites
// that ReadAliases makes.
std::vector<std::string> SpriteBuilder::AliasNames(const std::filesystem::path& settings) {
    std::vector<std::string> names;
    try {
        const YAML::Node root = yaml::Load(settings);
        const YAML::Node aliases = root.IsMap() ? root["aliases"] : YAML::Node();
        if (!aliases || !aliases.IsMap()) return names;
        for (const auto& entry : aliases) names.push_back(entry.first.Scalar());
    } catch (const std::exception&) {
        names.clear();
    }
    return names;
}

void SpriteBuilder::ReadAliases(const YAML::Node& node, const std::vector<std::filesystem::path>& svgs,
                                const std::string& settingsPath, Settings& settings) {
    if (!node.IsMap()) throw PackError(settingsPath, yaml::Line(node), "aliases maps a new name to a sprite, or to {of: sprite, tint: \"#rrggbb\"}");
    std::set<std::string> seen;
    for (const auto& entry : node) {
        Alias alias;
        alias.name = entry.first.Scalar();
        alias.line = yaml::Line(entry.first);
        const YAML::Node& value = entry.second;
        if (value.IsMap()) {
            yaml::CheckKeys(value, {"of", "tint"}, settingsPath, diagnostics_);
            // Nothing to look up without a sprite, so this alias is dropped; the problem noted
            // still stops Build.
            if (!value["of"]) {
                diagnostics_.Add(settingsPath, alias.line, fmt::format("alias '{}' names no sprite: give it 'of'", alias.name));
                continue;
            }
            alias.of = yaml::Text(value["of"], settingsPath, "of");
            if (value["tint"]) {
                // A colour that can't be read comes back empty, just as no tint does, so it must
                // be reported here or the alias would pass as unpainted.
                alias.tint = ParseColour(yaml::Text(value["tint"], settingsPath, "tint"));
                if (!alias.tint) diagnostics_.Add(settingsPath, yaml::Line(value["tint"]), "tint is a colour \"#rrggbb\"");
            }
        } else {
            alias.of = yaml::Text(value, settingsPath, "alias");
        }
        // Sprites are looked for among this folder's SVGs alone, so an alias of another alias is
        // refused.
        const auto isSvg = [&](const std::string& name) {
            return std::any_of(svgs.begin(), svgs.end(), [&](const auto& svg) { return Stem(svg) == name; });
        };
        if (isSvg(alias.name))
            diagnostics_.Add(settingsPath, alias.line, fmt::format("alias '{}' is also {}.svg: one name, one picture", alias.name, alias.name));
        else if (!seen.insert(alias.name).second)
            diagnostics_.Add(settingsPath, alias.line, fmt::format("alias '{}' is given twice", alias.name));
        // A layer that sprites.yaml doesn't list gets rendered but not turned into a sprite, so
        // there would be nothing for an alias to copy. This needs settings.layers and
        // settings.sprites filled beforehand.
        const bool layerOnly = std::find(settings.layers.begin(), settings.layers.end(), alias.of) != settings.layers.end() &&
                               settings.sprites.count(alias.of) == 0;
        if (!isSvg(alias.of) || layerOnly)
            diagnostics_.Add(settingsPath, alias.line, fmt::format("alias '{}' of unknown sprite '{}'", alias.name, alias.of));
        settings.aliases.push_back(std::move(alias));
    }
}

bool SpriteBuilder::BuildPicture(const Settings& settings, const std::map<std::string, Image>& layers,
                                 const std::string& settingsPath, BundleWriter& bundle, ordered_json& assets) {
    const int line = yaml::Line(settings.pictureNode);
    Image picture;
    for (const std::string& name : settings.layers) {
        const Image& layer = layers.at(name);
        if (name == settings.layers.front()) {
            picture = layer;
            continue;
        }
        if (layer.Width() != picture.Width() || layer.Height() != picture.Height()) {
            diagnostics_.Add(settingsPath, line,
                             fmt::format("layer '{}' is {} x {} pixels, not {} x {} as '{}'", name, layer.Width(), layer.Height(),
                                         picture.Width(), picture.Height(), settings.layers.front()));
            return false;
        }
        picture.Over(layer);
    }
    // JPEG has no alpha: a clear pixel would come out black.
    for (int y = 0; !settings.png && y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The top byte is alpha. A single half-clear pixel, such as a smoothed edge along the
            // border, is enough to refuse the picture; the first one found is reported and the
            // search ends.
            if ((picture.At(x, y) >> 24) == 0xFF) continue;
            diagnostics_.Add(settingsPath, line,
                             fmt::format("picture '{}' is not opaque at pixel ({}, {}): its back layer must cover it", settings.picture, x, y));
            return false;
        }
    }
    const std::string entry = settings.picture + ".bytes";
    if (bundle.Has(entry)) {
        diagnostics_.Add(settingsPath, line, fmt::format("'{}' is made twice in the bundle", entry));
        return false;
    }
    std::string encoded = settings.png ? picture.EncodePng() : picture.EncodeJpeg(settings.quality);
    assets.push_back({{"name", settings.picture}, {"kind", "bytes"}, {"entry", entry}, {"hash", Hash::Of(encoded)}});
    bundle.Add(entry, std::move(encoded), false);
    return true;
}

bool SpriteBuilder::Build(const std::vector<std::filesystem::path>& svgs, const std::filesystem::path& settingsFile,
                          BundleWriter& bundle, ordered_json& assets) {
    // The diagnostics may already hold problems from elsewhere, so success is judged by whether
    // the count has grown since here.
    const size_t before = diagnostics_.Count();
    Settings settings;
    const std::string settingsPath = settingsFile.string();
    YAML::Node root;
    // An empty path means the folder has no settings: defaults apply and the root node stays null.
    if (!settingsFile.empty()) {
        try {
            root = yaml::Load(settingsFile);
            if (!root.IsMap()) throw PackError(settingsPath, yaml::Line(root), "sprites.yaml is a mapping of keys");
            yaml::CheckKeys(root, {"atlas", "scale", "padding", "extrude", "sprites", "picture", "aliases", "jigsaw"}, settingsPath, diagnostics_);
            if (root["atlas"]) settings.atlas = yaml::Text(root["atlas"], settingsPath, "atlas");
            if (root["scale"]) settings.scale = static_cast<float>(yaml::Number(root["scale"], settingsPath, "scale"));
            if (root["padding"]) settings.padding = static_cast<int>(yaml::Number(root["padding"], settingsPath, "padding"));
            if (root["extrude"]) settings.extrude = static_cast<int>(yaml::Number(root["extrude"], settingsPath, "extrude"));
            if (settings.scale <= 0 || settings.scale > 8) diagnostics_.Add(settingsPath, yaml::Line(root["scale"]), "scale must be above 0 and at most 8");
            if (settings.padding < 0 || settings.extrude < 0)
                diagnostics_.Add(settingsPath, yaml::Line(root), "padding and extrude cannot be negative");
            if (const YAML::Node sprites = root["sprites"]) {
                if (!sprites.IsMap()) throw PackError(settingsPath, yaml::Line(sprites), "sprites must map sprite names to settings");
                for (const auto& entry : sprites) settings.sprites[entry.first.Scalar()] = entry.second;
                for (const auto& entry : sprites) {
                    const std::string name = entry.first.Scalar();
                    const bool exists = std::any_of(svgs.begin(), svgs.end(), [&](const auto& svg) { return Stem(svg) == name; });
                    if (!exists) diagnostics_.Add(settingsPath, yaml::Line(entry.first), fmt::format("unknown sprite '{}': no {}.svg", name, name));
                }
            }
            // The picture is read before the aliases, whose check for layers that are not sprites
            // needs its layer names.
            if (const YAML::Node picture = root["picture"]) ReadPicture(picture, svgs, settingsPath, settings);
            if (const YAML::Node aliases = root["aliases"]) ReadAliases(aliases, svgs, settingsPath, settings);
            if (const YAML::Node jigsaw = root["jigsaw"]) ReadJigsaw(jigsaw, settingsPath, settings);
        } catch (const PackError& error) {
            diagnostics_.Add(error.problem());
            return false;
        }
    }
    // Stops here so that the rendering below can count on settings that were read in full.
    if (diagnostics_.Count() != before) return false;

    std::vector<Sprite> sprites;
    std::map<std::string, Image> layers;
    for (const auto& svg : svgs) {
        Sprite sprite;
        sprite.name = Stem(svg);
        const bool layer = std::find(settings.layers.begin(), settings.layers.end(), sprite.name) != settings.layers.end();
        // A picture's layer is a sprite of its own only when sprites.yaml lists it.
        const bool own = !layer || settings.sprites.count(sprite.name) > 0;
        // A bad SVG is skipped and the loop goes on, so the others are still examined; the count
        // check after the loops keeps a partial set from being written.
        if (!CheckFilters(svg, diagnostics_)) continue;
        try {
            sprite.image = Image::FromSvg(svg, settings.scale, &sprite.width, &sprite.height);
        } catch (const PackError& error) {
            diagnostics_.Add(error.problem());
            continue;
        }
        if (layer) layers[sprite.name] = sprite.image;
        if (!own) continue;
        auto found = settings.sprites.find(sprite.name);
        if (found != settings.sprites.end() && found->second.IsMap()) {
            const YAML::Node& node = found->second;
            yaml::CheckKeys(node, {"pivot", "border", "pixels_per_unit", "own_texture"}, settingsPath, diagnostics_);
            if (node["pixels_per_unit"]) {
                sprite.pixelsPerUnit = static_cast<float>(yaml::Number(node["pixels_per_unit"], settingsPath, "pixels_per_unit"));
                // Written this way round so that NaN is refused along with 0 and negative numbers.
                if (!(sprite.pixelsPerUnit > 0))
                    diagnostics_.Add(settingsPath, yaml::Line(node["pixels_per_unit"]), "pixels_per_unit must be above 0");
            }
            if (node["own_texture"]) sprite.ownTexture = yaml::Bool(node["own_texture"], settingsPath, "own_texture");
            if (node["pivot"] && !ReadNumbers(node["pivot"], sprite.pivot, 2))
                diagnostics_.Add(settingsPath, yaml::Line(node["pivot"]), "pivot is [x, y], 0..1 from the bottom-left corner");
            // Opposite borders may meet but not overlap: on a sprite 16 units wide, 10 on the left
            // and 10 on the right make 20 and are reported.
            if (node["border"]) {
                if (!ReadNumbers(node["border"], sprite.border, 4))
                    diagnostics_.Add(settingsPath, yaml::Line(node["border"]), "border is [left, bottom, right, top] in canvas units");
                else if (sprite.border[0] < 0 || sprite.border[1] < 0 || sprite.border[2] < 0 || sprite.border[3] < 0 ||
                         sprite.border[0] + sprite.border[2] > sprite.width || sprite.border[1] + sprite.border[3] > sprite.height)
                    diagnostics_.Add(settingsPath, yaml::Line(node["border"]),
                                     fmt::format("border of '{}' does not fit its {} x {} units", sprite.name, sprite.width, sprite.height));
            }
        } else if (found != settings.sprites.end() && !found->second.IsNull()) {
            // A key with nothing after it is null and means default settings, so just other kinds
            // of value get here.
            diagnostics_.Add(settingsPath, yaml::Line(found->second),
                             "a sprite's settings are {pivot: [x, y], border: [l, b, r, t], pixels_per_unit, own_texture}");
        }
        sprites.push_back(std::move(sprite));
    }
    // Borrowed layers go into the same map as the folder's own, so BuildPicture needn't know where
    // they came from, and they make no sprites.
    for (const auto& [name, file] : settings.layerFiles) {
        if (!CheckFilters(file, diagnostics_)) continue;
        try {
            float width = 0, height = 0;
            layers[name] = Image::FromSvg(file, settings.scale, &width, &height);
        } catch (const PackError& error) {
            diagnostics_.Add(error.problem());
        }
    }
    if (diagnostics_.Count() != before) return false;
    if (!settings.picture.empty() && !BuildPicture(settings, layers, settingsPath, bundle, assets)) return false;
    try {
        // Rendering happens inside BuildJigsaw, so the PackError that the loops above catch for
        // themselves is caught here.
        if (settings.jigsawPieces > 0 && !BuildJigsaw(settings, settingsPath, bundle, assets)) return false;
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
        return false;
    }
    // Aliases show their sprite's pixels under a second name, or a copy painted in one colour; they
    // keep its pivot, border, pixels per unit and texture choice.
    for (const Alias& alias : settings.aliases) {
        auto source = std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name == alias.of; });
        if (source == sprites.end()) continue;  // its SVG failed and was reported
        // A copy, taken before push_back: growing the vector would leave `source` dangling.
        Sprite copy = *source;
        copy.name = alias.name;
        // A tinted copy carries pixels of its own and is stored like any sprite; a plain one is
        // marked as sharing its sprite's. Aliases join the list after all the SVG sprites, an
        // order the lookup of shared entries below depends on.
        if (alias.tint) copy.image = source->image.Tinted(*alias.tint);
        else copy.sameAs = source->name;
        sprites.push_back(std::move(copy));
    }

    auto metadata = [&](const Sprite& sprite) {
        // Units are pixels over pixels per unit; a sprite with its own pixels per unit is sized so.
        const float perUnit = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : settings.scale;
        // A canvas 64 units wide at scale 2 is 128 pixels; with 100 pixels per unit the factor is
        // 0.02 and the size 1.28 units. Without a setting of its own the factor is 1 and canvas
        // units stand.
        const float toUnits = settings.scale / perUnit;
        ordered_json json = ordered_json::object();
        json["size"] = {sprite.width * toUnits, sprite.height * toUnits};
        json["pixels"] = {sprite.image.Width(), sprite.image.Height()};
        json["pixelsPerUnit"] = perUnit;
        json["pivot"] = {sprite.pivot[0], sprite.pivot[1]};
        json["border"] = {sprite.border[0] * toUnits, sprite.border[1] * toUnits, sprite.border[2] * toUnits, sprite.border[3] * toUnits};
        return json;
    };

    // Sprites outside the atlas: every sprite when the folder has none, else those kept apart
    // (textures a mesh spans from 0 to 1). Each is a PNG of its own, described in sprites.json.
    ordered_json index = ordered_json::object();
    std::map<std::string, std::string> ownEntry;
    for (const Sprite& sprite : sprites) {
        if (!settings.atlas.empty() && !sprite.ownTexture) continue;
        ordered_json meta = metadata(sprite);
        std::string entry;
        if (!sprite.sameAs.empty()) {
            // The entry exists by now: the sprite named comes earlier in the list, and the alias
            // copied its ownTexture, so both passed the test above.
            entry = ownEntry.at(sprite.sameAs);
            assets.push_back({{"name", sprite.name}, {"kind", "sprite"}, {"entry", entry}, {"hash", Hash::Of(meta.dump() + entry)}});
        } else {
            std::string png = sprite.image.EncodePng();
            entry = sprite.name + ".png";
            assets.push_back({{"name", sprite.name}, {"kind", "sprite"}, {"entry", entry}, {"hash", Hash::Of(png)}});
            bundle.Add(entry, std::move(png), false);
        }
        ownEntry[sprite.name] = entry;
        meta["texture"] = entry;
        index[sprite.name] = std::move(meta);
    }
    if (!index.empty()) bundle.Add("sprites.json", ordered_json({{"sprites", index}}).dump(1));

    // These point into `sprites`, which must not grow or be reordered from here on.
    std::vector<const Sprite*> packed;  // sprites with pixels of their own in the atlas
    std::vector<const Sprite*> inAtlas;
    for (const Sprite& sprite : sprites) {
        if (settings.atlas.empty() || sprite.ownTexture) continue;
        inAtlas.push_back(&sprite);
        if (sprite.sameAs.empty()) packed.push_back(&sprite);
    }
    // With no sprite left for it, no atlas is written, even if the settings name one.
    if (inAtlas.empty()) return true;
    std::vector<AtlasRect> rects;
    // rects[i] belongs to packed[i]; the loop that places the images goes by that match after Pack
    // has run.
    for (const Sprite* sprite : packed) rects.push_back(AtlasRect{sprite->name, sprite->image.Width(), sprite->image.Height()});
    int width = 0, height = 0;
    if (!AtlasPacker(settings.padding, settings.extrude).Pack(rects, &width, &height)) {
        diagnostics_.Add(settingsPath, yaml::Line(root["atlas"]), fmt::format("atlas '{}' does not fit in 4096 x 4096 pixels", settings.atlas));
        return false;
    }
    Image page(width, height);
    std::map<std::string, const AtlasRect*> rectOf;
    for (size_t i = 0; i < packed.size(); ++i) {
        page.Place(packed[i]->image, rects[i].x, rects[i].y, settings.extrude);
        rectOf[packed[i]->name] = &rects[i];
    }
    ordered_json regions = ordered_json::object();
    for (const Sprite* sprite : inAtlas) {
        // A plain alias shares the rectangle of its sprite and costs no room on the page, but has
        // a region under its own name.
        const AtlasRect& rect = *rectOf.at(sprite->sameAs.empty() ? sprite->name : sprite->sameAs);
        ordered_json meta = metadata(*sprite);
        meta["rect"] = {rect.x, rect.y, rect.width, rect.height};
        regions[sprite->name] = std::move(meta);
    }
    const std::string texture = settings.atlas + ".atlas.png";
    const std::string table = settings.atlas + ".atlas.json";
    std::string png = page.EncodePng();
    ordered_json atlas = {{"name", settings.atlas}, {"texture", texture}, {"size", {width, height}}, {"sprites", regions}};
    std::string json = atlas.dump(1);
    // Covers the table and the page, so a moved region and a repainted pixel both change it.
    assets.push_back({{"name", settings.atlas}, {"kind", "atlas"}, {"entry", table}, {"hash", Hash::Of(json + png)}});
    // A sprite's hash takes in its region as well as its pixels, so it changes when a neighbour
    // pushes it to another place in the atlas. The entry is the table, which in turn names the
    // page's texture.
    for (const Sprite* sprite : inAtlas)
        assets.push_back({{"name", sprite->name}, {"kind", "sprite"}, {"entry", table}, {"atlas", settings.atlas},
                          {"hash", Hash::Of(regions[sprite->name].dump() + sprite->image.EncodePng())}});
    bundle.Add(texture, std::move(png), false);
    bundle.Add(table, std::move(json));
    return true;
}

}  // namespace packer
