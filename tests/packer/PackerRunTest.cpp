/*
 * Runs the packer on small asset trees and reads back what it leaves: the bundles, the manifest
 * and the list of problems. A test takes an empty output folder from FreshOut, calls Pack, then
 * opens entries with ReadEntry and looks at them as JSON or as decoded pictures. The folder must
 * be emptied first, because the packer leaves unchanged bundles alone and old output could stand
 * in for a new build. Output folders have different names from test to test, so no test reads
 * another's files. Template conversion and bundle names are also tried directly, without a run.
 */
#include "packer/BundleName.h"
#include "packer/Packer.h"
#include "packer/TemplateForm.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kFixtures = fs::path(POMVALE_SOURCE_DIR) / "tests/packer/fixtures";

// Only removes the folder and returns its path; the packer creates it when it writes. Two tests
// with the same name here would delete each other's output.
fs::path FreshOut(const std::string& name) {
    const fs::path out = fs::path(POMVALE_BINARY_DIR) / "packer-tests" / name;
    fs::remove_all(out);
    return out;
}

// Hands back the code of Run: the tests expect 0 for a good build, 1 when an asset fails a check
// and 2 when the `only` name itself is refused. An empty `only` packs the whole tree, and `schema`
// false passes an empty path, which leaves component fields unchecked. `problems` is overwritten,
// not added to, so one object can serve several runs.
int Pack(const fs::path& assets, const fs::path& out, packer::Diagnostics* problems = nullptr, std::string only = "",
         bool schema = true) {
    packer::Packer packer({assets, out, schema ? kFixtures / "schema.json" : fs::path(), only});
    const int code = packer.Run();
    if (problems) *problems = packer.Problems();
    return code;
}

// Serves both as the message of a failed assertion and as the text in which tests search for an
// expected problem.
std::string AllText(const packer::Diagnostics& problems) {
    std::string text;
    for (const auto& problem : problems.Problems()) text += problem.Text() + "\n";
    return text;
}

// An entry of a bundle file, read back with libzip as the game will.
std::string ReadEntry(const fs::path& bundle, const std::string& entry) {
    // A bundle that does not open and an entry that is not there both give an empty string, so a
    // caller that tests for empty covers both, and json::parse throws on it.
    int error = 0;
    zip_t* archive = zip_open(bundle.c_str(), ZIP_RDONLY, &error);
    if (!archive) return "";
    std::string bytes;
    zip_stat_t stat;
    // The size from zip_stat is that of the unpacked entry, so the string can be sized once before
    // the read.
    if (zip_stat(archive, entry.c_str(), 0, &stat) == 0) {
        zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
        bytes.resize(stat.size);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return bytes;
}

// A missing or malformed file makes json::parse throw, which gtest reports as a failure of the
// running test.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Every output file with its modification time and bytes.
std::map<std::string, std::pair<fs::file_time_type, std::string>> Snapshot(const fs::path& out) {
    // Time and bytes are kept together so that a file rewritten with the same content still counts
    // as changed. Keys are relative to `out`, and comparing two whole maps also shows files added
    // or removed.
    std::map<std::string, std::pair<fs::file_time_type, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), out).string()] = {entry.last_write_time(),
                                                          std::string(std::istreambuf_iterator<char>(in), {})};
    }
    return files;
}

}  // namespace

