#pragma once

#include "game/core/base/Singleton.h"
#include "game/core/types/RecordMergeResult.h"
#include "game/core/types/SocialPlatformType.h"

#include "base/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QUserData;

// One cached account: the social id and backend user id last signed in on this device.
struct QAccountInfo {
    std::string socialId;
    std::string userId;
    std::string deviceId;
};

// Holds the cloud copy of the player record that a login downloaded and decides, by the two
// copies' version maps, which copy the device keeps. The player-data logic applies the decision;
// when both copies hold changes the other has not seen, the player chooses in the select dialog.
class QAccountManager : public Singleton<QAccountManager> {
public:
    // Preferences keys of the account cache.
    static constexpr const char* kCacheSocialIdKey = "cache_account_socialid";
    static constexpr const char* kCacheUserIdKey = "cache_account_userid";

    // The cloud object's bytes for a record: its compact document, scrambled, UTF-8.
    static std::string CloudBytes(QUserData& record);
    // The document text inside a cloud object's bytes; none when they are not valid UTF-8.
    static std::optional<std::string> CloudText(const std::string& bytes);

    // Makes the cloud copy from a downloaded document (null or none: the account has no copy yet).
    // False for a cut document or one whose values do not convert; the device record is untouched.
    bool ParseServerFile(const base::Json* jsonFile, const std::string& uid);
    // Decides which copy wins (forced: the player confirmed an account switch) and announces it.
    void DiffLocalRemoteData(SocialPlatformType platformType, bool forceServer);
    void DealMergeCheckResult(SocialPlatformType platformType, RecordMergeResult mergeResult);

    QAccountInfo LoadAccountInfo();
    void SaveAccountInfo(const std::string& socialId, const std::string& userId);

    const std::shared_ptr<QUserData>& userDataServer() const { return _userDataServer; }
    // A copy of the cloud copy's document.
    base::Json ServerJsonFile() const;

    RecordMergeResult lastTimeMergeResult = RecordMergeResult::None;
    bool IsDataChoosing = false;
    bool IsDataConfirming = false;
    bool IsDataUnstable() const { return IsDataChoosing || IsDataConfirming; }

protected:
    void Awake() override;

private:
    void OpenSelectDialog(std::shared_ptr<QUserData> local, std::shared_ptr<QUserData> server,
                          std::function<void(RecordMergeResult)> callback);

    std::shared_ptr<QUserData> _userDataServer;
    std::unique_ptr<base::Json> _serverJsonFile;
    QAccountInfo _accountInfo;
};
