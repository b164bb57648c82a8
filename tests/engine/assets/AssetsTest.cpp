/*
 * Exercises the asset pipeline end to end on a packed set of bundles: opening a bundle by name,
 * loading typed assets from it, releasing them, and decoding the pictures it carries. The tests
 * point the library's static data folder at the fixture and set it back afterwards, because that
 * folder is shared by the whole process. Ownership is checked by comparing shared pointers, where
 * equal means the same object, and by watching weak pointers expire. Archives and pictures that
 * the packer does not supply are written while the test runs, into temporary files or memory.
 */
#include "engine/TestLog.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/FontFile.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/PackedFixture.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Bundle : public ::testing::Test {
protected:
    // The folder has to be set before a test body opens its first bundle, since bundle names are
    // resolved against it.
    void SetUp() override { AssetLibrary::SetDataFolder(enginetest::PackedFixture()); }
    // GoogleTest calls this even when an ASSERT ended the test early, so the fixture's folder does
    // not carry over into later tests.
    void TearDown() override { AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR); }
};

using Assets = Bundle;

// The process id keeps test processes running at the same time off each other's files. Within one
// process the same stem gives the same path, and the id follows the extension, as in
// "handmade.ab-1234".
std::string Unique(const char* stem) {
    return (fs::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()))).string();
}

}  // namespace

