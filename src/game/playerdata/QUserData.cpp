/*
 * Holds a player's saved state in one object and reports its changes. The constructor builds the
 * sub-records, each given a pointer back to this record, and then fills in a new player's starting
 * values. A typical setter stores first, then raises its specific event, if it has one, and last
 * the general change event; sub-records reach the same events through the Notify methods. Saving
 * writes the fields into the kept document and returns a copy. Loading replaces that document,
 * reads the fields, checks their ranges and renews the completeness marks, with the loading flag
 * set throughout.
 */
#include "game/playerdata/QUserData.h"

#include "base/Log.h"
#include "base/Random.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/playerdata/records/QDailyBonusData.h"
#include "game/playerdata/records/QDailyTaskData.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/playerdata/records/QTournamentData.h"
#include "game/playerdata/records/QIntroData.h"
#include "game/playerdata/records/QStoryData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QAdData.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserDataSerializer.h"
#include "game/playerdata/QUserEndlessTreasureData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserOtherItemData.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/server/QJsonUser.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Resets the loading flag on every way out of a read, a failed one included: left set, it would
// make the player-data logic ignore every later change, and nothing would be saved for the rest
// of the run.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = false; }
    // A copy would clear the flag when it was destroyed, while the read it stands for was still
    // running.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// InitUserData comes last because it calls into the collection and energy records, which must
// exist by then. The sub-records receive this while the record is still being built, so at that
// point its fields do not yet hold a new player's values.
QUserData::QUserData()
    : _document(std::make_unique<base::Json>(base::Json::object())),
      _completeBegin("1"),
      _userId(""),
      _userName(""),
      _deviceId(""),
      _completeEnd("1") {
    _serializer = std::make_unique<QUserDataSerializer<QUserData>>();
    _dataCreateVersion = QGameConfig::NativeVersion;
    _dataNowVersion = QGameConfig::NativeVersion;

    _versionMap = std::make_unique<QUserVersionMap>(this);
    _m3UserData = std::make_unique<QM3UserData>(this);
    _dailyBonusData = std::make_unique<QDailyBonusData>(this);
    _energy = std::make_unique<EnergyData>(this);
    _otherItemData = std::make_unique<QUserOtherItemData>(this);
    _adData = std::make_unique<QAdData>(this);
    _introData = std::make_unique<QIntroData>(this);
    _storyData = std::make_unique<QStoryData>(this);
    _iapData = std::make_unique<QUserIapData>(this);
    _levelChestData = std::make_unique<QLevelChestData>(this);
    _collectionData = std::make_unique<QUserCollectionData>(this);
    _dailyTaskData = std::make_unique<QDailyTaskData>(this);
    _eventsData = std::make_unique<QEventsData>(this);
    _daviShopData = std::make_unique<QDaviShopData>(this);
    _miniGardenData = std::make_unique<QMiniGardenData>(this);
    _tournamentData = std::make_unique<QTournamentData>(this);
    _endlessTreasureData = std::make_unique<QUserEndlessTreasureData>(this);
    _superSaleData = std::make_unique<QSuperSaleData>(this);

    InitUserData();
}

QUserData::~QUserData() = default;

