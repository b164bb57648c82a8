#pragma once

#include "base/Signal.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/SocialPlatformType.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EnergyData;
class QAdData;
class QDailyBonusData;
class QDailyTaskData;
class QDaviShopData;
class QEventsData;
class QIntroData;
class QLevelChestData;
class QM3UserData;
class QMiniGardenData;
class QStoryData;
class QSuperSaleData;
class QTournamentData;
class QUserCollectionData;
class QUserEndlessTreasureData;
class QUserIapData;
class QUserOtherItemData;
class QUserVersionMap;
namespace QJson {
class User;
}

// The player record: the one object that holds all progress, from identity and currencies to the
// state of every feature. Every feature reads it and changes it directly; every change raises
// DataChangedEvent, which the player-data logic turns into a version bump, a device save and a
// pending upload. The record writes itself as one JSON document, the content of the save file and
// of the cloud copy, whose keys keep the order of the saved fields below.
//
// Loading reads into the same record and the same sub-record objects, so screens that hold them
// stay valid across loads.
class QUserData final : public IJsonUserData {
public:
    using ItemType = ::ItemType;

    // A new player: random name and free avatar, init_gem gems, 1800 s of unlimited energy and an
    // A/B group. Advances the engine random source by the avatar draw only.
    QUserData();
    ~QUserData() override;
    QUserData(const QUserData&) = delete;
    QUserData& operator=(const QUserData&) = delete;

    // The record's change events. Raising one with no handler does nothing.
    base::Signal<> DataChangedEvent;
    base::Signal<> LoadedEvent;
    base::Signal<> NameChangedEvent;
    base::Signal<> AvatarUrlChangedEvent;
    base::Signal<> AvatarIdChangedEvent;
    base::Signal<> AvatarFrameIdChangedEvent;
    base::Signal<> CoinChangedEvent;
    base::Signal<> GemChangedEvent;
    base::Signal<> LevelChangedEvent;
    base::Signal<> EnergyChangedEvent;
    base::Signal<> EnergyMaxChangedEvent;

    // Identity and social accounts.
    std::string GetUserId() const { return _userId.value_or(""); }
    void SetUserId(const std::string& userId);
    std::string GetUserName() const { return _userName.value_or(""); }
    // Nothing when equal. A rename by the player is counted and makes the tournament resend the
    // whole entry.
    void SetUserName(const std::string& name, bool manual);
    int ChangeNameTimes() const { return _changeNameTimes; }
    // The name the player chose by hand, else the Facebook name, else the Apple name, else the
    // player name.
    std::string GetDisplayName() const;
    std::string GetAvatarUrl() const { return _userAvatarUrl.value_or(""); }
    void SetAvatarUrl(const std::string& url);
    int GetAvatarId() const { return _userAvatarId; }
    void SetAvatarId(int avatarId);
    int GetAvatarFrameId() const { return _userAvatarFrameId; }
    void SetAvatarFrameId(int frameId);
    std::string GetDeviceId() const { return _deviceId.value_or(""); }
    void SetDeviceId(const std::string& deviceId);
    std::string FacebookId() const { return _facebookId.value_or(""); }
    std::string FacebookName() const { return _facebookName.value_or(""); }
    std::string AppleId() const { return _appleId.value_or(""); }
    std::string AppleName() const { return _appleName.value_or(""); }
    // Store only a non-empty value that differs from the current one.
    void SetFacebookId(const std::string& value);
    void SetFacebookName(const std::string& value);
    void SetAppleId(const std::string& value);
    void SetAppleName(const std::string& value);
    bool HasBoundSocial(SocialPlatformType platform) const;
    void SetSocialBound(SocialPlatformType platform);
    // From a game-server user: its user id and social id.
    void SetUserInfo(const QJson::User& user);
    // This device's id: it names the device save file and keys this device's version counter.
    static std::string GetClientId();