TEST(PackerRun, EveryFixtureBundleBuildsWithItsAssets) {
    const fs::path out = FreshOut("fixtures");
    packer::Diagnostics problems;
    ASSERT_EQ(Pack(kFixtures / "assets", out, &problems), 0) << AllText(problems);
    const fs::path folder = out / "AssetBundles_android";
    const json manifest = ReadJson(folder / "manifest.json");
    // Filled from the manifest alone; the bytes behind an asset are checked in the same loop
    // through the `entry` it names.
    std::map<std::string, std::string> kinds;  // "bundle/asset" -> kind
    for (const auto& [bundle, body] : manifest["bundles"].items()) {
        EXPECT_TRUE(fs::is_regular_file(folder / body["file"].get<std::string>())) << bundle;
        for (const auto& asset : body["assets"]) {
            kinds[bundle + "/" + asset["name"].get<std::string>()] = asset["kind"];
            EXPECT_FALSE(ReadEntry(folder / body["file"].get<std::string>(), asset["entry"]).empty()) << asset.dump();
        }
    }
    const std::map<std::string, std::string> expected = {
        {"audios/click", "sound"},          {"audios/loop", "sound"},
        {"builtin/Templates/Audio/BaseAudio", "template"},
        {"common/ui", "atlas"},             {"common/panel", "sprite"},
        {"common/star", "sprite"},          {"common/comfortaa_bold", "font"},
        {"common/wenquanyi_micro_hei", "font"},
        {"levels/level_1", "text"},         {"tables/audio", "text"},
        {"match3/piece_pop", "clip"},       {"match3/piece_idle", "clip"},
        {"match3/piece", "animator"},       {"match3/glow", "material"},
        {"match3/board", "bytes"},          {"match3/fx_shards_blue", "template"},
        {"match3/pieces", "atlas"},         {"match3/target_wood", "sprite"},
        {"match3/floor", "sprite"},
        {"match3/fx_shards_red", "template"}, {"match3/fx_shards_yellow", "template"},
        {"otherui/demo_dialog/demo_dialog", "template"},
        {"background/big/meadow/meadow", "bytes"}, {"background/big/meadow/front", "sprite"},
        {"avatar/icon/berry/berry", "bytes"}};
    // The lookup adds an empty kind for an asset the manifest lacks, so a missing asset fails as a
    // wrong kind. The list is a lower bound: further assets in the manifest do not fail the test.
    for (const auto& [asset, kind] : expected) EXPECT_EQ(kinds[asset], kind) << asset;
    // These two names are not in the expected list, so the lookups above cannot have added them
    // and the count still speaks for the manifest.
    EXPECT_FALSE(kinds.count("background/big/meadow/back")) << "a picture's unlisted layer is no sprite of its own";
    EXPECT_FALSE(kinds.count("widgets/panel")) << "widgets are flattened into their users, not shipped";
}

// A family member is a template of its own; a system's turn aims its object, its ribbon is a
// component beside it, the rest are fields.
TEST(PackerRun, ParticleFamiliesBecomeOneTemplateEach) {
    const fs::path out = FreshOut("particles");
    ASSERT_EQ(Pack(kFixtures / "assets", out, nullptr, "match3"), 0);
    const json red = json::parse(ReadEntry(out / "AssetBundles_android/match3.ab", "fx_shards_red.prefab"));
    // The colour here and the one on the ribbon below are the same red, which shows that the
    // member's parameter reaches the root and the child alike.
    const json& fields = red["components"][0]["fields"];
    EXPECT_EQ(red["name"], "fx_shards_red");
    EXPECT_EQ(fields["color"], json::parse("[1, 0.3, 0.25, 1]"));
    ASSERT_EQ(red["children"].size(), 2u);
    const json& spray = red["children"][1];
    EXPECT_EQ(spray["name"], "spray");
    // The turn ends up as the rotation of the child object, so it must be gone from the system's
    // own fields; the same goes for the ribbon, which moves into a TrailRenderer.
    EXPECT_EQ(spray["rotation"], -90);
    EXPECT_EQ(spray["components"][0]["fields"]["cone_angle"], 10);
    EXPECT_FALSE(spray["components"][0]["fields"].contains("turn"));
    // Its ribbon is a component of its own beside the system, parameters filled in.
    ASSERT_EQ(spray["components"].size(), 2u);
    EXPECT_EQ(spray["components"][1]["type"], "TrailRenderer");
    EXPECT_EQ(spray["components"][1]["fields"]["width"], 30);
    EXPECT_EQ(spray["components"][1]["fields"]["color"], json::parse("[1, 0.3, 0.25, 1]"));
    EXPECT_FALSE(spray["components"][0]["fields"].contains("ribbon"));
}

