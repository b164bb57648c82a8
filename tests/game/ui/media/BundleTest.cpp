/*
 * The tests drive the bundle cache and the raw picture pool that sits on top of it, then read
 * reference counts, pool entries and file opens to see what each call did. Releasing something
 * mostly just lowers a count. The freeing is done by a sweep that runs in game time, so a test
 * takes and releases first, then runs seconds of frames, then checks. The picture fixture derives
 * from the bundle fixture, which lets its tests also see whether the bundle under a picture is
 * still cached.
 */
#include "MediaFixture.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/pictures/QImageConverter.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

namespace mediatest {
namespace {

// Counts how often each bundle file is opened, so that a test sees cache hits.
class Bundle : public MediaFixture {
protected:
    Bundle() {
        // The counting opener goes in before Init, because Init itself opens the common bundle.
        // The map is keyed by the name the opener receives, which the case test shows to be the
        // lower-case one.
        QNewResourceManager::SetOpenerForTests([this](std::string_view name) {
            ++opens[std::string(name)];
            return engine::AssetLibrary::OpenBundle(name);
        });
        resources = QNewResourceManager::Instance();
        resources->Init();
    }
    // The opener captures this fixture, so it has to be taken out before the fixture is gone; a
    // later open would otherwise write into a destroyed map.
    ~Bundle() override { QNewResourceManager::SetOpenerForTests({}); }

    // A missing entry gives -99 because 0 and -1 are real counts here: a released bundle can stay
    // cached at 0, and one extra release takes it to -1.
    int Count(std::string_view name) const {
        const BundleItem* item = resources->BundleManager()->Find(name);
        return item ? item->count : -99;
    }
    bool Cached(std::string_view name) const { return resources->BundleManager()->Find(name) != nullptr; }

