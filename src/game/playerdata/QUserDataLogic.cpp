/*
 * Keeps the player's record on the device, publishes its values as event properties and sends it
 * to the cloud. registerEvents sets up getters and listeners, and ConnectRecord ties the current
 * record's signals to them. A change reaches OnDataChanged, which raises two dirty flags; Update
 * then lets SaveInFrame clear one by writing the file and UploadInFrame clear the other when it
 * sends. Loading runs the other way: LoadFromLocal picks between the current file and its previous
 * generation, checks the text on a scratch record and then hands the document to the live one.
 * Local saves in the frame step wait for GameStart, uploads for LoginFinished.
 */
#include "game/playerdata/QUserDataLogic.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/SocialProps.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/timers/QTimerManager.h"
#include "game/playerdata/CloudCopyHooks.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/LocalSaveFile.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"
#include "game/playerdata/UserDataProps.h"
#include "game/playerdata/records/QM3UserData.h"
#include "sdk/backend/Backend.h"
#include "sdk/native/Native.h"

POMVALE_COMPONENT(QUserDataLogic, "QUserDataLogic", QLogicBase)

namespace fs = std::filesystem;

namespace {

// Saves closer together than this count as a run of quick saves.
constexpr double kQuickSaveSeconds = 3.0;
// Compared with "greater than", so the log line starts at the eleventh quick save in a row, not
// the tenth.
constexpr int kQuickSaveReport = 10;

// Time since start in seconds, or 0.0 when no world exists; two saves made without a world
// therefore look zero seconds apart and count as quick.
double FrameClock() {
    return engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
}

// Accepts 1 to 128 ASCII letters, digits or hyphens. Since the id becomes the tail of a file name,
// shutting out slashes and dots keeps it inside the data folder and keeps it from colliding with
// the ".bak" suffix: "ab-12" passes, "ab.bak" and "../x" do not.
bool IsPlainName(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) return false;
    }
    return true;
}

// One generation of the device file read and checked; document holds a record document that
// converts, or error says why not. A generation whose bytes match none of the kept digests is
// changed: it is read all the same, in case no whole generation is left, but it comes last.
struct SavedGeneration {
    // True also for an empty file, so a caller must look at empty as well before it uses document.
    bool ok = false;
    bool empty = false;
    bool changed = false;
    base::Json document;
    // Can be set while ok is true: ReadGeneration stores the reason for a changed file here, so an
    // empty error is no test of success.
    std::string error;
};

// Builds a result with ok false and a default document, so a half-parsed document never travels
// along with a failure.
SavedGeneration Failed(std::string error) {
    SavedGeneration result;
    result.error = std::move(error);
    return result;
}