// The layers of a picture are drawn back to front into one opaque JPEG the game can decode.
TEST(PackerRun, PictureLayersAreCompositedIntoOneJpeg) {
    const fs::path out = FreshOut("picture");
    ASSERT_EQ(Pack(kFixtures / "assets", out, nullptr, "background/big/meadow"), 0);
    const std::string jpeg = ReadEntry(out / "AssetBundles_android/background/big/meadow.ab", "meadow.bytes");
    ASSERT_GT(jpeg.size(), 2u);
    // A JPEG stream starts with the bytes FF D8; the size check above keeps both reads inside the
    // string.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("jpeg", nullptr);
    ASSERT_TRUE(loader);
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(jpeg.data()), jpeg.size(), nullptr);
    ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
    // The pixbuf belongs to the loader and no reference of its own is taken, so it may be read
    // only until the loader is released at the end of this part.
    GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
    ASSERT_TRUE(picture);
    EXPECT_EQ(gdk_pixbuf_get_width(picture), 16);
    EXPECT_EQ(gdk_pixbuf_get_height(picture), 8);
    EXPECT_FALSE(gdk_pixbuf_get_has_alpha(picture));
    // `picture` is captured by reference: once it is set to the small picture further down, the
    // same lambda reads that one. Rows are stepped by rowstride because gdk-pixbuf may pad them
    // beyond width times channels.
    auto at = [&](int x, int y) {
        const guchar* p = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                          x * gdk_pixbuf_get_n_channels(picture);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // JPEG changes colours slightly, so each channel may be off by up to 40.
    auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(got[c] - want[c]) > 40) return false;
        return true;
    };
    EXPECT_TRUE(near(at(1, 1), {255, 0, 0})) << "the back layer alone";
    // Half of blue 255 over red 255 leaves about 128 in both channels and no green.
    EXPECT_TRUE(near(at(14, 1), {128, 0, 128})) << "half-clear blue over red";
    EXPECT_TRUE(near(at(8, 4), {0, 255, 0})) << "the front-most layer on top";
    g_object_unref(loader);

    // The small picture takes the big one's layers and draws them at its own scale.
    const fs::path small = out / "AssetBundles_android/background/small/meadow.ab";
    // This second run goes into the same output folder, limited to the small picture's bundle;
    // only that bundle is opened from here on.
    ASSERT_EQ(Pack(kFixtures / "assets", out, nullptr, "background/small/meadow"), 0);
    const std::string smallJpeg = ReadEntry(small, "meadow.bytes");
    GdkPixbufLoader* smallLoader = gdk_pixbuf_loader_new_with_type("jpeg", nullptr);
    gdk_pixbuf_loader_write(smallLoader, reinterpret_cast<const guchar*>(smallJpeg.data()), smallJpeg.size(), nullptr);
    ASSERT_TRUE(gdk_pixbuf_loader_close(smallLoader, nullptr));
    picture = gdk_pixbuf_loader_get_pixbuf(smallLoader);
    ASSERT_TRUE(picture);
    EXPECT_EQ(gdk_pixbuf_get_width(picture), 8);
    EXPECT_EQ(gdk_pixbuf_get_height(picture), 4);
    // At 8 x 4 pixels the JPEG's colour blocks blur the small circle, so compare channels.
    const auto front = at(4, 2), middle = at(7, 0), back = at(0, 0);
    EXPECT_GT(front[1], front[0]) << "the front layer, at half size";
    EXPECT_GT(middle[2], 60) << "the middle layer over the back one";
    EXPECT_GT(back[0], 200) << "the back layer alone";
    EXPECT_LT(back[2], 60) << "the back layer alone";
    g_object_unref(smallLoader);
}

// A PNG picture keeps its alpha, so a round puzzle icon shows no square behind it.
TEST(PackerRun, PngPictureKeepsItsClearPixels) {
    const fs::path out = FreshOut("png-picture");
    ASSERT_EQ(Pack(kFixtures / "assets", out, nullptr, "avatar/icon/berry"), 0);
    const std::string png = ReadEntry(out / "AssetBundles_android/avatar/icon/berry.ab", "berry.bytes");
    ASSERT_GT(png.size(), 8u);
    // A PNG begins with an 8 byte signature whose second to fourth bytes are these letters; byte 0
    // is not a printable character, hence the offset of 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    ASSERT_TRUE(loader);
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
    ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
    GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(picture));
    EXPECT_EQ(gdk_pixbuf_get_width(picture), 16);
    // The step of 4 bytes with alpha at offset 3 holds only for a pixbuf with an alpha channel,
    // which the assertion above makes sure of before the lambda is used.
    auto alpha = [&](int x, int y) {
        return gdk_pixbuf_get_pixels(picture)[y * gdk_pixbuf_get_rowstride(picture) + x * 4 + 3];
    };
    EXPECT_EQ(alpha(0, 0), 0) << "a corner outside the berry stays clear";
    EXPECT_EQ(alpha(8, 4), 255) << "the berry itself is solid";
    g_object_unref(loader);
}

