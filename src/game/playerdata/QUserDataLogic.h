#pragma once

#include "base/Connection.h"
#include "base/Json.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/ItemData.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/RecordMergeResult.h"
#include "game/core/types/ResourceSlot.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

class LoopedCallback;
class QGameDialogBase;
class QUserData;

// Keeps the runtime's player record in step with the rest of the game: it saves the record to the
// device in the frame after a change and uploads it a minute after, republishes its values as
// observable values, post-processes every load, applies the merge decision of a login, keeps the
// level progress and the quit time, grants the return reward, and applies every grant and cost of
// a resource.
class QUserDataLogic : public QLogicBase {
public:
    // Seconds of frame time with a change pending before an upload starts.
    static constexpr float kUploadDelaySeconds = 60.0f;
    // The preferences key of the last quit time.
    static constexpr const char* kLastQuitKey = "Pomvale_Last_Quit";

    // The device file: the persistent data folder followed by "/userData" and, without a
    // separator, this device's id.
    static std::string localFilePath();
    // The file of a device id; empty when the id is not a plain name (letters, digits, '-'), so
    // that an id from the preferences never steers the path.
    static std::filesystem::path LocalFileFor(const std::string& deviceId);
    // The device id of the one save file in the data folder, or empty when there is none or more
    // than one: what a device whose preferences were lost takes as its id again.
    static std::string OnlySavedDeviceId();

    // Saving and loading the device copy.
    // The written file text without its byte-order mark, or none without a device id.
    std::optional<std::string> SaveToLocal();
    // The file write of a save without the logic's counters: the stable time stamp, the pretty
    // scrambled document, the atomic write. None without a device id; throws when the write fails.
    static std::optional<std::string> WriteToLocal(QUserData& record);
    // Reads the device file into record. Never throws: a failure is logged and ends in the
    // record as it was (no user id) or a blank record (with one), unless the previous save
    // generation still loads.
    static void LoadFromLocal(QUserData& record);
    // The checks of one generation's bytes as the load makes them, for tools that read a save file
    // the way the game does: the text, the document, its marks and every value's conversion. On
    // success document holds the record's document (null for an empty file); else error says why.
    static bool ReadSaveBytes(std::string_view bytes, base::Json& document, std::string& error);
    // After every load of the runtime's record.
    static void PostUserDataLoaded(QUserData& record);

    void NotifyAll();
    void RecordQuitTime();

    // Grants and costs.
    // Completes a grant given by item id or by kind and returns the item's type parameter.
    static std::string ResolveItemInfo(ItemType& type, int& itemId);
    void ApplyAddResource(ItemType type, int itemId, int count, const std::string& typeParam, const DropItem* dropItem,
                          ResourceSlot slot);
    void ShowItemShop(ItemType type, ResourceSlot slot);
    void HandleEnergy();

    // The runtime's current record; null before it exists.
    QUserData* userData() const;

    // State the cadence runs on.
    bool isLocalUserDataDirty() const { return _isLocalUserDataDirty; }
    bool isUserDataDirty() const { return _isUserDataDirty; }
    bool isGameStart() const { return _isGameStart; }
    bool isLoginFinished() const { return _isLoginFinished; }
    bool isSaving() const { return _isSaving; }
    float saveToServerTimer() const { return _saveToServerTimer; }
    int saveTimesHighFrequency() const { return _saveTimesHighFrequency; }
    int uploadCount() const { return _uploadCount; }

    void registerEvents() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ConnectRecord(QUserData& record);
    void OnDataChanged();
    void SaveInFrame();
    void UploadInFrame(float deltaTime);
    void OnUploadAnswer(bool ok, std::int64_t coins);
    void ApplyMergeResult(RecordMergeResult userChoice, bool isConflict);
    void OnFinishLevel(int level);
    void OnChangeLevel(int delta);
    void OnPopDialogsFinish();
    // True when the return-reward dialog is due now (and the record moved to its next day).
    bool TryReturnReward();
    // The return-reward dialog pushed from "otherui"; null when it cannot be shown.
    engine::Ref<QGameDialogBase> PushReturnRewardDialog();
    void OnQuit();
    void EnergyTick();

    // Grant handlers.
    void OnUserAddItem(ItemType itemType, int itemId, int count, ResourceSlot slot, bool sync, const DropItem* dropItem);
    void OnUserAddItemsWithAnim(const std::vector<ItemData>& items, const std::vector<glm::vec3>& startPositions,
                                ResourceSlot slot, std::function<void()> onFinish);
    void OnUserCheckAndCostItem(ItemType itemType, int itemId, int count, std::function<void(bool)> callback,
                                ResourceSlot slot, const std::string& typeParam);
    void OnFillEnergy();

    bool _isLocalUserDataDirty = false;
    bool _isUserDataDirty = false;
    bool _isGameStart = false;
    bool _isLoginFinished = false;
    bool _isSaving = false;
    float _saveToServerTimer = 0.0f;
    bool _gameStartPopLogicEnd = false;
    double _lastSaveTime = 0.0;
    int _saveTimesHighFrequency = 0;
    bool _itemChanged = false;
    bool _saveFailing = false;
    int _uploadCount = 0;

    QUserData* _connectedRecord = nullptr;
    std::vector<base::Connection> _recordConnections;
    int _quitRepeatGeneration = 0;
    engine::Ref<LoopedCallback> _quitRepeat;
    int _pauseCallback = 0;
    int _quitCallback = 0;
};