// Pointers are checked with ASSERT before they are dereferenced, so a failed load ends the test
// instead of crashing the whole run.
TEST_F(Bundle, LoadsEveryKindThatThePackerWrites) {
    auto common = AssetLibrary::OpenBundle("common");
    ASSERT_TRUE(common);
    auto atlas = common->LoadAtlas("ui");
    ASSERT_TRUE(atlas);
    auto star = common->LoadSprite("star");
    ASSERT_TRUE(star);
    EXPECT_EQ(atlas->Find("star"), star) << "a sprite by name is the atlas's own";
    EXPECT_FLOAT_EQ(star->pivot.y, 0.25f);
    auto panel = common->LoadSprite("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->texture, star->texture) << "one picture for the atlas";
    EXPECT_EQ(panel->border, glm::vec4(20.0f));
    EXPECT_EQ(panel->Size(), glm::vec2(100.0f, 80.0f));
    auto font = common->LoadFont("comfortaa_bold");
    ASSERT_TRUE(font);
    EXPECT_GT(font->bytes.size(), 10000u);

    // The bundle pointer is a temporary that ends with this statement. The checks below go through
    // the sprite's own pointer, which keeps the sprite alive.
    auto logo = AssetLibrary::OpenBundle("home")->LoadSprite("logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->texture->Width(), 40);
    EXPECT_EQ(logo->Size(), glm::vec2(40.0f, 20.0f));

    auto fx = AssetLibrary::OpenBundle("fx");
    auto glow = fx->LoadMaterial("glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Blend(), BlendMode::Additive);
    EXPECT_FLOAT_EQ(glow->GetColor("_TintColor").g, 0.9f);
    auto pop = fx->LoadClip("piece_pop");
    ASSERT_TRUE(pop);
    EXPECT_FLOAT_EQ((*pop->tree)["length"].get<float>(), 0.3f);
    auto animator = fx->LoadAnimator("piece");
    ASSERT_TRUE(animator);
    EXPECT_EQ((*animator->tree)["default"], "idle");

    auto click = AssetLibrary::OpenBundle("audios")->LoadSound("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->SampleRate(), 44100);
    // At 44100 samples a second, 0.02 s is 882 samples, so this rules out a clip that opened but
    // decoded to next to nothing.
    EXPECT_GT(click->Length(), 0.02f);

    auto levels = AssetLibrary::OpenBundle("levels");
    auto level = levels->LoadText("level_1.json");
    ASSERT_TRUE(level);
    // Equal pointers show that both spellings of the name reach one shared asset, not two parsed
    // copies.
    EXPECT_EQ(levels->LoadText("level_1"), level);
    EXPECT_EQ(nlohmann::json::parse(level->Text())["moves"], 20);

    EXPECT_EQ(fx->Load<ClipData>("piece_pop"), pop) << "typed loads by type share the same asset";
}

TEST_F(Bundle, TemplatesAnswerToTheirNameWithAndWithoutExtension) {
    auto dialog = AssetLibrary::OpenBundle("otherui/hello_dialog");
    ASSERT_TRUE(dialog);
    auto bare = dialog->LoadTemplate("Hello_Dialog");
    ASSERT_TRUE(bare);
    EXPECT_EQ(dialog->LoadTemplate("Hello_Dialog.prefab"), bare);
    World world;
    // No world is passed in, yet the object turns up in the one declared just above, so a World
    // must exist before a template is instantiated.
    GameObject& made = Instantiate(*bare);
    EXPECT_EQ(made.Name(), "Hello_Dialog");
    EXPECT_NE(world.Find("Hello_Dialog/body/count"), nullptr);
}

TEST_F(Bundle, MissingAssetsAndBundlesGiveNothingAndABundleIsTriedAgain) {
    enginetest::TestLog log;
    auto audios = AssetLibrary::OpenBundle("audios");
    EXPECT_FALSE(audios->LoadSound("no_such_sound"));
    // The name exists in this bundle under another kind, so a lookup has to match the kind as well
    // as the name.
    EXPECT_FALSE(audios->LoadSprite("click")) << "a sound is not a sprite";
    EXPECT_FALSE(AssetLibrary::OpenBundle("otherui/no_such_dialog"));

    // A bundle that appears later opens on the next try.
    const fs::path late = AssetLibrary::BundleFile("otherui/late_dialog");
    // Overwriting lets the test pass when a stopped run left its copy behind; without the option
    // copy_file would throw.
    fs::copy_file(AssetLibrary::BundleFile("otherui/hello_dialog"), late, fs::copy_options::overwrite_existing);
    auto opened = AssetLibrary::OpenBundle("otherui/late_dialog");
    // Removed before the ASSERT so that a failure leaves no stray bundle in the fixture. It also
    // means the template below loads after the file's path is gone.
    fs::remove(late);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->LoadTemplate("Hello_Dialog"));
}

TEST_F(Bundle, BundleNamesAreCaseFoldedAndUnsafeNamesRefused) {
    auto mixed = AssetLibrary::OpenBundle("OtherUI/Hello_Dialog");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->Name(), "otherui/hello_dialog");
    // The path is the data folder, then the platform folder, then the folded name with ".ab"
    // added; the slashes in the name become subfolders.
    EXPECT_EQ(AssetLibrary::BundleFile("Background/Big/Sky"),
              enginetest::PackedFixture() / "AssetBundles_android" / "background/big/sky.ab");

    enginetest::TestLog log;
    // The cases cover an empty name, parent and current folder steps, absolute and drive paths, a
    // backslash, empty path segments, and characters outside the accepted set such as a space, a
    // semicolon and a non-ASCII letter.
    for (const char* name : {"", "../common", "otherui/../common", "..", "/etc/passwd", "C:/bundles/common", "otherui\\x",
                             "common ab", "otherui//x", "otherui/", "./common", "otherui/x;rm", "caf\xc3\xa9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AssetName::Bundle(name));
        EXPECT_FALSE(AssetLibrary::OpenBundle(name));
        EXPECT_TRUE(AssetLibrary::BundleFile(name).empty());
    }
    // Checked once after the loop, so it proves that a refusal was logged, not that every name
    // logged one.
    EXPECT_TRUE(log.Contains("refused"));

    auto levels = AssetLibrary::OpenBundle("levels");
    // Entry names inside a bundle are held to the same kind of rule. "level_1.json" loads from
    // this bundle, so it is the added path or the trailing newline that makes these fail.
    for (const char* name : {"../levels/level_1.json", "/level_1.json", "level_1.json\n"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(levels->LoadText(name));
    }
}

TEST_F(Bundle, UnloadingDropsTheBundlesHoldButShownObjectsKeepTheirContent) {
    auto common = AssetLibrary::OpenBundle("common");
    std::shared_ptr<const Sprite> shown = common->LoadSprite("star");
    // A weak pointer watches without owning. The temporary returned by LoadAtlas ends here,
    // leaving the bundle to keep the atlas alive.
    std::weak_ptr<const SpriteAtlas> atlas = common->LoadAtlas("ui");
    ASSERT_TRUE(shown);
    common->Unload();
    EXPECT_FALSE(common->IsLoaded());
    // The atlas expires while its sprite is still held, so a sprite owns its texture but has no
    // owning pointer to its atlas.
    EXPECT_TRUE(atlas.expired()) << "nothing but its users holds what the bundle made";
    ASSERT_TRUE(shown->texture);
    EXPECT_GT(shown->texture->Width(), 0) << "a shown sprite keeps its picture";
    EXPECT_FALSE(common->LoadSprite("star"));
    EXPECT_FALSE(common->ReadEntry("ui.atlas.json"));
}

TEST_F(Bundle, ReleasingUnusedAssetsDropsOnlyWhatNobodyElseHolds) {
    auto home = AssetLibrary::OpenBundle("home");
    auto fx = AssetLibrary::OpenBundle("fx");
    ASSERT_TRUE(home && fx);
    std::weak_ptr<const Sprite> dropped = home->LoadSprite("logo");
    auto held = fx->LoadMaterial("glow");
    ASSERT_FALSE(dropped.expired());
    ASSERT_TRUE(held);
    // Just the logo is counted: its texture goes with it and is not an asset of its own.
    EXPECT_EQ(home->ReleaseUnused(), 1u);
    EXPECT_TRUE(dropped.expired()) << "the bundle's own copy was the last";
    auto again = home->LoadSprite("logo");
    ASSERT_TRUE(again) << "a released asset loads again, made anew";
    EXPECT_EQ(again->texture->Width(), 40);
    EXPECT_EQ(home->ReleaseUnused(), 0u) << "the new one is held";

    // A weak pointer to const void can watch an asset of any type, and it must be taken while the
    // asset is still held.
    std::weak_ptr<const void> material = held;
    fx->ReleaseUnused();
    // Had the bundle let go of the held material, this load would build a second one at another
    // address and the comparison would fail.
    EXPECT_EQ(fx->LoadMaterial("glow"), held) << "a held asset stays the bundle's";
    held.reset();
    fx->ReleaseUnused();
    EXPECT_TRUE(material.expired());
}

TEST_F(Bundle, AnAtlasAndItsSpritesGoTogetherOnceNoneIsHeld) {
    auto common = AssetLibrary::OpenBundle("common");
    ASSERT_TRUE(common);
    // A held atlas keeps every sprite cut from it.
    auto atlas = common->LoadAtlas("ui");
    std::weak_ptr<const Sprite> star = common->LoadSprite("star");
    ASSERT_TRUE(atlas && !star.expired());
    common->ReleaseUnused();
    EXPECT_FALSE(star.expired());
    EXPECT_EQ(common->LoadSprite("star"), atlas->Find("star"));

    // A held sprite keeps its atlas, so asking for both still gives the same sprite.
    std::weak_ptr<const SpriteAtlas> unheldAtlas = atlas;
    auto panel = common->LoadSprite("panel");
    atlas.reset();
    // Since a sprite does not own its atlas, the bundle itself must see that panel is in use and
    // keep the atlas. Otherwise the next LoadAtlas would cut a second panel beside the one held
    // here.
    common->ReleaseUnused();
    ASSERT_FALSE(unheldAtlas.expired());
    EXPECT_EQ(common->LoadAtlas("ui")->Find("panel"), panel);

    // With nothing held, the atlas goes and its sprites after it.
    panel.reset();
    // The three are the atlas, star and panel. The bound is a minimum because the atlas may hold
    // further sprites, which would be counted too.
    EXPECT_GE(common->ReleaseUnused(), 3u) << "the atlas and at least its two sprites";
    EXPECT_TRUE(unheldAtlas.expired());
    EXPECT_TRUE(star.expired());
    // The sprite is asked for before the atlas this time, so loading a sprite must bring in its
    // atlas and take the sprite from there.
    auto star2 = common->LoadSprite("star");
    ASSERT_TRUE(star2);
    EXPECT_EQ(common->LoadAtlas("ui")->Find("star"), star2) << "made anew, still the atlas's own";
}

TEST_F(Bundle, WithoutAManifestABundleListsItsOwnEntries) {
    // The packer's own bundle read on its own, and one written here by hand.
    auto common = AssetBundle::Open(AssetLibrary::BundleFile("common"), "common");
    ASSERT_TRUE(common);
    EXPECT_TRUE(common->LoadAtlas("ui"));
    EXPECT_TRUE(common->LoadSprite("panel"));
    EXPECT_TRUE(common->Find("wenquanyi_micro_hei", AssetKind::Font));

    const std::string file = Unique("handmade.ab");
    int error = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip);
    // libzip reads a buffer source when the archive is closed, not when it is added, so the text
    // needs a copy that outlives this call. The last argument of zip_source_buffer hands the copy
    // to libzip, which releases it with free; that is why it comes from malloc.
    auto add = [&](const char* name, const std::string& text) {
        char* copy = static_cast<char*>(malloc(text.size()));
        std::memcpy(copy, text.data(), text.size());
        zip_file_add(zip, name, zip_source_buffer(zip, copy, text.size(), 1), ZIP_FL_OVERWRITE);
    };
    add("Main_Dialog.prefab", R"({"name": "Main_Dialog"})");
    add("notes.json", R"({"a": 1})");
    add("board.bytes", "raw");
    add("picture.png", "not a sprite, only bytes");
    add("broken.prefab", "{ nope");
    // The archive is written to disk here, so a failed write shows up now and not as a puzzling
    // failure to open.
    ASSERT_EQ(zip_close(zip), 0);

    enginetest::TestLog log;
    auto handmade = AssetBundle::Open(file, "handmade");
    fs::remove(file);
    ASSERT_TRUE(handmade);
    EXPECT_TRUE(handmade->LoadTemplate("Main_Dialog.prefab"));
    EXPECT_EQ(handmade->LoadText("notes")->Text(), R"({"a": 1})");
    EXPECT_EQ(handmade->LoadText("board.bytes")->Text(), "raw");
    // Without a manifest a bare PNG is listed as bytes, because nothing says how to cut a sprite
    // from it.
    EXPECT_EQ(handmade->Find("picture", AssetKind::Bytes)->entry, "picture.png");
    EXPECT_FALSE(handmade->LoadSprite("picture"));
    // One bad entry does not stop the bundle from opening; it is found out when that template is
    // loaded.
    EXPECT_FALSE(handmade->LoadTemplate("broken")) << "a damaged template is refused";
    EXPECT_TRUE(log.Contains("broken"));

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Open reads the file.
    std::ofstream(file) << "not a zip";
    EXPECT_FALSE(AssetBundle::Open(file, "damaged"));
    fs::remove(file);
}

TEST_F(Assets, BuiltInResourcesLoadByPathAtOnceOrOverFrames) {
    World world;
    auto base = AssetLibrary::LoadBuiltin<Template>("Templates/Audio/BaseAudio");
    ASSERT_TRUE(base);
    // TODO(templates): instantiate it once the packer's output and the template reader agree on
    // the shape of "components" (a map of class to fields against a list of {type, fields}).
    EXPECT_NE(base->Tree().dump().find("AudioSource"), std::string::npos) << "one sound source";

    auto later = AssetLibrary::LoadBuiltinAsync("Templates/Audio/BaseAudio.prefab", AssetKind::Template);
    // The cap turns a load that never finishes into a failed ASSERT instead of a hang. With a
    // sleep of 1 ms a frame, the load gets at least half a second of real time.
    int frames = 0;
    while (!later->Poll() && frames < 500) {
        world.RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++frames;
    }
    ASSERT_TRUE(later->IsDone());
    EXPECT_EQ(later->Result<Template>(), base) << "the same shared template";

    for (const char* path : {"", "Templates/Audio/Missing", "../Templates/Audio/BaseAudio"}) {
        SCOPED_TRACE(path);
        auto none = AssetLibrary::LoadBuiltinAsync(path, AssetKind::Template);
        // A bad path still gives a request object, already finished on its first Poll with an
        // empty result, so callers need no separate null check.
        EXPECT_TRUE(none->Poll());
        EXPECT_FALSE(none->Result<Template>());
        EXPECT_FALSE(AssetLibrary::LoadBuiltin<Template>(path));
    }
}

TEST_F(Assets, RawPictureBytesDecodeIntoAnImage) {
    auto sky = AssetLibrary::OpenBundle("Background/Big/sky")->LoadText("sky.bytes");
    ASSERT_TRUE(sky);
    const Image image = Image::Decode(sky->Bytes(), sky->Size());
    ASSERT_EQ(image.width, enginetest::kSkyWidth);
    ASSERT_EQ(image.height, enginetest::kSkyHeight);
    EXPECT_EQ(image.pixels[0], 255) << "red on the left";
    // Pixels are four bytes each, so this index is the red byte of the last pixel in the top row.
    EXPECT_EQ(image.pixels[(enginetest::kSkyWidth - 1) * 4], 0) << "not on the right";
    const std::string garbage = "\x89PNG but not really";
    // A failed decode is reported as an image of width 0, which is what callers have to test for.
    EXPECT_EQ(Image::Decode(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()).width, 0);
}

namespace {

// A picture written by SDL in a format it can save: red on the left half, blue on the right.
std::vector<std::uint8_t> Saved(int width, int height, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    // Taking the rest of the width covers odd sizes: a width of 5 gives a right part starting at 2
    // and 3 pixels wide.
    SDL_Rect right{width / 2, 0, width - width / 2, height};
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    // SDL writes into fixed memory that cannot grow, so it is sized for raw pixels plus room for
    // headers: 64 by 32 gives 8192 + 4096 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (jpeg) IMG_SaveJPG_RW(surface, stream, 0, 90);
    else SDL_SaveBMP_RW(surface, stream, 0);
    // The write position is the encoded size. It must be read before the stream is closed, which
    // is why both save calls are told not to close it.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace

// Pictures from bundles and downloads: JPEG and PNG only, and never larger than their header
// may claim before anything is decoded.
TEST_F(Assets, OnlyPngAndJpegOfABoundedSizeDecode) {
    const std::vector<std::uint8_t> jpeg = Saved(64, 32, true);
    const Image decoded = Image::Decode(jpeg.data(), jpeg.size());
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 32);
    // JPEG is lossy, so pure red may not come back as exactly 255.
    EXPECT_GT(decoded.pixels[0], 200) << "red on the left";
    EXPECT_GT(decoded.pixels[63 * 4 + 2], 200) << "blue on the right";

    const std::vector<std::uint8_t> bmp = Saved(8, 8, false);
    EXPECT_EQ(Image::Decode(bmp.data(), bmp.size()).width, 0) << "other formats are refused";

    Image wide;
    // One pixel past the limit and a single row high, so the width alone is what gets the picture
    // refused, at little cost in memory.
    wide.width = Image::kMaxSide + 1;
    wide.height = 1;
    wide.pixels.assign(static_cast<std::size_t>(wide.width) * 4, 255);
    const std::vector<std::uint8_t> png = wide.EncodePng();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(Image::Decode(png.data(), png.size()).width, 0) << "too wide";
    // A JPEG whose header ends before its frame header says nothing of its size.
    EXPECT_EQ(Image::Decode(jpeg.data(), 20).width, 0);
}