    // Currencies and level.
    std::int64_t GetCoins() const { return _coins; }
    void ModifyCoins(std::int64_t delta);
    void SetCoins(std::int64_t coins);
    std::int64_t GetGems() const { return _gems; }
    void ModifyGems(std::int64_t delta);
    void SetGems(std::int64_t gems);
    int GetLevel() const { return _level; }
    void SetLevel(int level);
    // Never below level 1.
    void ModifyLevel(int delta);
    int GetFinishedLevel() const { return _finishedLevel; }
    void SetFinishedLevel(int level);

    // Times and counters.
    int lastRefreshTime() const { return _lastRefreshNormalTime; }
    void SetLastRefreshTime(int value);
    int lastRefreshLocalTime() const { return _lastRefreshLocalTime; }
    void SetLastRefreshLocalTime(int value);
    int utcTimeWhenCreate() const { return _utcTimeWhenCreate; }
    int GetRecentLocalStableTime() const { return _recentLocalStableTime; }
    void SetRecentLocalStableTime(int value) { _recentLocalStableTime = value; }
    int lastLoginServerTime() const { return _lastLoginServerTime; }
    int lastLoginSystemUpTime() const { return _lastLoginSystemUpTime; }
    void SyncLoginTime(int serverTime, int systemUpTime);
    int lastSaveServerTime() const { return _lastSaveServerTime; }
    void SetLastSaveServerTime(int value) { _lastSaveServerTime = value; }
    int lastQuitGameTime() const { return _lastQuitGameTime; }
    void SetLastQuitGameTime(int value);
    int returnReward() const { return _returnReward; }
    void SetReturnReward(int value);
    int claimReturnRewardTime() const { return _claimReturnRewardTime; }
    void SetClaimReturnRewardTime(int value);

    // Flags and choices.
    bool isSendLevelRank() const { return _isSendLevelRank; }
    void SetIsSendLevelRank(bool value);
    bool removeAds() const { return _removeAds; }
    void SetRemoveAds(bool value);
    int abTestGroup() const { return _abTestGroup; }
    void SetAbTestGroup(int value);
    int backgroundId() const { return _backgroundId; }
    void SetBackgroundId(int value);
    int dataCreateVersion() const { return _dataCreateVersion; }
    int dataNowVersion() const { return _dataNowVersion; }
    void SetDataNowVersion(int value);
    bool isGotFacebookBoundReward() const { return _isGotFacebookBoundReward; }
    void SetIsGotFacebookBoundReward(bool value);
    int shownFeatureLevel() const { return _shownFeatureLevel; }
    void SetShownFeatureLevel(int value);
    bool isAgreeGDPR() const { return _isAgreeGDPR; }
    void SetIsAgreeGDPR(bool value);
    bool IsFeaturePoped(const std::string& featureId) const;
    void AddPopedFeature(const std::string& featureId);
    const std::vector<std::string>& popedFeature() const { return _popedFeature; }

    // The sub-records; the same objects for the record's whole life.
    QUserVersionMap& versionMap() const { return *_versionMap; }
    // Silent, as a merge sets the counters it decided on.
    void SetVersionMap(const QUserVersionMap& map);
    QM3UserData& m3UserData() const { return *_m3UserData; }
    QDailyBonusData& dailyBonusData() const { return *_dailyBonusData; }
    EnergyData& energyData() const { return *_energy; }
    QUserOtherItemData& otherItemData() const { return *_otherItemData; }
    QAdData& adData() const { return *_adData; }
    QIntroData& introData() const { return *_introData; }
    QStoryData& storyData() const { return *_storyData; }
    QUserIapData& iapData() const { return *_iapData; }
    QLevelChestData& levelChestData() const { return *_levelChestData; }
    QUserCollectionData& collectionData() const { return *_collectionData; }
    QDailyTaskData& dailyTaskData() const { return *_dailyTaskData; }
    QEventsData& eventsData() const { return *_eventsData; }
    QDaviShopData& DaviShopData() const { return *_daviShopData; }
    QMiniGardenData& miniGardenData() const { return *_miniGardenData; }
    QTournamentData& tournamentData() const { return *_tournamentData; }
    QUserEndlessTreasureData& endlessTreasureData() const { return *_endlessTreasureData; }
    QSuperSaleData& superSaleData() const { return *_superSaleData; }