    std::map<std::string, int> opens;
    QNewResourceManager* resources = nullptr;
};

TEST_F(Bundle, InitOpensCommonAndEveryLoadCountsEvenAMissedAsset) {
    EXPECT_EQ(Count("common"), 1);
    EXPECT_NE(resources->LoadFromAssetBundle<engine::AudioClip>("audios", "ui_button"), nullptr);
    // The asset is missing but its bundle opened, so the load still counts: one hit and one miss
    // make 2, with a single file open. A caller owes a release even when it got null.
    EXPECT_EQ(resources->LoadFromAssetBundle<engine::AudioClip>("audios", "no_such_clip"), nullptr);
    EXPECT_TRUE(log_->Contains("can't load no_such_clip asset from audios"));
    EXPECT_EQ(Count("audios"), 2);
    EXPECT_EQ(opens["audios"], 1);
}

// An empty asset name is turned down before the bundle is opened, which is why audios is not
// cached afterwards. A bundle that failed to open leaves no entry behind, so two loads mean two
// attempts at the file.
TEST_F(Bundle, EmptyNamesOpenNothingAndMissingFilesAreTriedAgain) {
    EXPECT_EQ(resources->LoadFromAssetBundle<engine::AudioClip>("audios", ""), nullptr);
    EXPECT_EQ(resources->LoadFromAssetBundle<engine::AudioClip>("", "ui_button"), nullptr);
    EXPECT_EQ(resources->GetAssetBundle(""), nullptr);
    EXPECT_FALSE(Cached("audios"));
    EXPECT_EQ(resources->LoadFromAssetBundle<engine::TextAsset>("otherui/nothing", "x"), nullptr);
    EXPECT_EQ(resources->LoadFromAssetBundle<engine::TextAsset>("otherui/nothing", "x"), nullptr);
    EXPECT_FALSE(Cached("otherui/nothing"));
    EXPECT_EQ(opens["otherui/nothing"], 2);
}

// Each spelling reaches the same entry, for taking and for releasing alike: two loads give 2, and
// the release under a third spelling brings it to 1.
TEST_F(Bundle, NamesDifferingInCaseShareOneEntryAndOneFile) {
    resources->LoadFromAssetBundle<engine::AudioClip>("Audios", "ui_button");
    resources->LoadFromAssetBundle<engine::AudioClip>("AUDIOS", "ui_open");
    EXPECT_EQ(Count("audios"), 2);
    EXPECT_EQ(opens["audios"], 1);
    resources->UnloadAssetBundle("AuDiOs", false);
    EXPECT_EQ(Count("audios"), 1);
}

TEST_F(Bundle, SweepUnloadsOnlyWhatNobodyHoldsOnceASecond) {
    // Three takes and one release leave audios at 2, so the sweeps must pass it by, while builtin
    // goes 1, 0, -1 and must be dropped.
    for (int i = 0; i < 3; ++i) resources->GetAssetBundle("audios");
    resources->UnloadAssetBundle("audios", false);
    resources->GetAssetBundle("builtin");
    resources->UnloadAssetBundle("builtin", false);
    resources->UnloadAssetBundle("builtin", false);  // below zero counts as zero
    EXPECT_EQ(Count("builtin"), -1);
    // With the 0.2 seconds below this makes 1.1 seconds, so the two checks stand on either side of
    // the first sweep at one second.
    RunSeconds(0.9);
    EXPECT_TRUE(Cached("builtin")) << "the first sweep runs one second after Init";
    RunSeconds(0.2);
    EXPECT_FALSE(Cached("builtin"));
    EXPECT_EQ(Count("audios"), 2);
    // Three more sweeps show that a bundle with a positive count stays however often it is looked
    // at; common still has the count that Init gave it.
    RunSeconds(3.0);
    EXPECT_TRUE(Cached("audios"));
    EXPECT_TRUE(Cached("common"));
}

// A count of zero does not close a bundle by itself. Taking it again before the next sweep lifts
// the count to 1, and the sweeps in the following two seconds then leave it alone, so the file is
// opened once in all.
TEST_F(Bundle, ReleasedAndTakenAgainBeforeTheSweepReusesTheOpenBundle) {
    resources->GetAssetBundle("audios");
    resources->UnloadAssetBundle("audios", false);
    EXPECT_EQ(Count("audios"), 0);
    resources->GetAssetBundle("audios");
    EXPECT_EQ(Count("audios"), 1);
    RunSeconds(2.0);
    EXPECT_EQ(opens["audios"], 1);
    EXPECT_TRUE(Cached("audios"));
}

// A forced unload ignores the count, which is still 1 here, and does not wait for a sweep. The
// next load therefore finds no entry and opens the file a second time.
TEST_F(Bundle, ForcedUnloadDropsTheEntryAtOnceAndTheNextLoadReopens) {
    auto clip = resources->LoadFromAssetBundle<engine::AudioClip>("audios", "ui_button");
    resources->UnloadAssetBundle("audios", true);
    EXPECT_FALSE(Cached("audios"));
    EXPECT_EQ(clip->Name(), "ui_button") << "a clip already handed out keeps its data";
    resources->UnloadAssetBundle("not_open", true);
    resources->LoadFromAssetBundle<engine::AudioClip>("audios", "ui_button");
    EXPECT_EQ(opens["audios"], 2);
    // The dump starts with a line break and gives one name per line. The name not_open is absent,
    // so forcing out a bundle that was not cached adds no entry.
    EXPECT_EQ(resources->DumpBundleInfo(), "\naudios\ncommon\n");
}

TEST_F(Bundle, BuiltinResourcesLoadByPathSynchronouslyAndOverFrames) {
    EXPECT_NE(resources->LoadFromResource<engine::Template>("Templates/Audio/BaseAudio"), nullptr);
    EXPECT_EQ(resources->LoadFromResource<engine::Template>(""), nullptr);
    int calls = 0;
    std::shared_ptr<const engine::Template> got;
    // An empty path calls back with null inside the call itself, before any frame runs. Callers
    // must be ready for the callback to run before this call returns.
    resources->LoadFromResourceAsync<engine::Template>("", [&](std::shared_ptr<const engine::Template> t) {
        ++calls;
        got = t;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    resources->LoadFromResourceAsync<engine::Template>("Templates/Audio/BaseAudio",
                                                       [&](std::shared_ptr<const engine::Template> t) {
                                                           ++calls;
                                                           got = t;
                                                       });
    EXPECT_EQ(calls, 1) << "an asynchronous load answers on a later frame";
    // The file is read on a worker, so frames here also give it real time.
    EXPECT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return calls == 2;
        },
        5000));  // generous: a loaded machine can keep the worker waiting
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(resources->LoadFromEditor<engine::Template>("Prefabs", "x"), nullptr);
}

// Raw pictures share one decoded sprite per key and free it five sweeps after the last user.
class RawImage : public Bundle {
protected:
    RawImage() {
        pictures = QRawImageManager::Instance();
        pictures->Init();
    }
    QRawImageManager* pictures = nullptr;
    static constexpr const char* kBundle = "Background/Big/hill";
    // The pool key is the bundle name followed directly by the sprite name, with no separator:
    // "Background/Big/hill" + "hill". It keeps its capitals, while the bundle cache is asked for
    // "background/big/hill".
    static constexpr const char* kKey = "Background/Big/hillhill";
};

// The pool counts takes and give-backs, not shared pointers: both pointers are still held here
// when the entry is freed. Two takes make 2 and two give-backs make 0. The count down then drops
// by one a sweep from 5, so it is at 1 after 4.05 seconds and the sweep in the next second frees
// the entry.
TEST_F(RawImage, TwoUsersShareOneDecodeAndTheLastGiveBackStartsTheCountDown) {
    auto first = CommonUtils::LoadRawSprite(kBundle, "hill", false, false);
    auto second = CommonUtils::LoadRawSprite(kBundle, "hill", false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(pictures->DecodeCount(), 1);
    EXPECT_EQ(first->Size(), glm::vec2(kHillWidth, kHillHeight)) << "one pixel to a canvas unit";
    EXPECT_EQ(first->pivot, glm::vec2(0.5f));
    EXPECT_EQ(first->name, "hill");
    EXPECT_EQ(pictures->Pool().at(kKey).refCount, 2);
    CommonUtils::UnloadRawSprite(kKey);
    CommonUtils::UnloadRawSprite(kKey);
    RunSeconds(4.05);
    EXPECT_EQ(pictures->Pool().count(kKey), 1u) << "four sweeps leave it pooled";
    EXPECT_TRUE(Cached("background/big/hill"));
    RunSeconds(1.0);
    EXPECT_EQ(pictures->Pool().count(kKey), 0u);
    EXPECT_FALSE(Cached("background/big/hill")) << "freeing a picture forces its bundle out";
    EXPECT_EQ(first->texture->Width(), kHillWidth) << "a sprite still held keeps its texture";
}

TEST_F(RawImage, ATakeDuringTheCountDownResetsItAndDoesNotDecodeAgain) {
    CommonUtils::LoadRawSprite(kBundle, "hill", false, false);
    CommonUtils::UnloadRawSprite(kKey);
    // Three sweeps pass in 3.05 seconds, so 5 falls to 2. The extra 0.05 keeps the check clear of
    // the exact moment of a sweep.
    RunSeconds(3.05);
    EXPECT_EQ(pictures->Pool().at(kKey).countDown, 2);
    CommonUtils::LoadRawSprite(kBundle, "hill", false, false);
    EXPECT_EQ(pictures->Pool().at(kKey).countDown, QRawImageManager::delayTime);
    CommonUtils::UnloadRawSprite(kKey);
    // The second release comes at 3.05 seconds and this runs to 7.05, so the sweeps at 4, 5, 6 and
    // 7 take the renewed count down from 5 to 1.
    RunSeconds(4.0);
    EXPECT_EQ(pictures->Pool().count(kKey), 1u);
    EXPECT_EQ(pictures->Pool().at(kKey).countDown, 1);
    EXPECT_EQ(pictures->DecodeCount(), 1);
}

// Giving back an unknown key must not create an entry. One take and two give-backs leave -1, which
// counts as unused just like 0, so the entry still goes after five sweeps.
TEST_F(RawImage, GiveBacksOfUnknownKeysAndExtraGiveBacksAreHarmless) {
    CommonUtils::UnloadRawSprite("Background/Big/nothing");
    EXPECT_TRUE(pictures->Pool().empty());
    CommonUtils::LoadRawSprite(kBundle, "hill", false, false);
    pictures->PutSprite(kKey);
    pictures->PutSprite(kKey);
    EXPECT_EQ(pictures->Pool().at(kKey).refCount, -1);
    EXPECT_EQ(pictures->DumpInfo(), "\nBackground/Big/hillhill refCount-1, countDown5\n");
    RunSeconds(5.05);
    EXPECT_TRUE(pictures->Pool().empty());
}

TEST_F(RawImage, FailedTakesPoolNothingAndTheFirstBorderStays) {
    EXPECT_EQ(pictures->GetSprite("Background/Big/broken", "broken", true, false), nullptr);
    EXPECT_EQ(pictures->GetSprite("Background/Big/absent", "absent", true, false), nullptr);
    EXPECT_TRUE(pictures->Pool().empty());
    auto bordered = pictures->GetSprite(kBundle, "hill", false, false, glm::vec4(1, 2, 3, 1));
    // Both takes share one sprite, so a border passed by the first user is seen by the second, and
    // a take without a border does not clear it.
    auto plain = pictures->GetSprite(kBundle, "hill", false, false);
    EXPECT_EQ(plain, bordered);
    EXPECT_EQ(plain->border, glm::vec4(1, 2, 3, 1));
}

TEST_F(RawImage, TheConverterGivesThePictureBackWhenItsImageGoes) {
    auto& object = engine::GameObject::Create("bg");
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(CommonUtils::LoadRawSprite(kBundle, "hill", true, false));
    auto& converter = object.AddComponent<QImageConverter>();
    // The path must be the pool key, not the bundle name, since that is what the picture is given
    // back under. The entry is still in the pool at 0 afterwards because two frames are far short
    // of five sweeps.
    converter.imagePath = kKey;
    RunFrames(1);
    engine::Destroy(object);
    RunFrames(1);
    EXPECT_EQ(pictures->Pool().at(kKey).refCount, 0);
}

// Every shipped background's big picture is a 1080 x 1920 JPEG in its own bundle, so that it fills
// the canvas at one pixel to a unit; the game takes it by the row's big_res.
TEST_F(RawImage, ShippedBackgroundsAreCanvasSizedJpegs) {
    // The fixture points the library at the packed test media, but the shipped bundles lie in the
    // build folder, so the data folder is switched for this test and put back at the end.
    const std::filesystem::path packed = engine::AssetLibrary::DataFolder();
    engine::AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
    std::ifstream rows(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/backgrounds.json");
    const auto table = nlohmann::json::parse(rows);
    // Without a lower bound, an empty table would skip the loop and the test would pass having
    // checked nothing.
    EXPECT_GE(table.size(), 5u);
    for (const auto& row : table) {
        const std::string name = row.at("big_res");
        SCOPED_TRACE(name);
        const std::string bundle = "Background/Big/" + name;
        auto bytes = resources->LoadFromAssetBundle<engine::TextAsset>(bundle, name + ".bytes");
        ASSERT_NE(bytes, nullptr) << "run scripts/build";
        ASSERT_GT(bytes->Size(), 2u);
        EXPECT_EQ(bytes->Bytes()[0], 0xFF);
        EXPECT_EQ(bytes->Bytes()[1], 0xD8) << "JPEG, not PNG";
        // The key comes back through this argument. It is needed for the give-back below, as the
        // sprite itself is not what the pool is asked by.
        std::optional<std::string> key;
        auto sprite = QGameTools::GetBackgroundSprite(name, key);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Size(), glm::vec2(1080.0f, 1920.0f));
        EXPECT_EQ(key, bundle + name);
        CommonUtils::UnloadRawSprite(*key);
    }
    engine::AssetLibrary::SetDataFolder(packed);
}

}  // namespace
}  // namespace mediatest
