#include "game/playerdata/QAccountManager.h"

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSelectDialog.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

POMVALE_COMPONENT(QAccountManager, "QAccountManager", QComponentBase)

std::string QAccountManager::CloudBytes(QUserData& record) {
    // The writer replaces what is not valid UTF-8, so its text always scrambles.
    return playerdata::ScrambleUtf8(playerdata::DumpDocument(record.ToJson(), false)).value_or(std::string());
}

std::optional<std::string> QAccountManager::CloudText(const std::string& bytes) { return playerdata::ScrambleUtf8(bytes); }

void QAccountManager::Awake() {
    Singleton<QAccountManager>::Awake();
    // A decision that found progress on both sides lets the player choose between the copies.
    engine::Ref<QAccountManager> self(this);
    GetEventComp().Listen<GameEvents::UserProfilesMergeConflict>([self](GameEvents::UserProfilesMergeConflict* event) {
        auto* manager = self.Get();
        if (!manager || !event) return;
        manager->OpenSelectDialog(event->localData, event->serverData, event->callback);
    });
}

bool QAccountManager::ParseServerFile(const base::Json* jsonFile, const std::string& uid) {
    auto copy = std::make_shared<QUserData>();
    if (!uid.empty()) copy->SetUserId(uid);
    _userDataServer = copy;
    try {
        if (jsonFile && !jsonFile->is_null()) {
            if (!QUserData::IsCompleteJson(jsonFile)) return false;
            copy->Load(*jsonFile);
            _serverJsonFile = std::make_unique<base::Json>(*jsonFile);
        } else {
            _serverJsonFile = std::make_unique<base::Json>(copy->ToJson());
        }
    } catch (const std::exception& error) {
        base::Log::Error(
            fmt::format("LoginProcedure >> Load remote data got error! will use local data: {0}", error.what()));
        return false;
    }
    return true;
}

void QAccountManager::DiffLocalRemoteData(SocialPlatformType platformType, bool forceServer) {
    auto* runtime = QGameRuntime::Existing();
    std::shared_ptr<QUserData> record = runtime ? runtime->UserData() : nullptr;
    if (!record || !_userDataServer || !_serverJsonFile) {
        base::Log::Error("LoginProcedure >> no record or no cloud copy to compare");
        return;
    }
    RecordMergeResult result = RecordMergeResult::UseServer;
    if (!forceServer && record->GetUserId() == _userDataServer->GetUserId())
        result = record->versionMap().GetMergeResult(_userDataServer->versionMap());
    lastTimeMergeResult = result;
    DealMergeCheckResult(platformType, result);
}

void QAccountManager::DealMergeCheckResult(SocialPlatformType platformType, RecordMergeResult mergeResult) {
    base::Log::Info(fmt::format("LoginProcedure >> User Record: {0}", base::EnumName(mergeResult)));
    if (mergeResult == RecordMergeResult::Conflict) {
        auto* runtime = QGameRuntime::Existing();
        std::shared_ptr<QUserData> record = runtime ? runtime->UserData() : nullptr;
        GetEventComp().Send(GameEvents::UserProfilesMergeConflict::Create(
            record, _userDataServer, [platformType](RecordMergeResult choice) {
                auto* bus = QEventManager::Instance();
                if (!bus) return;
                bus->Send(GameEvents::UserLoadRemote::Create(choice, true));
                bus->Send(GameEvents::UserProfileChosen::Create(platformType, choice));
            }));
        return;
    }
    GetEventComp().Send(GameEvents::UserLoadRemote::Create(mergeResult, false));
    GetEventComp().Send(GameEvents::UserProfileChosen::Create(platformType, mergeResult));
}

QAccountInfo QAccountManager::LoadAccountInfo() {
    auto& preferences = base::Preferences::Shared();
    _accountInfo.socialId = preferences.GetString(kCacheSocialIdKey);
    _accountInfo.userId = preferences.GetString(kCacheUserIdKey);
    _accountInfo.deviceId = QUserData::GetClientId();
    return _accountInfo;
}

void QAccountManager::SaveAccountInfo(const std::string& socialId, const std::string& userId) {
    _accountInfo.socialId = socialId;
    _accountInfo.userId = userId;
    _accountInfo.deviceId = QUserData::GetClientId();
    auto& preferences = base::Preferences::Shared();
    preferences.SetString(kCacheSocialIdKey, socialId);
    preferences.SetString(kCacheUserIdKey, userId);
    preferences.Save();
}

base::Json QAccountManager::ServerJsonFile() const { return _serverJsonFile ? *_serverJsonFile : base::Json(); }

void QAccountManager::OpenSelectDialog(std::shared_ptr<QUserData> local, std::shared_ptr<QUserData> server,
                                       std::function<void(RecordMergeResult)> callback) {
    // Without the chooser the login would wait for an answer forever; the device copy then wins,
    // as the decision itself would have it.
    QUserDataSelectDialog* dialog = nullptr;
    try {
        dialog = QUserDataSelectDialog::Show(local, server, callback);
    } catch (const std::exception& error) {
        base::Log::Error(std::string("LoginProcedure >> the record chooser could not be opened: ") + error.what());
    }
    if (!dialog && callback) callback(RecordMergeResult::UseLocal);
}