const std::vector<QUserDataField<QUserData>>& QUserData::SavedFields() {
    using R = QUserData;
    // The begin mark stands first and the end mark last, which is what lets IsCompleteJson
    // recognise a text that stopped in between; a new field belongs between them. A member missing
    // from this table is neither written nor read.
    static const std::vector<QUserDataField<R>> fields{
        {"_completeBegin", &R::_completeBegin},
        {"_userId", &R::_userId},
        {"_userName", &R::_userName},
        {"_changeNameTimes", &R::_changeNameTimes},
        {"_lastRefreshNormalTime", &R::_lastRefreshNormalTime},
        {"_lastRefreshLocalTime", &R::_lastRefreshLocalTime},
        {"_utcTimeWhenCreate", &R::_utcTimeWhenCreate},
        {"_recentLocalStableTime", &R::_recentLocalStableTime},
        {"_lastLoginServerTime", &R::_lastLoginServerTime},
        {"_lastSaveServerTime", &R::_lastSaveServerTime},
        {"_lastLoginSystemUpTime", &R::_lastLoginSystemUpTime},
        {"_lastQuitGameTime", &R::_lastQuitGameTime},
        {"_returnReward", &R::_returnReward},
        {"_claimReturnRewardTime", &R::_claimReturnRewardTime},
        {"_versionMap", &R::_versionMap},
        {"_coins", &R::_coins},
        {"_gems", &R::_gems},
        {"_level", &R::_level},
        {"_finishedLevel", &R::_finishedLevel},
        {"_isSendLevelRank", &R::_isSendLevelRank},
        {"_userAvatarUrl", &R::_userAvatarUrl},
        {"_userAvatarId", &R::_userAvatarId},
        {"_userAvatarFrameId", &R::_userAvatarFrameId},
        {"_removeAds", &R::_removeAds},
        {"_abTestGroup", &R::_abTestGroup},
        {"_backgroundId", &R::_backgroundId},
        {"_m3UserData", &R::_m3UserData},
        {"_dailyBonusData", &R::_dailyBonusData},
        {"_energy", &R::_energy},
        {"_otherItemData", &R::_otherItemData},
        {"_adData", &R::_adData},
        {"_introData", &R::_introData},
        {"_storyData", &R::_storyData},
        {"_iapData", &R::_iapData},
        {"_levelChestData", &R::_levelChestData},
        {"_collectionData", &R::_collectionData},
        {"_dailyTaskData", &R::_dailyTaskData},
        {"_eventsData", &R::_eventsData},
        {"_daviShopData", &R::_daviShopData},
        {"_miniGardenData", &R::_miniGardenData},
        {"_tournamentData", &R::_tournamentData},
        {"_endlessTreasureData", &R::_endlessTreasureData},
        {"_superSaleData", &R::_superSaleData},
        {"_dataCreateVersion", &R::_dataCreateVersion},
        {"_dataNowVersion", &R::_dataNowVersion},
        {"_facebookId", &R::_facebookId},
        {"_facebookName", &R::_facebookName},
        {"_appleId", &R::_appleId},
        {"_appleName", &R::_appleName},
        {"_hasBoundFb", &R::_hasBoundFb},
        {"_hasBoundApple", &R::_hasBoundApple},
        {"_isGotFacebookBoundReward", &R::_isGotFacebookBoundReward},
        {"_shownFeatureLevel", &R::_shownFeatureLevel},
        {"_popedFeature", &R::_popedFeature},
        {"_isAgreeGDPR", &R::_isAgreeGDPR},
        {"_deviceId", &R::_deviceId},
        {"_completeEnd", &R::_completeEnd},
    };
    return fields;
}

// What a new player starts with. Nothing listens to a record while it is being built, so the
// setters' events reach no one.
void QUserData::InitUserData() {
    const auto& tables = QTableManager::Instance();
    // Without the config row the gems stay at 0.
    if (auto config = tables.GetGameConfigByID("group01")) _gems = config->InitGem();
    // Passing false keeps the rename count at 0, and GetDisplayName relies on that to tell this
    // random name from one the player chose.
    SetUserName(playerdata::Environment().randomPlayerName(), false);
    _collectionData->InitData();
    _backgroundId = 1;

    // Avatars priced at 0 or less are the candidates. If there are none, the id stays 0 and no
    // draw is made.
    std::vector<int> freeAvatars;
    for (const auto& row : tables.GetPlayerAvatar().entries()) {
        if (row->Price() <= 0) freeAvatars.push_back(row->Id());
    }
    // Drawn from the engine's sequence itself: every record made (a cloud copy, a blank reset)
    // moves it on by one draw.
    if (!freeAvatars.empty())
        _userAvatarId = freeAvatars[static_cast<std::size_t>(
            base::Random::Shared().Range(0, static_cast<int>(freeAvatars.size())))];

    const auto& environment = playerdata::Environment();
    _lastRefreshNormalTime = environment.gameDayDateInt();
    _lastRefreshLocalTime = environment.localDateInt();
    // Divided before the cast: 1700000000000 ms becomes 1700000000 s, which fits an int, while the
    // millisecond count would not.
    _utcTimeWhenCreate = static_cast<int>(environment.utcNowMilliseconds() / 1000);
    _energy->IncreaseUnlimitedTimeStamp(1800, true);
    DrawAbTestGroup();

    // Decided at compile time. These are starting values only: a later load replaces them with
    // what the document holds.
    if constexpr (QGameConfig::apkMode == ApkMode::AndroidMod) {
        _coins = 50000;
        _removeAds = true;
    }
}

