#include "PersistFixture.h"

#include "base/Files.h"
#include "base/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/playerdata/LocalSaveFile.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/service/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace persisttest {
namespace {

namespace fs = std::filesystem;

class SaveFile : public PersistFixture {
protected:
    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }

    // A real save of a signed-in player with 120 coins, made by the frame step.
    std::string MakeRealSave() {
        StartLogic();
        Send(GameEvents::GameStart::Create());
        Record().SetUserId("user-1");
        Record().SetCoins(120);
        RunFrames(1);
        auto bytes = base::ReadFile(DeviceFile());
        EXPECT_TRUE(bytes);
        return bytes.value_or("");
    }

    std::optional<base::Json> DecodeDeviceFile() {
        auto bytes = base::ReadFile(DeviceFile());
        if (!bytes) return std::nullopt;
        auto text = playerdata::SaveFileText(*bytes);
        base::Json document;
        if (!text || !playerdata::ParseDocument(*text, document) || !QUserData::IsCompleteJson(&document)) return std::nullopt;
        return document;
    }
};

TEST_F(SaveFile, FileSitsAtFolderUserDataAndIdAndRefusesPathLikeIds) {
    EXPECT_EQ(QUserDataLogic::LocalFileFor("device-A").string(), base::Preferences::DataFolder().string() + "/userDatadevice-A");
    for (const char* id : {"", "../x", "a/b", "a b", ".", "a\\b"}) EXPECT_TRUE(QUserDataLogic::LocalFileFor(id).empty()) << id;
    StartLogic();
    clientId = "../escape";
    EXPECT_FALSE(Logic().SaveToLocal());
    EXPECT_FALSE(fs::exists(dataFolder_.parent_path() / "escape"));
}

TEST_F(SaveFile, SaveIsPrettyScrambledWithMarkAndStampsStableTimeSilently) {
    StartLogic();
    int changes = 0;
    auto connection = Record().DataChangedEvent.Connect([&changes] { ++changes; });
    stableTime = 777;
    auto written = Logic().SaveToLocal();
    ASSERT_TRUE(written);
    EXPECT_EQ(changes, 0);
    auto bytes = base::ReadFile(DeviceFile()).value();
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(3), *written);
    std::string text = playerdata::SaveFileText(bytes).value();
    EXPECT_NE(text.find("\n    \"_recentLocalStableTime\": \"777\""), std::string::npos);
}