// Reads into a scratch record, so that a value that does not convert fails here and never leaves
// the runtime's record half read. The scratch record's own random draws are put back.
std::string CheckConverts(const base::Json& document) {
    // The state is taken before the scratch record is constructed and put back after the catch, so
    // a conversion that throws a standard exception restores it too. An empty return value means
    // the document converts.
    base::RandomState saved = base::Random::Shared().State();
    std::string error;
    try {
        QUserData scratch;
        scratch.FromJson(document);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    base::Random::Shared().SetState(saved);
    return error;
}

// The mark must be the string "1"; a number 1, or a missing key, does not count.
bool HasBeginMark(const base::Json& document) {
    const base::Json* mark = base::FindKey(document, "_completeBegin");
    return mark && mark->is_string() && mark->get_ref<const std::string&>() == "1";
}

// Whether a text's first character past white space opens a JSON object.
bool OpensAsDocument(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

// Tries the text as SaveFileText returns it, then that text scrambled once more, and puts
// whichever parses through the completeness, mark and conversion checks. Empty text is a success
// with empty set, not a failure. logOlder turns on the log line for the second attempt; callers
// that merely test bytes pass false.
SavedGeneration ReadBytes(std::string_view bytes, bool logOlder) {
    auto text = playerdata::SaveFileText(bytes);
    if (!text) return Failed("the save file is not valid UTF-8");
    if (text->empty()) {
        SavedGeneration empty;
        empty.ok = true;
        empty.empty = true;
        return empty;
    }
    SavedGeneration result;
    std::string error;
    if (!playerdata::ParseDocument(*text, result.document, &error) ||
        !QUserData::IsCompleteJson(&result.document)) {
        // An empty error here means the text did parse and the completeness check turned it down,
        // so the reason has to be filled in by hand.
        if (error.empty()) error = "user data is uncompleted";
        if (logOlder) base::Log::Error("Maybe got an older data?" + error);
        // Scrambling again gives back the file's own text: plain JSON in a file from before the
        // scrambler.
        auto plain = playerdata::ScrambleUtf8(*text);
        std::string plainError;
        if (!plain || !playerdata::ParseDocument(*plain, result.document, &plainError)) {
            // Only a file that opens as a document was written plain; for any other the first
            // reading's reason is the one that tells what is wrong (a cut file, deep nesting).
            return Failed(plain && OpensAsDocument(*plain) ? plainError : error);
        }
        // The second reading has to meet the completeness rule by itself, because the first
        // reading's check was made on another document.
        if (!QUserData::IsCompleteJson(&result.document)) return Failed("user data is uncompleted");
    }
    // Every record the game writes opens with its mark; a document without it ("{}", a foreign
    // object) is no saved progress, whatever the completeness rule lets through.
    if (!HasBeginMark(result.document))
        return Failed("the file holds no saved record: _completeBegin is missing");
    // The conversion comes last because it needs a parsed document with its mark; a failure is
    // reported here, before any live record is touched.
    std::string conversion = CheckConverts(result.document);
    if (!conversion.empty()) return Failed(conversion);
    result.ok = true;
    return result;
}

// Adds the digest check to ReadBytes. The seal is examined even when the text failed to parse, and
// a parse error is kept in preference to the "changed" message because it says more about the
// damage.
SavedGeneration ReadGeneration(const fs::path& file) {
    std::string error;
    auto bytes = playerdata::ReadSaveFile(file, &error);
    if (!bytes) return Failed(error);
    SavedGeneration result = ReadBytes(*bytes, true);
    if (playerdata::SealOf(file, *bytes) == playerdata::SealState::Changed) {
        result.changed = true;
        if (result.error.empty())
            result.error = "the bytes of " + file.filename().string() + " changed after it was saved";
    }
    return result;
}

// Whether a generation can stand as the previous one: it loads and holds a record.
bool ReadsBack(std::string_view bytes) {
    // The empty test matters: ReadBytes reports an empty file as ok, but keeping one as the
    // previous generation would leave nothing to fall back on.
    SavedGeneration generation = ReadBytes(bytes, false);
    return generation.ok && !generation.empty;
}

// The generation to load: a whole current file, else a whole previous one, else a changed file
// that still reads (better a record with a damaged value than none), else the current file's
// failure.
SavedGeneration ChooseGeneration(const fs::path& file) {
    // Example: a current file cut short gives ok false, and a whole ".bak" is returned with a
    // warning. If the ".bak" reads but its digest is off, it is still returned, with an error. If
    // neither reads, the current file's result comes back, so its reason is the one reported.
    SavedGeneration current = ReadGeneration(file);
    // The one case that skips the backup entirely: the file reads, has content and its digest is
    // not off.
    if (current.ok && !current.empty && !current.changed) return current;
    std::error_code missing;
    fs::path backup = playerdata::PreviousGeneration(file);
    // With no backup the current result is returned whatever it is: changed but readable, empty,
    // or failed. The caller tells these apart by ok and empty.
    if (!fs::exists(backup, missing)) {
        if (current.changed && current.ok)
            base::Log::Error("Load local userdata from a changed file, no whole save is left: " +
                             current.error);
        return current;
    }
    SavedGeneration previous = ReadGeneration(backup);
    // An empty current file has ok set and no error text, so its reason is spelled out here;
    // otherwise the log would end in a blank.
    std::string why =
        current.ok ? (current.changed ? current.error : "the current file is empty") : current.error;
    if (previous.ok && !previous.empty && !previous.changed) {
        base::Log::Warning("Load local userdata from the previous save: " + why);
        return previous;
    }
    // A readable current file goes before a changed previous one, since both are doubtful at this
    // point and the current one is the later save.
    if (current.ok && !current.empty) {
        base::Log::Error("Load local userdata from a changed file, no whole save is left: " + current.error);
        return current;
    }
    if (previous.ok && !previous.empty) {
        base::Log::Error("Load local userdata from the previous save, changed too: " + previous.error + "; " +
                         why);
        return previous;
    }
    return current;
}

// What a failed load leaves for the player: a record with a user id starts again blank, one
// without stays as it was.
void ApplyLoadFailure(QUserData& record, const std::string& message) {
    // The reset has its own try because LoadFromLocal calls this from inside its catch blocks,
    // where a further exception would escape to the caller. The original message is logged in
    // either case.
    try {
        if (!record.GetUserId().empty()) {
            QUserData blank;
            record.Load(blank.ToJson());
        }
    } catch (const std::exception& error) {
        base::Log::Error(std::string("Load local userdata reset failed: ") + error.what());
    }
    base::Log::Error("Load local userdata error: " + message);
}

}  // namespace

// A path prefix and not a complete file: the device id is appended straight to it, with no
// separator.
std::string QUserDataLogic::localFilePath() { return base::Preferences::DataFolder().string() + "/userData"; }

// For the id "ab-12" the file name is "userDataab-12". An id that is not a plain name gives an
// empty path, which callers must test for before they read or write.
fs::path QUserDataLogic::LocalFileFor(const std::string& deviceId) {
    if (!IsPlainName(deviceId)) return {};
    return fs::path(localFilePath() + deviceId);
}

// Finds the device id by the file names in the data folder. The answer is empty when there is no
// save and also when several ids are found, since nothing here could choose between them.
std::string QUserDataLogic::OnlySavedDeviceId() {
    fs::path file(localFilePath());
    const std::string prefix = file.filename().string();
    // A set, because one device usually has two files: "userDataabc" and "userDataabc.bak" both
    // give "abc" and must count once.
    std::set<std::string> ids;
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        // The length test drops a file named exactly like the prefix, which would carry no id.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string id = name.substr(prefix.size());
        // A device whose current file is gone still has its previous generation.
        if (id.size() > 4 && id.compare(id.size() - 4, 4, ".bak") == 0) id.resize(id.size() - 4);
        std::error_code ignored;
        // Other leftovers that share the prefix, such as a name with a different suffix, still
        // hold a dot and fall out here, as do folders.
        if (IsPlainName(id) && it->is_regular_file(ignored)) ids.insert(id);
    }
    return ids.size() == 1 ? *ids.begin() : std::string();
}