// Pictures decoded from a bundle entry, as premultiplied-free RGBA rows.
struct Decoded {
    // Pixels lie row by row from the top left. At does not check its arguments, and a failed
    // decode leaves width 0 and no pixels, so check the width before reading a pixel.
    int width = 0, height = 0;
    std::vector<std::array<int, 4>> pixels;
    std::array<int, 4> At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Copies the pixels out, because the pixbuf goes away with its loader. Every pixel gets four
// values; where the PNG has no alpha channel the fourth is 255, so callers need not care which
// form was stored.
Decoded DecodePng(const std::string& png) {
    Decoded out;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
    if (gdk_pixbuf_loader_close(loader, nullptr)) {
        GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
        out.width = gdk_pixbuf_get_width(picture);
        out.height = gdk_pixbuf_get_height(picture);
        const int channels = gdk_pixbuf_get_n_channels(picture);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const guchar* p = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) + x * channels;
                out.pixels.push_back({p[0], p[1], p[2], channels == 4 ? p[3] : 255});
            }
    }
    g_object_unref(loader);
    return out;
}

// One folder can hold atlas regions, pictures of their own, second names and painted copies.
TEST(PackerRun, SpritesKeepTheirOwnTexturesScaleAndAliases) {
    const fs::path out = FreshOut("sprite-kinds");
    packer::Diagnostics problems;
    ASSERT_EQ(Pack(kFixtures / "assets", out, &problems, "match3"), 0) << AllText(problems);
    const fs::path bundle = out / "AssetBundles_android/match3.ab";
    const json atlas = json::parse(ReadEntry(bundle, "pieces.atlas.json"));
    const json& regions = atlas["sprites"];
    EXPECT_FALSE(regions.contains("floor")) << "a sprite kept apart is no region of the atlas";
    EXPECT_FALSE(regions.contains("floor_dark")) << "an alias follows its sprite out of the atlas";
    // A plain alias is only a second name for the same rectangle, while a painted copy has pixels
    // of its own and so must lie elsewhere on the page, as the next line checks.
    EXPECT_EQ(regions["target_wood"]["rect"], regions["wood"]["rect"]) << "a plain alias shares its sprite's pixels";
    EXPECT_NE(regions["wood_blue"]["rect"], regions["wood"]["rect"]);
    // The size in units is the pixel size divided by this number: 20 pixels at 100 to the unit
    // give the 0.2 expected below.
    EXPECT_EQ(regions["badge"]["pixelsPerUnit"], 100);
    EXPECT_EQ(regions["badge"]["pixels"], json::array({20, 10}));
    EXPECT_NEAR(regions["badge"]["size"][0].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(regions["badge"]["pivot"], json::array({0, 1}));
    EXPECT_EQ(regions["wood"]["pixelsPerUnit"], 1);

    // The painted copy turns grey into the tint and keeps white.
    const Decoded page = DecodePng(ReadEntry(bundle, "pieces.atlas.png"));
    ASSERT_GT(page.width, 0);
    // The rectangle's first two numbers are its corner on the page, so the samples below are taken
    // 8 pixels in, at rows 2 and 12 of the sprite itself.
    const int x = regions["wood_blue"]["rect"][0], y = regions["wood_blue"]["rect"][1];
    const auto grey = page.At(x + 8, y + 2), white = page.At(x + 8, y + 12);
    // The expected tint is 53, 150, 245 with 3 either way for rounding in the drawing; white must
    // come through exactly, so the paint may not tint the whole sprite.
    EXPECT_NEAR(grey[0], 0x35, 3);
    EXPECT_NEAR(grey[1], 0x96, 3);
    EXPECT_NEAR(grey[2], 0xf5, 3);
    EXPECT_EQ(white, (std::array<int, 4>{255, 255, 255, 255}));

    // Sprites kept apart are whole PNGs listed in sprites.json, the manifest naming no atlas.
    const json index = json::parse(ReadEntry(bundle, "sprites.json"))["sprites"];
    ASSERT_TRUE(index.contains("floor"));
    EXPECT_EQ(index["floor"]["texture"], "floor.png");
    // Unlike a plain alias in the atlas, this painted copy has a texture file of its own, with its
    // own colour checked below.
    EXPECT_EQ(index["floor_dark"]["texture"], "floor_dark.png");
    EXPECT_EQ(DecodePng(ReadEntry(bundle, "floor.png")).width, 32);
    const Decoded dark = DecodePng(ReadEntry(bundle, "floor_dark.png"));
    ASSERT_EQ(dark.width, 32);
    EXPECT_NEAR(dark.At(5, 5)[2], 0x60, 3);
    const json manifest = ReadJson(out / "AssetBundles_android/manifest.json");
    for (const json& asset : manifest["bundles"]["match3"]["assets"]) {
        const std::string name = asset["name"];
        if (name == "floor" || name == "floor_dark") {
            EXPECT_FALSE(asset.contains("atlas")) << name;
        }
        // value gives an empty string when the key is absent, so a missing atlas shows as a failed
        // comparison and not as an exception.
        if (name == "wood_blue" || name == "target_wood") {
            EXPECT_EQ(asset.value("atlas", ""), "pieces") << name;
        }
    }
}

// The component of a given type in a flattened node, or null.
const json* ComponentOf(const json& node, const std::string& type) {
    // What comes back is the component's `fields` object, not the component, and the first one of
    // that type wins. The pointer leads into `node`, so the parsed document must outlive it.
    if (!node.contains("components")) return nullptr;
    for (const json& component : node["components"])
        if (component["type"] == type) return &component["fields"];
    return nullptr;
}

TEST(PackerRun, TemplatesAreFlattenedWithTheirParameters) {
    const fs::path out = FreshOut("flatten");
    ASSERT_EQ(Pack(kFixtures / "assets", out, nullptr, "otherui/demo_dialog"), 0);
    // The entry is named after the asset file in lower case, while the object inside keeps the
    // name written in the template, Demo_Dialog.
    const json dialog = json::parse(ReadEntry(out / "AssetBundles_android/otherui/demo_dialog.ab", "demo_dialog.prefab"));
    EXPECT_EQ(dialog["name"], "Demo_Dialog");
    // A sized object is a UI element: its rectangle comes first, the other components in their order.
    ASSERT_EQ(dialog["components"].size(), 3u);
    EXPECT_EQ(dialog["components"][0]["type"], "RectTransform");
    EXPECT_EQ(dialog["components"][0]["fields"]["sizeDelta"], json::parse("[860, 900]"));  // "with" over the default
    EXPECT_EQ(dialog["components"][1]["type"], "Image");
    EXPECT_EQ((*ComponentOf(dialog, "Image"))["sprite"], "panel");
    EXPECT_EQ((*ComponentOf(dialog, "DemoDialog"))["title"], "title");
    EXPECT_EQ((*ComponentOf(dialog["children"][0], "Text"))["text"], "TID_DEMO_TITLE");
    const json& body = dialog["children"][1];
    ASSERT_EQ(body["name"], "body");
    ASSERT_EQ(body["children"].size(), 2u);  // added by the user through the widget's child "body"
    const json& play = body["children"][0];
    EXPECT_EQ(play["name"], "play");
    // Inside a UI tree the short form `at` becomes anchoredPosition on the rectangle; the next
    // test shows that outside one it becomes a plain position.
    EXPECT_EQ((*ComponentOf(play, "RectTransform"))["anchoredPosition"], json::parse("[0, -260]"));
    EXPECT_FALSE(play.contains("position")) << "a UI element is placed by its rectangle";
    // A parameter named like a property is bound as the parameter, which the widget puts in place.
    EXPECT_EQ((*ComponentOf(play, "RectTransform"))["sizeDelta"], json::parse("[400, 150]"));
    EXPECT_EQ((*ComponentOf(play, "Button"))["onClick"], "OnPlay");
    EXPECT_EQ((*ComponentOf(play["children"][0], "Text"))["text"], "Play!");
    // The short keys are input only: after the conversion their values live in component fields,
    // and none may remain on the root object.
    for (const char* sugar : {"at", "size", "anchor", "pivot", "layer", "order"}) EXPECT_FALSE(dialog.contains(sugar)) << sugar;
}

TEST(PackerRun, TemplateSugarMapsOntoTheEngineForm) {
    // Objects outside any UI tree are placed by position; anchors may stretch; layer and order sort a canvas.
    const json readable = json::parse(R"({"name": "root", "at": [5, 6], "scale": [2, 2], "children": [
        {"name": "panel", "anchor": [[0, 0], [1, 1]], "size": [0, 0], "order": 3, "layer": "GameUI",
         "components": {"Image": {"sprite": "x"}, "RectTransform": {"pivot": [0, 1]}},
         "children": [{"name": "label", "components": {"Text": {"text": "hi"}}}]}]})");
    std::vector<std::string> problems;
    // Convert works on parsed JSON in memory and reports through `problems`, so this test needs
    // neither asset files nor a bundle.
    const nlohmann::ordered_json converted = packer::TemplateForm::Convert(readable, problems);
    EXPECT_TRUE(problems.empty());
    // Reading the ordered result back as plain json lets it be compared with the literals below,
    // and the order of keys inside an object then plays no part.
    const json root = json::parse(converted.dump());
    // Two numbers are filled up to three: a position gets 0 as its third, a scale gets 1, since a
    // scale of 0 would flatten the object.
    EXPECT_EQ(root["position"], json::parse("[5, 6, 0]"));
    EXPECT_EQ(root["scale"], json::parse("[2, 2, 1]"));
    // A place and a scale alone do not make a UI element, so the root gets no RectTransform
    // although its child has one.
    EXPECT_FALSE(root.contains("components"));
    const json& panel = root["children"][0];
    ASSERT_EQ(panel["components"].size(), 3u);
    // The short keys and the RectTransform written out by hand must merge into one component:
    // anchors and size come from the former, the pivot from the latter.
    EXPECT_EQ(panel["components"][0]["fields"], json::parse(
        R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "pivot": [0, 1]})"));
    // No Canvas was written in the input; `order` and `layer` create it, and it stands after the
    // rectangle and before the listed components.
    EXPECT_EQ(panel["components"][1]["type"], "Canvas");
    EXPECT_EQ(panel["components"][1]["fields"], json::parse(R"({"sortingLayer": "GameUI", "sortingOrder": 3, "overrideSorting": true})"));
    EXPECT_EQ(panel["components"][2]["type"], "Image");
    const json& label = panel["children"][0];
    EXPECT_EQ(label["components"][0]["type"], "RectTransform") << "under a UI element every object is one";

    // This object has an order but is no UI element, so there is no canvas to sort. The vector was
    // still empty before the call, so the count of 1 belongs to this input.
    const json sorted = json::parse(R"({"name": "fx", "order": 2})");
    packer::TemplateForm::Convert(sorted, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("layer and order sort a canvas"), std::string::npos);
}