// Every damaged file ends in the outcome its damage calls for, or in the previous generation when
// one loads; nothing throws, and the next change is saved in the next frame.
TEST_F(SaveFile, DamagedFilesEndInTheirOutcome) {
    const std::string real = MakeRealSave();
    const std::string text = playerdata::SaveFileText(real).value();
    ASSERT_GT(real.size(), 200u);

    struct Case {
        std::string name;
        std::string bytes;
        bool withPrevious = false;
        enum { Loads, Fails, Empty } outcome;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 50; ++i) {
        std::size_t at = 1 + (real.size() - 2) * static_cast<std::size_t>(i) / 49;
        cases.push_back({"cut at " + std::to_string(at), real.substr(0, at), false, Case::Fails});
    }
    std::mt19937 random(9);
    for (int i = 0; i < 50; ++i) {
        std::string flipped = real;
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, real.size() - 1)(random);
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
        // A flip may leave a valid document with another value; only the outcome's kind is fixed.
        cases.push_back({"bit flip at " + std::to_string(at), flipped, false, Case::Loads});
    }
    cases.push_back({"older plain JSON", text, false, Case::Loads});
    cases.push_back({"empty", "", false, Case::Empty});
    cases.push_back({"mark alone", std::string(playerdata::kUtf8Bom), false, Case::Empty});
    cases.push_back({"invalid UTF-8", real.substr(0, 40) + "\xFF" + real.substr(40), false, Case::Fails});
    std::string deep = "{\"_completeBegin\": \"1\", \"_foreign\": " + std::string(100000, '[') + std::string(100000, ']') +
                       ", \"_completeEnd\": \"1\"}";
    cases.push_back({"100000-deep foreign key", playerdata::SaveFileBytes(deep).value(), false, Case::Fails});
    cases.push_back({"cut with a previous generation", real.substr(0, real.size() / 2), true, Case::Loads});
    cases.push_back({"empty with a previous generation", "", true, Case::Loads});

    for (const Case& c : cases) {
        for (bool withUserId : {true, false}) {
            SCOPED_TRACE(c.name + (withUserId ? " (user id)" : " (no user id)"));
            std::error_code ignored;
            fs::remove(PreviousGeneration(), ignored);
            if (c.withPrevious) base::WriteAtomically(PreviousGeneration(), real);
            base::WriteAtomically(DeviceFile(), c.bytes);
            MarkLog();
            auto fresh = std::make_shared<QUserData>();
            if (withUserId) fresh->SetUserId("user-1");
            fresh->SetCoins(7);
            EXPECT_NO_THROW(QUserDataLogic::LoadFromLocal(*fresh));
            bool failed = Logged("Load local userdata error: ");
            if (c.outcome == Case::Fails) EXPECT_TRUE(failed);
            if (c.outcome == Case::Empty) {
                EXPECT_FALSE(failed);
                EXPECT_TRUE(Logged("Load local userdata success"));
                EXPECT_EQ(fresh->GetCoins(), 7);
            }
            if (failed) {
                // Blank with a user id, kept without one.
                EXPECT_EQ(fresh->GetUserId(), "");
                EXPECT_EQ(fresh->GetCoins(), withUserId ? 0 : 7);
            } else if (c.outcome == Case::Loads && (c.withPrevious || c.name == "older plain JSON")) {
                EXPECT_EQ(fresh->GetCoins(), 120);
                EXPECT_EQ(fresh->GetUserId(), "user-1");
            }
            if (c.name == "older plain JSON") EXPECT_TRUE(Logged("Maybe got an older data?"));
            // A scrambled file that fails is named by its own reading, not by the plain one.
            if (c.name == "100000-deep foreign key")
                EXPECT_TRUE(Logged("Load local userdata error: the text nests deeper than"));
            // A cut inside a character is a decoding failure; one between characters a parse failure.
            if (c.name.rfind("cut at", 0) == 0 && playerdata::SaveFileText(c.bytes))
                EXPECT_TRUE(Logged("Maybe got an older data?"));
        }
    }
    // The runtime's record, after a damaged load, is saved in the frame after its next change.
    std::error_code ignored;
    fs::remove(PreviousGeneration(), ignored);
    base::WriteAtomically(DeviceFile(), real.substr(0, 10));
    QUserDataLogic::LoadFromLocal(Record());
    EXPECT_EQ(Record().GetUserId(), "");
    Record().ModifyCoins(5);
    RunFrames(1);
    auto saved = DecodeDeviceFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["_coins"], "5");
}

TEST_F(SaveFile, LeftoverTemporaryIsNeverReadAndIsRemoved) {
    const std::string real = MakeRealSave();
    fs::path leftover = DeviceFile().string() + ".tmp-Ab12Cd";
    base::WriteAtomically(leftover, "garbage");
    auto fresh = std::make_shared<QUserData>();
    QUserDataLogic::LoadFromLocal(*fresh);
    EXPECT_EQ(fresh->GetCoins(), 120);
    EXPECT_FALSE(fs::exists(leftover));
}

// What one generation on disk holds: whole (its digest is kept and it loads), and its coins.
struct OnDisk {
    bool present = false;
    bool whole = false;
    std::int64_t coins = -1;
};

OnDisk Inspect(const fs::path& file) {
    OnDisk result;
    auto bytes = base::ReadFile(file);
    if (!bytes) return result;
    result.present = true;
    base::Json document;
    std::string error;
    if (playerdata::SealOf(file, *bytes) != playerdata::SealState::Whole) return result;
    if (!QUserDataLogic::ReadSaveBytes(*bytes, document, error) || document.is_null()) return result;
    result.whole = true;
    result.coins = std::stoll(document["_coins"].get<std::string>());
    return result;
}

// Flips one bit of the current file at a random place.
void Damage(const fs::path& file, std::mt19937& random) {
    std::string bytes = base::ReadFile(file).value();
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
    base::WriteAtomically(file, bytes);
}