// Looks the record up afresh on each call and gives null while there is no runtime. Callers check
// for null, and the record may be a different object from one call to the next.
QUserData* QUserDataLogic::userData() const {
    auto* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// Saving and loading.

std::optional<std::string> QUserDataLogic::WriteToLocal(QUserData& record) {
    // Without a usable device id nothing is written and the result is nullopt; SaveToLocal then
    // leaves its dirty flag as it was. Encoding trouble is thrown instead.
    fs::path file = LocalFileFor(QUserData::GetClientId());
    if (file.empty()) return std::nullopt;
    // The time stamp has to be set before ToJson runs, or the file would carry the stamp of the
    // save before.
    record.SetRecentLocalStableTime(static_cast<int>(playerdata::Environment().localStableTime()));
    auto bytes = playerdata::SaveFileBytes(playerdata::DumpDocument(record.ToJson(), true));
    if (!bytes) throw playerdata::SaveDataError("the record's text is not valid UTF-8");
    // ReadsBack is handed over as the test of whether a generation's bytes are fit to be kept as
    // the previous one.
    playerdata::WriteSaveFile(file, *bytes, ReadsBack);
    // The byte order mark at the front belongs to the file, so the caller gets the same text
    // without it.
    return bytes->substr(playerdata::kUtf8Bom.size());
}

// Writes the record and keeps count of quick saves. Returns the written text, or nullopt when
// there is no record or no usable file name; exceptions from the write pass through to the caller.
std::optional<std::string> QUserDataLogic::SaveToLocal() {
    QUserData* record = userData();
    if (!record) return std::nullopt;
    auto written = WriteToLocal(*record);
    if (!written) return std::nullopt;
    // Cleared after the write has returned, so a write that throws leaves the flag set and
    // SaveInFrame tries again.
    _isLocalUserDataDirty = false;

    double now = FrameClock();
    // Saves at 10.0, 11.5 and 13.0 seconds add two to the count; the next at 16.0 is exactly 3.0
    // later, is not below the limit and sets the count back to 0.
    if (now - _lastSaveTime < kQuickSaveSeconds)
        ++_saveTimesHighFrequency;
    else
        _saveTimesHighFrequency = 0;
    _lastSaveTime = now;
    if (_saveTimesHighFrequency > kQuickSaveReport)
        base::Log::Error("------------- Error --- High Frequency Local Save");
    return written;
}

// Fills the given record from the device file and reports failures through the log, not to the
// caller. On a first start or an empty file the record is left untouched. A failed load goes to
// ApplyLoadFailure, which may blank the record.
void QUserDataLogic::LoadFromLocal(QUserData& record) {
    try {
        std::string deviceId = QUserData::GetClientId();
        fs::path file = LocalFileFor(deviceId);
        if (file.empty()) {
            ApplyLoadFailure(record, deviceId.empty() ? "no device id" : "the device id is not a plain name");
            return;
        }
        playerdata::RemoveLeftoverTemporaries(file);
        // A first start has nothing to load: that is no failure.
        std::error_code probe;
        // Both names are probed, since a device that lost its current file can still have its
        // previous generation, and that case must go on to ChooseGeneration.
        if (!fs::exists(file, probe) && !fs::exists(playerdata::PreviousGeneration(file), probe)) {
            base::Log::Info("no local save yet: " + file.string());
            return;
        }
        // A damaged or empty current file: the previous generation, when it still loads, keeps the
        // progress that a player without a cloud copy would otherwise lose.
        SavedGeneration current = ChooseGeneration(file);
        if (!current.ok) {
            ApplyLoadFailure(record, current.error);
            return;
        }
        // The document was already converted once on a scratch record, so a bad value has been
        // caught before this call changes the live one.
        if (!current.empty) record.Load(current.document);
        base::Log::Info("Load local userdata success");
    } catch (const std::exception& error) {
        ApplyLoadFailure(record, error.what());
    } catch (...) {
        ApplyLoadFailure(record, "unknown failure");
    }
}

// Checks bytes that have no file behind them, so no digest is compared. Both outputs are
// overwritten whatever the result: a failure leaves a default document, and empty bytes return
// true with a default document too.
bool QUserDataLogic::ReadSaveBytes(std::string_view bytes, base::Json& document, std::string& error) {
    SavedGeneration generation = ReadBytes(bytes, false);
    document = std::move(generation.document);
    error = generation.error;
    return generation.ok;
}

// Registration.

void QUserDataLogic::registerEvents() {
    auto& events = GetEventComp();
    engine::Ref<QUserDataLogic> self(this);
    // The getters look the record up when they are asked, not when they are defined, so the
    // properties follow a record that is replaced later. Without a record they answer with an
    // empty string or 0.
    auto record = [self]() -> QUserData* { return self ? self->userData() : nullptr; };

    events.DefineProperty<UserDataProps::Id>(
        [record] { return UserDataProps::Id::Create(record() ? record()->GetUserId() : ""); });
    events.DefineProperty<UserDataProps::Name>(
        [record] { return UserDataProps::Name::Create(record() ? record()->GetUserName() : ""); });
    events.DefineProperty<UserDataProps::AvatarUrl>(
        [record] { return UserDataProps::AvatarUrl::Create(record() ? record()->GetAvatarUrl() : ""); });
    events.DefineProperty<UserDataProps::AvatarId>(
        [record] { return UserDataProps::AvatarId::Create(record() ? record()->GetAvatarId() : 0); });
    events.DefineProperty<UserDataProps::AvatarFrameId>([record] {
        return UserDataProps::AvatarFrameId::Create(record() ? record()->GetAvatarFrameId() : 0);
    });
    events.DefineProperty<UserDataProps::Coin>(
        [record] { return UserDataProps::Coin::Create(record() ? record()->GetCoins() : 0); });
    events.DefineProperty<UserDataProps::Gem>(
        [record] { return UserDataProps::Gem::Create(record() ? record()->GetGems() : 0); });
    events.DefineProperty<UserDataProps::Level>(
        [record] { return UserDataProps::Level::Create(record() ? record()->GetLevel() : 0); });
    events.DefineProperty<UserDataProps::Energy>(
        [record] { return UserDataProps::Energy::Create(record() ? record()->energyData().curValue() : 0); });
    events.DefineProperty<UserDataProps::EnergyMaxValue>([record] {
        return UserDataProps::EnergyMaxValue::Create(record() ? record()->energyData().maxValue() : 0);
    });
    events.DefineProperty<TimeProps::TimeState>(
        [] { return TimeProps::TimeState::Create(QNewTimeUtils::isTimeValid(), QNewTimeUtils::timeSlot()); });

    // If the record does not exist yet, Update makes the connection on the first frame that finds
    // one.
    if (QUserData* current = userData()) ConnectRecord(*current);

    events.Listen<GameEvents::LoginFinished>([self](auto*) {
        if (self) self->_isLoginFinished = true;
    });
    events.Listen<GameEvents::GameStart>([self](auto*) {
        if (!self) return;
        self->_isGameStart = true;
        auto* runtime = QGameRuntime::Existing();
        // Consent given during this run is copied into the record at game start, because the
        // record is what gets saved.
        if (runtime && runtime->isGDPRAgreeThisTime() && self->userData())
            self->userData()->SetIsAgreeGDPR(true);
    });
    events.Listen<GameEvents::UserLoadRemote>([self](GameEvents::UserLoadRemote* event) {
        if (self && event) self->ApplyMergeResult(event->userChoice, event->isConflict);
    });
    // An exception from the write is not caught here; SaveInFrame calls SaveToLocal directly and
    // has its own catch, and OnQuit wraps its Send in one.
    events.Listen<GameEvents::SaveLocalUserData>([self](auto*) {
        if (self) self->SaveToLocal();
    });
    events.Listen<GameEvents::LoadLocalUserData>([self](auto*) {
        if (QUserData* current = self ? self->userData() : nullptr) LoadFromLocal(*current);
    });
    events.Listen<GameEvents::FinishM3Level>([self](GameEvents::FinishM3Level* event) {
        if (self && event) self->OnFinishLevel(event->level);
    });
    events.Listen<GameEvents::ChangeUserLevel>([self](GameEvents::ChangeUserLevel* event) {
        if (self && event) self->OnChangeLevel(event->delta);
    });
    events.Listen<SocialProps::UserInfo<QSocial::QSocialFB>>(
        [self](SocialProps::UserInfo<QSocial::QSocialFB>* event) {
            QUserData* record = self ? self->userData() : nullptr;
            if (!record || !event) return;
            record->SetFacebookId(event->info.id());
            record->SetFacebookName(event->info.name());
            record->SetAvatarUrl(event->info.picture());
        });
    events.Listen<SocialProps::UserInfo<QSocial::QSocialApple>>(
        [self](SocialProps::UserInfo<QSocial::QSocialApple>* event) {
            QUserData* record = self ? self->userData() : nullptr;
            if (!record || !event) return;
            base::Log::Info(fmt::format("[UserData] got apple id: {}", event->info.id()));
            record->SetAppleId(event->info.id());
            record->SetAppleName(event->info.name());
        });
    // Announces that a value should be read again and changes nothing itself. Item types other
    // than coin, gem and energy are passed over.
    events.Listen<GameEvents::UserResNotify>([self](GameEvents::UserResNotify* event) {
        if (!self || !event) return;
        auto& bus = self->GetEventComp();
        if (event->type == ItemType::COIN)
            bus.NotifyProperty<UserDataProps::Coin>();
        else if (event->type == ItemType::GEM)
            bus.NotifyProperty<UserDataProps::Gem>();
        else if (event->type == ItemType::ENERGY)
            bus.NotifyProperty<UserDataProps::Energy>();
    });
    events.Listen<GameEvents::NetworkTimeAvailable>([self](auto*) {
        if (!self) return;
        base::Log::Error("NotifyProperty TimeState");
        self->GetEventComp().NotifyProperty<TimeProps::TimeState>();
    });
    events.Listen<GameEvents::UserAddItem>([self](GameEvents::UserAddItem* event) {
        if (self && event)
            self->OnUserAddItem(event->itemType, event->itemId, event->count, event->slot, event->sync,
                                event->dropItem.get());
    });
    events.Listen<GameEvents::UserAddItemsWithAnim>([self](GameEvents::UserAddItemsWithAnim* event) {
        if (self && event)
            self->OnUserAddItemsWithAnim(event->items, event->startPositions, event->slot, event->onFinish);
    });
    events.Listen<GameEvents::UserCheckAndCostItem>([self](GameEvents::UserCheckAndCostItem* event) {
        if (self && event)
            self->OnUserCheckAndCostItem(event->itemType, event->itemId, event->count, event->callback,
                                         event->slot, event->typeParam);
    });
    events.Listen<GameEvents::FillEnergy>([self](auto*) {
        if (self) self->OnFillEnergy();
    });
    // Must come after the TimeState property is defined above; it publishes the time state once at
    // start, and NetworkTimeAvailable repeats it later.
    events.NotifyProperty<TimeProps::TimeState>();
    events.Listen<GameEvents::PopDialogsFinish>([self](GameEvents::PopDialogsFinish* event) {
        if (self && event && event->condition == PopCondition::game_start) self->OnPopDialogsFinish();
    });
    // For a returnReward request the trigger is called in both outcomes, with an empty dialog when
    // there is no reward to show, so the asker gets an answer either way. Requests of other types
    // are left alone.
    events.Listen<GameEvents::TryPopDialog>([self](GameEvents::TryPopDialog* event) {
        if (!self || !event || event->eventType != PopEvent::returnReward) return;
        auto trigger = event->trigger;
        engine::Ref<QGameDialogBase> dialog;
        if (self->TryReturnReward()) dialog = self->PushReturnRewardDialog();
        if (trigger) trigger(dialog);
    });

    // Acts on the way into the pause and ignores the resume. The handle is kept so that OnDestroy
    // can remove the callback, as with the quit callback below.
    _pauseCallback = engine::Application::OnPause([self](bool paused) {
        if (paused && self) self->RecordQuitTime();
    });
    _quitCallback = engine::Application::OnQuit([self] {
        if (self) self->OnQuit();
    });
}

void QUserDataLogic::ConnectRecord(QUserData& record) {
    // Dropping the old connections first keeps a replaced record from still sending notifications,
    // and keeps a second call for the same record from doubling them.
    _recordConnections.clear();
    _connectedRecord = &record;
    engine::Ref<QUserDataLogic> self(this);
    // Wraps a small function that names one property into a slot that first checks that this
    // component is still there, so the connections below need not repeat the check.
    auto notify = [self](auto property) {
        return [self, property] {
            if (self) property(self->GetEventComp());
        };
    };
    _recordConnections.push_back(record.NameChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::Name>(); })));
    _recordConnections.push_back(record.AvatarUrlChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::AvatarUrl>(); })));
    _recordConnections.push_back(record.AvatarIdChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::AvatarId>(); })));
    _recordConnections.push_back(record.AvatarFrameIdChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::AvatarFrameId>(); })));
    _recordConnections.push_back(record.LevelChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::Level>(); })));
    _recordConnections.push_back(record.EnergyMaxChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::EnergyMaxValue>(); })));
    _recordConnections.push_back(record.CoinChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::Coin>(); })));
    _recordConnections.push_back(record.GemChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::Gem>(); })));
    _recordConnections.push_back(record.EnergyChangedEvent.Connect(
        notify([](QGameEventComponent& c) { c.NotifyProperty<UserDataProps::Energy>(); })));
    _recordConnections.push_back(
        record.m3UserData().BoosterChangeEvent.Connect([self](std::string boosterId, int delta) {
            if (self)
                self->GetEventComp().Send(GameEvents::BoosterChange::Create(std::move(boosterId), delta));
        }));
    // The order counts: properties are announced first, then PostUserDataLoaded runs, and
    // UserDataLoaded goes out last, so its listeners come after both steps.
    _recordConnections.push_back(record.LoadedEvent.Connect([self] {
        if (!self) return;
        QUserData* current = self->userData();
        if (!current) return;
        self->NotifyAll();
        PostUserDataLoaded(*current);
        self->GetEventComp().Send(GameEvents::UserDataLoaded::Create());
    }));
    _recordConnections.push_back(record.DataChangedEvent.Connect([self] {
        if (self) self->OnDataChanged();
    }));
}