TEST(PackerRun, AnUnchangedSecondRunWritesNothingAndAChangeRebuildsOneBundle) {
    const fs::path out = FreshOut("incremental");
    // The test adds a level to the tree, so it works on a copy and leaves the fixtures as they
    // are.
    const fs::path assets = fs::path(POMVALE_BINARY_DIR) / "packer-tests/incremental-assets";
    // Without this the recursive copy would meet files of an earlier run and fail, and the level
    // added below would already be part of the first build.
    fs::remove_all(assets);
    fs::create_directories(assets.parent_path());
    fs::copy(kFixtures / "assets", assets, fs::copy_options::recursive);
    ASSERT_EQ(Pack(assets, out), 0);
    const auto first = Snapshot(out);
    // A new Packer on the same folders stands for a second start of the tool: what it knows of the
    // first build it must take from disk.
    packer::Packer again({assets, out, kFixtures / "schema.json", ""});
    ASSERT_EQ(again.Run(), 0);
    EXPECT_TRUE(again.Built().empty());
    // Equal times as well as equal bytes are required, so even rewriting a file with the same
    // content would fail here.
    EXPECT_EQ(Snapshot(out), first);

    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the next packer reads the tree.
    std::ofstream(assets / "levels/level_2.json") << R"({"id": 2})";
    packer::Packer changed({assets, out, kFixtures / "schema.json", ""});
    ASSERT_EQ(changed.Run(), 0);
    EXPECT_EQ(changed.Built(), std::vector<std::string>{"levels"});
    const auto second = Snapshot(out);
    for (const auto& [file, stamp] : first) {
        // The changed bundle and the manifest are the two files allowed to differ; at throws if
        // the run removed any file of the first build.
        if (file != "AssetBundles_android/levels.ab" && file != "AssetBundles_android/manifest.json") {
            EXPECT_EQ(second.at(file), stamp) << file;
        }
    }
    EXPECT_NE(second.at("AssetBundles_android/levels.ab"), first.at("AssetBundles_android/levels.ab"));
}