// Each round damages the current file, then a child loads (from the previous generation), saves a
// changing record in a loop and is killed at a random moment of one of its first saves; the moment
// is measured from the child's own progress, so a slower build shifts it along. After every kill
// the files themselves are looked at: a current or a previous generation is whole, and the load
// gives at least what the child started from.
TEST_F(SaveFile, KilledWhileSavingFromADamagedFileKeepsAWholeGeneration) {
    std::mt19937 random(11);
    double saveMicroseconds = 2000;
    int killsInsideASave = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        OnDisk before = Inspect(PreviousGeneration());
        OnDisk current = Inspect(DeviceFile());
        if (current.present) Damage(DeviceFile(), random);
        std::int64_t floor = std::max<std::int64_t>(before.whole ? before.coins : 0, 0);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            base::Log::SetEnabled(false);
            QUserData record;
            QUserDataLogic::LoadFromLocal(record);
            if (record.GetUserId().empty()) record.SetUserId("crash-user");
            char mark = 'L';
            if (write(pipeEnds[1], &mark, 1) != 1) _exit(3);
            for (mark = 'S';;) {
                record.ModifyCoins(1);
                QUserDataLogic::WriteToLocal(record);
                if (write(pipeEnds[1], &mark, 1) != 1) _exit(3);
            }
        }
        close(pipeEnds[1]);
        char mark = 0;
        ASSERT_EQ(read(pipeEnds[0], &mark, 1), 1);
        auto started = std::chrono::steady_clock::now();
        int saves = std::uniform_int_distribution<int>(0, 2)(random);
        for (int i = 0; i < saves; ++i) ASSERT_EQ(read(pipeEnds[0], &mark, 1), 1);
        if (saves > 0) {
            double took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
            saveMicroseconds = 0.7 * saveMicroseconds + 0.3 * took / saves;
        }
        auto wait = static_cast<useconds_t>(
            std::uniform_real_distribution<double>(0.0, saveMicroseconds)(random));
        usleep(wait);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        // A write cut short leaves its temporary beside the file until the next load.
        const std::string prefix = DeviceFile().filename().string() + ".";
        for (const auto& entry : fs::directory_iterator(DeviceFile().parent_path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && name.find(".tmp-") != std::string::npos) {
                ++killsInsideASave;
                break;
            }
        }

        OnDisk afterCurrent = Inspect(DeviceFile());
        OnDisk afterPrevious = Inspect(PreviousGeneration());
        // Before the first save is done there is nothing to keep.
        if (!before.whole && !current.whole && !afterCurrent.present && !afterPrevious.present) continue;
        ASSERT_TRUE(afterCurrent.whole || afterPrevious.whole) << "no whole generation is left";
        if (before.whole) ASSERT_TRUE(afterPrevious.whole || afterCurrent.coins >= before.coins);
        QUserData loaded;
        loaded.SetUserId("crash-user");
        QUserDataLogic::LoadFromLocal(loaded);
        ASSERT_EQ(loaded.GetUserId(), "crash-user") << "reset";
        ASSERT_GE(loaded.GetCoins(), floor) << "went back past the previous generation";
    }
    std::printf("kills inside a file write: %d of 200\n", killsInsideASave);
    EXPECT_GT(killsInsideASave, 20);
}

// A damaged current file beside a whole previous one: the load takes the previous one, and the save
// after it writes over the damaged file and keeps the previous one whole, so a second fault (the new
// file damaged too) still finds it.
TEST_F(SaveFile, TwoFaultsInARowLoseNothing) {
    MakeRealSave();
    Record().SetCoins(130);
    RunFrames(1);
    ASSERT_EQ(Inspect(PreviousGeneration()).coins, 120);
    std::mt19937 random(3);
    Damage(DeviceFile(), random);
    QUserData first;
    first.SetUserId("user-1");
    QUserDataLogic::LoadFromLocal(first);
    EXPECT_EQ(first.GetCoins(), 120);
    first.SetCoins(125);
    QUserDataLogic::WriteToLocal(first);
    EXPECT_EQ(Inspect(PreviousGeneration()).coins, 120);
    EXPECT_EQ(Inspect(DeviceFile()).coins, 125);
    Damage(DeviceFile(), random);
    QUserData second;
    second.SetUserId("user-1");
    QUserDataLogic::LoadFromLocal(second);
    EXPECT_EQ(second.GetCoins(), 120);
    EXPECT_EQ(second.GetUserId(), "user-1");
}