// An even split between groups 12 and 11, seeded from the clock's millisecond; the engine's
// sequence is put back afterwards, so that the draw disturbs nothing else.
void QUserData::DrawAbTestGroup() {
    base::Random& random = base::Random::Shared();
    base::RandomState saved = random.State();
    std::int64_t milliseconds = playerdata::Environment().utcNowMilliseconds() % 1000;
    // The remainder keeps the sign of the dividend, so a clock set before 1970 could give -250;
    // adding 1000 makes it 750 and keeps the seed within 0 to 999.
    if (milliseconds < 0) milliseconds += 1000;
    random.Seed(static_cast<std::uint32_t>(milliseconds));
    int draw = random.Range(0, 100);
    random.SetState(saved);
    // Draws 0 to 49 give group 12 and draws 50 to 99 give group 11. The same millisecond leads to
    // the same group.
    _abTestGroup = draw < 50 ? 12 : 11;
}

// Raises no event, so a new id does not by itself lead to a save; a caller that needs one reports
// the change with NotifyDataChange.
void QUserData::SetUserId(const std::string& userId) {
    if (_userId != userId) _userId = userId;
}

void QUserData::SetUserName(const std::string& name, bool manual) {
    // An unset name compares unequal to every string, so even an empty name is stored and reported
    // over an unset one.
    if (_userName == name) return;
    _userName = name;
    if (manual) {
        // The count and the tournament flag change before the events below, so handlers find the
        // rename complete.
        ++_changeNameTimes;
        _tournamentData->SetSendProfile(false);
    }
    NameChangedEvent.Emit();
    DataChangedEvent.Emit();
}

std::string QUserData::GetDisplayName() const {
    // The rename count decides here, not the name's content. With a count of 0, no Facebook name
    // and the Apple name "Ann", the result is "Ann"; after one manual rename it is the player
    // name.
    if (_changeNameTimes > 0) return GetUserName();
    if (!FacebookName().empty()) return FacebookName();
    if (AppleName().empty()) return GetUserName();
    return AppleName();
}

// Has no check for an equal value, unlike SetAvatarId: setting the same address again still raises
// both events.
void QUserData::SetAvatarUrl(const std::string& url) {
    _userAvatarUrl = url;
    AvatarUrlChangedEvent.Emit();
    DataChangedEvent.Emit();
}

void QUserData::SetAvatarId(int avatarId) {
    // Returning early for the same avatar also keeps the tournament profile from being marked
    // unsent.
    if (_userAvatarId == avatarId) return;
    _userAvatarId = avatarId;
    _tournamentData->SetSendProfile(false);
    AvatarIdChangedEvent.Emit();
    DataChangedEvent.Emit();
}

void QUserData::SetAvatarFrameId(int frameId) {
    _userAvatarFrameId = frameId;
    AvatarFrameIdChangedEvent.Emit();
    DataChangedEvent.Emit();
}

void QUserData::SetDeviceId(const std::string& deviceId) {
    _deviceId = deviceId;
    DataChangedEvent.Emit();
}

namespace {

// Returns whether the field changed, and the callers raise the change event only then. An empty
// value is ignored, so these setters cannot erase a stored id or name.
bool StoreSocialText(std::optional<std::string>& field, const std::string& value) {
    if (value.empty() || field == value) return false;
    field = value;
    return true;
}

}  // namespace

void QUserData::SetFacebookId(const std::string& value) {
    if (StoreSocialText(_facebookId, value)) DataChangedEvent.Emit();
}
void QUserData::SetFacebookName(const std::string& value) {
    if (StoreSocialText(_facebookName, value)) DataChangedEvent.Emit();
}
void QUserData::SetAppleId(const std::string& value) {
    if (StoreSocialText(_appleId, value)) DataChangedEvent.Emit();
}
void QUserData::SetAppleName(const std::string& value) {
    if (StoreSocialText(_appleName, value)) DataChangedEvent.Emit();
}

bool QUserData::HasBoundSocial(SocialPlatformType platform) const {
    if (platform == SocialPlatformType::Facebook) return _hasBoundFb;
    if (platform == SocialPlatformType::Apple) return _hasBoundApple;
    return false;
}

// Only ever sets a flag, ignores platforms other than these two and raises no event; a caller that
// wants the binding saved reports the change itself.
void QUserData::SetSocialBound(SocialPlatformType platform) {
    if (platform == SocialPlatformType::Facebook) _hasBoundFb = true;
    else if (platform == SocialPlatformType::Apple) _hasBoundApple = true;
}