TEST(PackerRun, ChecksFailNamingFileAndLine) {
    // `tree` is a folder under the error fixtures, `file` is relative to it, and `message` need
    // only be a part of the reported text. A tree with two mistakes has two rows and is packed
    // once for each.
    struct Case {
        const char* tree;
        const char* file;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"unknown_key", "otherui/bad/bad.prefab.yaml", 2, "unknown key 'colour'"},
        {"unknown_field", "otherui/bad/bad.prefab.yaml", 2, "unknown field 'txt' of Text"},
        {"unknown_sprite", "otherui/bad/bad.prefab.yaml", 4, "unknown sprite 'moon'"},
        {"unknown_clip", "otherui/bad/bad.prefab.yaml", 3, "unknown clip 'otherui:wobble'"},
        {"unknown_method", "otherui/bad/bad.prefab.yaml", 6, "unknown method 'OnNothing'"},
        {"unknown_param", "otherui/bad/bad.prefab.yaml", 3, "unknown key 'lable'"},
        {"missing_use", "otherui/bad/bad.prefab.yaml", 2, "unknown template 'widgets/none'"},
        {"use_escape", "otherui/bad/bad.prefab.yaml", 1, "refused: contains \"..\""},
        {"yaml_syntax", "otherui/bad/bad.prefab.yaml", 3, "YAML syntax"},
        {"bad_json", "tables/broken.json", 3, "JSON syntax"},
        {"bad_element_config", "builtin/M3Config/ElementConfig.json", 4, "eleName 'normal_b' is no element name"},
        {"bad_element_config", "builtin/M3Config/ElementConfig.json", 5, "eleName 'ICE_1' has a row already"},
        {"bad_bar", "audios/bad.sound", 6, "a bar holds 4 beats, not 2"},
        {"bad_clip", "match3/bad.clip.yaml", 4, "unknown key 'kees'"},
        {"drop_shadow", "common/shadowed.svg", 3, "feDropShadow is not drawn"},
        {"bad_alias", "match3/sprites.yaml", 3, "alias 'target_moon' of unknown sprite 'moon'"},
        {"alias_clash", "match3/sprites.yaml", 2, "alias 'sun' is also sun.svg"},
        {"unknown_layer", "background/big/x/sprites.yaml", 3, "unknown layer 'moon'"},
        {"layer_size", "background/big/x/sprites.yaml", 2, "layer 'small' is 8 x 8 pixels, not 16 x 8"},
        {"see_through", "background/big/x/sprites.yaml", 2, "picture 'x' is not opaque"},
        {"bad_format", "background/big/x/sprites.yaml", 2, "format is jpeg or png"},
        {"from_nothing", "background/small/x/sprites.yaml", 2, "'from' names no folder with a picture"},
        {"layer_sprite", "otherui/bad/bad.prefab.yaml", 7, "unknown sprite 'background/big/x:back'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        const fs::path assets = kFixtures / "errors" / c.tree;
        const fs::path out = FreshOut(std::string("errors-") + c.tree);
        packer::Diagnostics problems;
        EXPECT_EQ(Pack(assets, out, &problems), 1);
        // Problems start with the full path and the line, for example a path ending in
        // audios/bad.sound, then ":6: ". Matching from the start of the text pins the place as
        // well as the message.
        const std::string prefix = (assets / c.file).string() + ":" + std::to_string(c.line) + ": ";
        bool found = false;
        // One matching problem is enough, so further reports from the same tree do not fail the
        // case; the full list is printed when none matches.
        for (const auto& problem : problems.Problems())
            found = found || (problem.Text().rfind(prefix, 0) == 0 && problem.Text().find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << "wanted " << prefix << c.message << "\ngot:\n" << AllText(problems);
        // The failing bundle is not shipped; the others still are.
        const fs::path bundle = out / "AssetBundles_android" / (fs::path(c.file).parent_path().string() + ".ab");
        EXPECT_FALSE(fs::exists(bundle));
        // In the drop_shadow tree common is itself the failing bundle, so there the check that
        // common was still built does not apply.
        if (bundle.filename() != "common.ab") {
            EXPECT_TRUE(fs::exists(out / "AssetBundles_android/common.ab"));
        }
    }
}

TEST(PackerRun, WithoutASchemaComponentsPassButStructureIsChecked) {
    packer::Diagnostics problems;
    // The same tree fails in the test above, where the schema knows the fields of Text; without
    // one an unknown field passes, while an unknown key in the template's structure still stops
    // the build.
    EXPECT_EQ(Pack(kFixtures / "errors/unknown_field", FreshOut("no-schema-field"), &problems, "", false), 0)
        << AllText(problems);
    EXPECT_EQ(Pack(kFixtures / "errors/unknown_key", FreshOut("no-schema-key"), &problems, "", false), 1);
    EXPECT_NE(AllText(problems).find(":2: unknown key 'colour'"), std::string::npos) << AllText(problems);
}

TEST(PackerRun, BundleNamesThatLeaveTheOutputAreRefused) {
    packer::Diagnostics problems;
    // A bad name given as the `only` argument ends with 2, whereas a badly named folder found
    // inside the tree, as below, ends with 1 like any other faulty asset.
    EXPECT_EQ(Pack(kFixtures / "assets", FreshOut("only-dotdot"), &problems, "../evil"), 2);
    EXPECT_NE(AllText(problems).find("bundle name '../evil' refused"), std::string::npos) << AllText(problems);
    EXPECT_FALSE(fs::exists(fs::path(POMVALE_BINARY_DIR) / "packer-tests/evil.ab"));

    const fs::path out = FreshOut("folder-dotdot");
    EXPECT_EQ(Pack(kFixtures / "errors/dotdot", out, &problems), 1);
    // The two dots are refused even in the middle of a name, where they would not climb out of a
    // folder.
    EXPECT_NE(AllText(problems).find("bundle name 'a..b' refused"), std::string::npos) << AllText(problems);

    struct Name {
        const char* given;
        const char* normal;  // nullptr: refused
    };
    // Capitals are lowered and slashes kept. Refused are absolute and drive paths, backslashes,
    // spaces, empty names, empty or single-dot steps, and two dots anywhere.
    const Name names[] = {{"Background/Big/Hill_01", "background/big/hill_01"}, {"otherui/main_dialog", "otherui/main_dialog"},
                          {"../x", nullptr}, {"a/../b", nullptr}, {"a..b", nullptr}, {"/etc/x", nullptr},
                          {"C:/x", nullptr}, {"a\\b", nullptr}, {"a/./b", nullptr}, {"a//b", nullptr}, {"", nullptr},
                          {"name with space", nullptr}};
    for (const Name& name : names) {
        std::string why;
        const auto normal = packer::BundleName::Normalise(name.given, &why);
        // value_or puts a marker text in place of a missing result, so a name wrongly refused is
        // reported as a plain mismatch.
        if (name.normal) EXPECT_EQ(normal.value_or("<refused>"), name.normal) << name.given;
        else EXPECT_FALSE(normal.has_value()) << name.given;
    }
}