void QUserDataLogic::NotifyAll() {
    auto& events = GetEventComp();
    events.NotifyProperty<UserDataProps::Id>();
    events.NotifyProperty<UserDataProps::Name>();
    events.NotifyProperty<UserDataProps::AvatarUrl>();
    events.NotifyProperty<UserDataProps::Coin>();
    events.NotifyProperty<UserDataProps::Gem>();
    events.NotifyProperty<UserDataProps::Energy>();
    events.NotifyProperty<UserDataProps::EnergyMaxValue>();
    events.NotifyProperty<UserDataProps::Level>();
}

void QUserDataLogic::OnDataChanged() {
    QUserData* record = userData();
    // Setting fields during a load is not a player's change; without this test a load would raise
    // the record version and mark the data it just read for saving and upload.
    if (!record || record->IsInLoading()) return;
    record->IncreaseRecordVersion();
    // Two flags because the two copies finish at different times: SaveToLocal clears this one,
    // UploadInFrame the next.
    _isLocalUserDataDirty = true;
    _isUserDataDirty = true;
    if (_saveTimesHighFrequency > 9) base::Log::Error("-----Trigger High Frequency Local Save-----");
}

void QUserDataLogic::Start() { HandleEnergy(); }

void QUserDataLogic::OnDestroy() {
    engine::Application::RemoveCallback(_pauseCallback);
    engine::Application::RemoveCallback(_quitCallback);
    // The slots hold a reference to this component, so they are released before the base class
    // tears down.
    _recordConnections.clear();
    QLogicBase::OnDestroy();
}