// Assigns both ids directly, past the comparisons in SetUserId and SetFacebookId, and raises one
// event for the pair even when neither differs.
void QUserData::SetUserInfo(const QJson::User& user) {
    _userId = user.Uid;
    _facebookId = user.SocialID;
    DataChangedEvent.Emit();
}

std::string QUserData::GetClientId() { return playerdata::Environment().clientId(); }

void QUserData::ModifyCoins(std::int64_t delta) {
    // A shortfall is cut off without a sign to the caller: 30 coins and a delta of -50 leave 0, so
    // the price has to be checked against the balance beforehand. The explicit type is needed
    // because a plain 0 is an int and would not match the 64-bit sum.
    _coins = std::max<std::int64_t>(0, _coins + delta);
    CoinChangedEvent.Emit();
    DataChangedEvent.Emit();
}

// Stores the amount as given. The caller must keep it at 0 or above, because CheckRanges fails the
// read of a document with a negative count.
void QUserData::SetCoins(std::int64_t coins) {
    _coins = coins;
    CoinChangedEvent.Emit();
    DataChangedEvent.Emit();
}

void QUserData::ModifyGems(std::int64_t delta) {
    _gems = std::max<std::int64_t>(0, _gems + delta);
    GemChangedEvent.Emit();
    DataChangedEvent.Emit();
}

// The same rule as for SetCoins: no clamping here, and a negative amount is refused when the
// document is read back.
void QUserData::SetGems(std::int64_t gems) {
    _gems = gems;
    GemChangedEvent.Emit();
    DataChangedEvent.Emit();
}

// Takes the level without a lower limit, whereas ModifyLevel stops at 1; a level below 1 would
// make the saved document fail CheckRanges.
void QUserData::SetLevel(int level) {
    _level = level;
    LevelChangedEvent.Emit();
    DataChangedEvent.Emit();
}

void QUserData::ModifyLevel(int delta) {
    // Level 3 with a delta of -5 gives -2, which is raised to 1.
    _level = std::max(1, _level + delta);
    LevelChangedEvent.Emit();
    DataChangedEvent.Emit();
}

// Raises the general event alone, so listeners of LevelChangedEvent hear nothing of a finished
// level.
void QUserData::SetFinishedLevel(int level) {
    _finishedLevel = level;
    DataChangedEvent.Emit();
}

// Both values are stored before the single event, so a handler does not meet a new server time
// beside an old up time.
void QUserData::SyncLoginTime(int serverTime, int systemUpTime) {
    _lastLoginServerTime = serverTime;
    _lastLoginSystemUpTime = systemUpTime;
    DataChangedEvent.Emit();
}

// Generates the setters that need no event of their own. They do not compare first, so storing an
// equal value still counts as a change.
#define POMVALE_RECORD_SETTER(Name, field, Type) \
    void QUserData::Name(Type value) {            \
        field = value;                            \
        DataChangedEvent.Emit();                  \
    }

POMVALE_RECORD_SETTER(SetLastRefreshTime, _lastRefreshNormalTime, int)
POMVALE_RECORD_SETTER(SetLastRefreshLocalTime, _lastRefreshLocalTime, int)
POMVALE_RECORD_SETTER(SetLastQuitGameTime, _lastQuitGameTime, int)
POMVALE_RECORD_SETTER(SetReturnReward, _returnReward, int)
POMVALE_RECORD_SETTER(SetClaimReturnRewardTime, _claimReturnRewardTime, int)
POMVALE_RECORD_SETTER(SetIsSendLevelRank, _isSendLevelRank, bool)
POMVALE_RECORD_SETTER(SetRemoveAds, _removeAds, bool)
POMVALE_RECORD_SETTER(SetAbTestGroup, _abTestGroup, int)
POMVALE_RECORD_SETTER(SetBackgroundId, _backgroundId, int)
POMVALE_RECORD_SETTER(SetDataNowVersion, _dataNowVersion, int)
POMVALE_RECORD_SETTER(SetIsGotFacebookBoundReward, _isGotFacebookBoundReward, bool)
POMVALE_RECORD_SETTER(SetShownFeatureLevel, _shownFeatureLevel, int)
POMVALE_RECORD_SETTER(SetIsAgreeGDPR, _isAgreeGDPR, bool)