// One changed byte anywhere in the file, even where the text still reads as another record, is
// noticed: the load says why and takes the previous generation. Files without digests (an older
// installation) still load as they are.
TEST_F(SaveFile, AChangedByteAnywhereFallsBackToThePreviousGeneration) {
    MakeRealSave();
    Record().SetCoins(130);
    RunFrames(1);
    const std::string real = base::ReadFile(DeviceFile()).value();
    std::mt19937 random(5);
    for (int i = 0; i < 70; ++i) {
        std::size_t at = (real.size() - 1) * static_cast<std::size_t>(i) / 69;
        SCOPED_TRACE("byte " + std::to_string(at));
        std::string changed = real;
        changed[at] = static_cast<char>(changed[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
        base::WriteAtomically(DeviceFile(), changed);
        MarkLog();
        QUserData loaded;
        loaded.SetUserId("user-1");
        QUserDataLogic::LoadFromLocal(loaded);
        EXPECT_TRUE(Logged("Load local userdata from the previous save: "));
        EXPECT_EQ(loaded.GetCoins(), 120);
    }
    base::WriteAtomically(DeviceFile(), real);
    fs::remove(playerdata::DigestFile(DeviceFile()));
    MarkLog();
    QUserData older;
    QUserDataLogic::LoadFromLocal(older);
    EXPECT_EQ(older.GetCoins(), 130);
    EXPECT_FALSE(Logged("previous save"));
}

// The id a device takes again when its preferences were lost: that of the one save file in the
// data folder (its previous generation counts), and none when there are two devices' files.
TEST_F(SaveFile, TheOneSaveFileNamesTheDeviceWhoseIdWasLost) {
    EXPECT_EQ(QUserDataLogic::OnlySavedDeviceId(), "");
    MakeRealSave();
    fs::rename(DeviceFile(), PreviousGeneration());
    EXPECT_EQ(QUserDataLogic::OnlySavedDeviceId(), "device-A");
    base::WriteAtomically(QUserDataLogic::LocalFileFor("device-B"), "x");
    EXPECT_EQ(QUserDataLogic::OnlySavedDeviceId(), "");
}

TEST_F(SaveFile, NoSaveBeforeGameStartThenInTheFirstFrameAfter) {
    StartLogic();
    Record().ModifyCoins(10);
    RunFrames(3);
    EXPECT_FALSE(fs::exists(DeviceFile()));
    EXPECT_TRUE(Logic().isLocalUserDataDirty());
    Send(GameEvents::GameStart::Create());
    RunFrames(1);
    EXPECT_TRUE(fs::exists(DeviceFile()));
    EXPECT_FALSE(Logic().isLocalUserDataDirty());
}

TEST_F(SaveFile, OnlyTheTwelfthOfTwelveQuickSavesIsReported) {
    StartLogic();
    Send(GameEvents::GameStart::Create());
    RunFrames(1, 4.0);
    const char* line = "------------- Error --- High Frequency Local Save";
    for (int save = 1; save <= 12; ++save) {
        Record().ModifyCoins(1);
        RunFrames(1, 1.0);
        EXPECT_EQ(Logged(line), save == 12) << save;
    }
    EXPECT_EQ(Logic().saveTimesHighFrequency(), 11);
    RunFrames(1, 3.0);
    Record().ModifyCoins(1);
    RunFrames(1);
    EXPECT_EQ(Logic().saveTimesHighFrequency(), 0);
}

class Upload : public SaveFile {
protected:
    void SignedInAndStarted() {
        StartLogic();
        Record().SetUserId("user-1");
        backend_->SignIn("user-1");
        Send(GameEvents::GameStart::Create());
        Send(GameEvents::LoginFinished::Create());
    }
    // Frames of a quarter second with a change in each.
    void PlayWithChanges(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) {
            Record().ModifyCoins(1);
            RunFrames(1, 0.25);
        }
    }
};

TEST_F(Upload, AChangeEveryFrameUploadsOncePerMinute) {
    SignedInAndStarted();
    PlayWithChanges(600);
    EXPECT_EQ(backend_->StoredUploads(), 10);
    auto stored = base::ReadFile(backend_->StoreFolder() / "user-1");
    ASSERT_TRUE(stored);
    auto text = QAccountManager::CloudText(*stored);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find('\n'), std::string::npos);
    EXPECT_NE(stored->substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(Upload, OfflineUploadsNothingThenOnceAMinuteAfterComingBack) {
    SignedInAndStarted();
    Native().SetReachable(false);
    PlayWithChanges(600);
    EXPECT_EQ(Logic().uploadCount(), 0);
    Native().SetReachable(true);
    PlayWithChanges(59);
    EXPECT_EQ(Logic().uploadCount(), 0);
    PlayWithChanges(2);
    EXPECT_EQ(Logic().uploadCount(), 1);
}

TEST_F(Upload, AFailedUploadWaitsForTheNextChange) {
    SignedInAndStarted();
    sdk::ServiceSettings::SetMode("backend", sdk::ServiceMode::Fail);
    Record().ModifyCoins(1);
    RunFrames(62, 1.0);
    EXPECT_EQ(Logic().uploadCount(), 1);
    EXPECT_FALSE(Logic().isSaving());
    RunFrames(180, 1.0);
    EXPECT_EQ(Logic().uploadCount(), 1);
    sdk::ServiceSettings::SetMode("backend", sdk::ServiceMode::None);
    Record().ModifyCoins(1);
    RunFrames(62, 1.0);
    EXPECT_EQ(Logic().uploadCount(), 2);
    EXPECT_EQ(backend_->StoredUploads(), 1);
}

TEST_F(Upload, AHangingUploadIsAnsweredByTheWatchdog) {
    SignedInAndStarted();
    sdk::ServiceSettings::SetMode("backend", sdk::ServiceMode::Hang);
    Record().ModifyCoins(1);
    RunFrames(61, 1.0);
    EXPECT_TRUE(Logic().isSaving());
    RunFrames(61, 1.0);
    EXPECT_FALSE(Logic().isSaving());
}

TEST_F(Upload, WithoutAUserIdTheUploadWaitsAndGoesOnceOneExists) {
    StartLogic();
    backend_->SignIn("user-1");
    Send(GameEvents::GameStart::Create());
    Send(GameEvents::LoginFinished::Create());
    Record().ModifyCoins(1);
    RunFrames(120, 1.0);
    EXPECT_EQ(Logic().uploadCount(), 0);
    Record().SetUserId("user-1");
    RunFrames(1, 1.0);
    EXPECT_EQ(Logic().uploadCount(), 1);
}

TEST_F(SaveFile, AFailingDiskKeepsTheRecordDirtyAndTheFrameGoingWithOneLogLine) {
    MakeRealSave();
    Send(GameEvents::LoginFinished::Create());
    // A folder in the previous generation's place makes every later save fail.
    fs::create_directories(PreviousGeneration() / "blocker");
    int itemChanged = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::ItemChanged>([&](auto*) { ++itemChanged; });
    MarkLog();
    for (int i = 0; i < 5; ++i) {
        Record().ModifyCoins(1);
        Send(GameEvents::UserAddItem::Create(ItemType::COIN, 1, ResourceSlot::Debug, true));
        RunFrames(1);
    }
    EXPECT_TRUE(Logic().isLocalUserDataDirty());
    EXPECT_EQ(itemChanged, 5);
    EXPECT_GT(Logic().saveToServerTimer(), 0.0f);
    EXPECT_EQ(LoggedCount("Save local userdata failed"), 1);
    fs::remove_all(PreviousGeneration());
    RunFrames(1);
    EXPECT_FALSE(Logic().isLocalUserDataDirty());
}

TEST_F(SaveFile, QuitWritesTheLastFramesChange) {
    MakeRealSave();
    Record().SetCoins(999);
    engine::Application::NotifyQuit();
    auto saved = DecodeDeviceFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["_coins"], "999");
}

}  // namespace
}  // namespace persisttest