// The frame step.

void QUserDataLogic::Update() {
    // Compares addresses to notice that the runtime has a new record object, and reconnects before
    // the save and upload steps of the same frame.
    if (QUserData* current = userData(); current && current != _connectedRecord) ConnectRecord(*current);
    SaveInFrame();
    if (_itemChanged) {
        // Cleared before the event is sent, so a listener that changes an item again gets another
        // event next frame. Several changes within one frame share a single event.
        _itemChanged = false;
        GetEventComp().Send(GameEvents::ItemChanged::Create());
    }
    float deltaTime = engine::World::HasCurrent() ? engine::World::Current().GetTime().DeltaTime() : 0.0f;
    UploadInFrame(deltaTime);
}

void QUserDataLogic::SaveInFrame() {
    // Changes made before GameStart stay marked and are written in the first frame after it.
    if (!_isLocalUserDataDirty || !_isGameStart) return;
    // A failed write (disk full, folder gone) keeps the record dirty and is tried again next
    // frame; the rest of the frame step still runs. One line per run of failures.
    try {
        SaveToLocal();
        if (_saveFailing) base::Log::Info("Local userdata saves again");
        _saveFailing = false;
    } catch (const std::exception& error) {
        if (!_saveFailing) base::Log::Error(std::string("Save local userdata failed: ") + error.what());
        _saveFailing = true;
    }
}