#undef POMVALE_RECORD_SETTER

bool QUserData::IsFeaturePoped(const std::string& featureId) const {
    return std::find(_popedFeature.begin(), _popedFeature.end(), featureId) != _popedFeature.end();
}

void QUserData::AddPopedFeature(const std::string& featureId) {
    // Logged for repeats too, with the list size before the addition joined straight to the id:
    // "shop" with 3 entries gives "AddPopedFeature shop3".
    base::Log::Info("AddPopedFeature " + featureId + std::to_string(_popedFeature.size()));
    // Keeps each id in the list once; a repeat raises no event.
    if (IsFeaturePoped(featureId)) return;
    _popedFeature.push_back(featureId);
    DataChangedEvent.Emit();
}

// Sub-records call this through their owner pointer after changing their own fields, since the
// signal belongs to the record.
void QUserData::NotifyDataChange() { DataChangedEvent.Emit(); }
// This and the next method raise only their energy events. An energy change that must also be
// saved needs NotifyDataChange as well.
void QUserData::NotifyEnergyDataChanged() { EnergyChangedEvent.Emit(); }
void QUserData::NotifyEnergyMaxValueChanged() { EnergyMaxChangedEvent.Emit(); }
void QUserData::IncreaseRecordVersion() { _versionMap->IncreaseVersion(); }
void QUserData::SetVersionMap(const QUserVersionMap& map) { _versionMap->Assign(map); }

base::Json QUserData::ToJson() {
    _serializer->ToJson(*this, *_document);
    return *_document;
}

namespace {

// Counts that the record keeps within bounds as it changes: a document holding one outside them
// was not written by the game, and reading it would hand a feature a value it has no meaning for.
// Fails the read with a SaveDataError naming the key.
void CheckRanges(const QUserData& record) {
    // The 64-bit parameters take the int counts and the currencies alike. Coins of -5 fail with
    // the text "_coins: -5 is below 0".
    auto atLeast = [](const char* key, std::int64_t value, std::int64_t least) {
        if (value < least)
            throw playerdata::SaveDataError(std::string(key) + ": " + std::to_string(value) + " is below " +
                                            std::to_string(least));
    };
    atLeast("_coins", record.GetCoins(), 0);
    atLeast("_gems", record.GetGems(), 0);
    atLeast("_level", record.GetLevel(), 1);
    atLeast("_finishedLevel", record.GetFinishedLevel(), 0);
    atLeast("_changeNameTimes", record.ChangeNameTimes(), 0);
}

}  // namespace

void QUserData::FromJson(const base::Json& json) {
    // Must stand before the first read, so that changes reported while fields are being filled in
    // are already recognised as part of a load.
    LoadingScope loading(_isInLoading);
    *_document = json;
    _serializer->FromJson(*this, json);
    // Checks the record, not the json, so a field the document lacks is judged by its current
    // value. A throw here leaves the values just read in place and skips the marks and versions
    // below.
    CheckRanges(*this);
    // The marks describe the text this record writes, not the one it read: a copy whose end mark
    // was anything but "1" would otherwise save a file that the next start refuses as cut.
    _completeBegin = "1";
    _completeEnd = "1";
    // A document from before the versions were kept.
    if (!json.contains("_dataCreateVersion")) _dataCreateVersion = 0;
    // The read leaves an absent field alone, and the constructor set this one to the running
    // build's version; without the 0, an old document would pass for one from this build.
    if (!json.contains("_dataNowVersion")) _dataNowVersion = 0;
}

void QUserData::Load(const base::Json& json) {
    FromJson(json);
    // Raised after FromJson has returned, so IsInLoading is already false and whatever a handler
    // changes counts as a real change. A failed read throws past this line and the event is not
    // raised.
    LoadedEvent.Emit();
}

bool QUserData::IsCompleteJson(const base::Json* json) {
    if (!json || !json->is_object()) return false;
    auto isOne = [json](const char* key) {
        auto found = json->find(key);
        // The type is tested before get_ref, which throws on a value that is not a string. A
        // number 1 therefore does not count as a mark.
        return found != json->end() && found->is_string() && found->get_ref<const std::string&>() == "1";
    };
    // Only a begin mark without its end mark gives false. Both marks give true, and so does a
    // document with neither.
    return !(isOne("_completeBegin") && !isOne("_completeEnd"));
}