    // Change reports, also from the sub-records.
    void NotifyDataChange();
    void NotifyEnergyDataChanged();
    void NotifyEnergyMaxValueChanged();
    void IncreaseRecordVersion();
    // True only while FromJson runs: a load is no change.
    bool IsInLoading() const { return _isInLoading; }

    // Writes the record into the document of its last load and returns a copy of that document:
    // keys it does not know stay in front, in their loaded order.
    base::Json ToJson() override;
    // Reads the fields present in json over the current ones. A value that cannot become its field
    // throws playerdata::SaveDataError; the fields read before it keep their new values.
    void FromJson(const base::Json& json) override;
    // FromJson, then LoadedEvent.
    void Load(const base::Json& json);
    // False for no object, or for a begin mark "1" without an end mark "1": a writer that stopped
    // early. A document without the begin mark counts as complete.
    static bool IsCompleteJson(const base::Json* json);

    static const std::vector<QUserDataField<QUserData>>& SavedFields();

private:
    void InitUserData();
    void DrawAbTestGroup();

    std::unique_ptr<base::Json> _document;
    std::unique_ptr<QUserDataSerializer<QUserData>> _serializer;
    bool _isInLoading = false;

    std::optional<std::string> _completeBegin;
    std::optional<std::string> _userId;
    std::optional<std::string> _userName;
    int _changeNameTimes = 0;
    int _lastRefreshNormalTime = 0;
    int _lastRefreshLocalTime = 0;
    int _utcTimeWhenCreate = 0;
    int _recentLocalStableTime = 0;
    int _lastLoginServerTime = 0;
    int _lastSaveServerTime = 0;
    int _lastLoginSystemUpTime = 0;
    int _lastQuitGameTime = 0;
    int _returnReward = 0;
    int _claimReturnRewardTime = 0;
    std::unique_ptr<QUserVersionMap> _versionMap;
    std::int64_t _coins = 0;
    std::int64_t _gems = 0;
    int _level = 1;
    int _finishedLevel = 0;
    bool _isSendLevelRank = true;
    std::optional<std::string> _userAvatarUrl;
    int _userAvatarId = 0;
    int _userAvatarFrameId = 0;
    bool _removeAds = false;
    int _abTestGroup = 0;
    int _backgroundId = 0;
    std::unique_ptr<QM3UserData> _m3UserData;
    std::unique_ptr<QDailyBonusData> _dailyBonusData;
    std::unique_ptr<EnergyData> _energy;
    std::unique_ptr<QUserOtherItemData> _otherItemData;
    std::unique_ptr<QAdData> _adData;
    std::unique_ptr<QIntroData> _introData;
    std::unique_ptr<QStoryData> _storyData;
    std::unique_ptr<QUserIapData> _iapData;
    std::unique_ptr<QLevelChestData> _levelChestData;
    std::unique_ptr<QUserCollectionData> _collectionData;
    std::unique_ptr<QDailyTaskData> _dailyTaskData;
    std::unique_ptr<QEventsData> _eventsData;
    std::unique_ptr<QDaviShopData> _daviShopData;
    std::unique_ptr<QMiniGardenData> _miniGardenData;
    std::unique_ptr<QTournamentData> _tournamentData;
    std::unique_ptr<QUserEndlessTreasureData> _endlessTreasureData;
    std::unique_ptr<QSuperSaleData> _superSaleData;
    int _dataCreateVersion = 0;
    int _dataNowVersion = 0;
    std::optional<std::string> _facebookId;
    std::optional<std::string> _facebookName;
    std::optional<std::string> _appleId;
    std::optional<std::string> _appleName;
    bool _hasBoundFb = false;
    bool _hasBoundApple = false;
    bool _isGotFacebookBoundReward = false;
    int _shownFeatureLevel = 0;
    std::vector<std::string> _popedFeature;
    bool _isAgreeGDPR = false;
    std::optional<std::string> _deviceId;
    std::optional<std::string> _completeEnd;
};