void QUserDataLogic::UploadInFrame(float deltaTime) {
    if (!_isLoginFinished || _isSaving || !_isUserDataDirty) return;
    // Time is added up only while there is something to send, the login is finished and no upload
    // is running, so the delay counts waiting time and not time since the last upload.
    _saveToServerTimer += deltaTime;
    if (_saveToServerTimer < kUploadDelaySeconds) return;
    QUserData* record = userData();
    // The timer is not reset here: once the record has a user id, the upload goes out without
    // waiting through the delay again.
    if (!record || record->GetUserId().empty()) return;
    bool reachable = sdk::NativeService::IsInstalled() && sdk::NativeService::Get().IsInternetReachable();
    playerdata::CloudCopyHooks& cloud = playerdata::CloudCopyHooks::Current();
    bool signedIn = cloud.hasSignedInUser && cloud.hasSignedInUser();
    // The hooks may be unset, so each is tested before use. When sending is not possible the dirty
    // flag stays and the timer starts over, which spaces the attempts by the full delay instead of
    // one per frame.
    if (!reachable || !signedIn || !cloud.sendUserData) {
        _saveToServerTimer = 0.0f;
        return;
    }
    // Cleared before sending, so that a change made while the upload is under way sets it again
    // and leads to another upload. The flags are also set before the call because the hook might
    // answer before it returns; setting _isSaving afterwards would then block later uploads.
    _isUserDataDirty = false;
    _saveToServerTimer = 0.0f;
    _isSaving = true;
    ++_uploadCount;
    // Taken now because the player may spend coins before the answer comes; the debug value should
    // show what was sent.
    std::int64_t coins = record->GetCoins();
    engine::Ref<QUserDataLogic> self(this);
    cloud.sendUserData(*record, [self, coins](bool ok) {
        if (self) self->OnUploadAnswer(ok, coins);
    });
}

void QUserDataLogic::OnUploadAnswer(bool ok, std::int64_t coins) {
    // Cleared on success and failure alike, since UploadInFrame does nothing while it is set. The
    // server time and the debug value are updated on success alone.
    _isSaving = false;
    if (!ok) return;
    if (QUserData* record = userData())
        record->SetLastSaveServerTime(static_cast<int>(QNewTimeUtils::GetServerTime()));
    GetEventComp().Send(GameEvents::DebugSetValue::Create("userData saved", std::to_string(coins)));
}

void QUserDataLogic::OnQuit() {
    // Saves wait for the next frame, which never comes once the window closes: a change of the
    // last frame is written here, and the preferences with it.
    if (_isLocalUserDataDirty && userData()) {
        try {
            // Goes through the listener set up in registerEvents, which calls SaveToLocal. Unlike
            // SaveInFrame, this path does not wait for GameStart. A failed write is caught so that
            // the preferences below are still saved.
            GetEventComp().Send(GameEvents::SaveLocalUserData::Create());
        } catch (const std::exception& error) {
            base::Log::Error(std::string("Save local userdata at quit failed: ") + error.what());
        }
    }
    base::Preferences::Shared().Save();
}
