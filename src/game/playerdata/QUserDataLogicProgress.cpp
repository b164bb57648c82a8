// The player-data logic's handling of loads and merges, level progress, the quit time and the
// return reward.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/timers/QTimerManager.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/records/QAdData.h"
#include "game/playerdata/records/QTournamentData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

// The tournament period whose reward every loaded record claims.
constexpr int kClaimedTournamentPeriod = 20220805;
// Three days of 86400 seconds away from the game.
constexpr std::int64_t kReturnAbsenceSeconds = 259200;
// One day and one second since the previous reward stage.
constexpr std::int64_t kReturnNextDaySeconds = 86401;

}  // namespace

// Brings a freshly loaded record in line with the current tables and this build. Most steps test
// first and write only where something differs, because a needless write would count as a change
// made on this device.
void QUserDataLogic::PostUserDataLoaded(QUserData& record) {
    QNewTimeUtils::CheckLocalStableTimeByStorage(record.GetRecentLocalStableTime());
    const auto& levels = QTableManager::Instance().GetLevel().entries();
    if (!levels.empty()) {
        // The level to play is the one after the last finished, capped at the last table row: with
        // 100 levels, 41 finished gives 42 and 100 finished stays at 100. This relies on the last
        // row holding the highest id.
        int target = std::min(levels.back()->Id(), record.GetFinishedLevel() + 1);
        if (target != record.GetLevel()) record.SetLevel(target);
    }
    // A full bar recovers nothing, yet its catch-up reports a change; counted as this device's own
    // change, it would make every restart beat (or conflict with) another device's newer copy.
    if (!record.energyData().isFullEnergy()) record.energyData().FixEnergy();
    if (record.GetUserName().empty()) record.SetUserName(playerdata::Environment().randomPlayerName(), false);
    // A record last saved by an older build is counted as changed once by this one; a record from
    // a newer build keeps its version.
    if (record.dataNowVersion() < QGameConfig::NativeVersion)
        record.SetDataNowVersion(QGameConfig::NativeVersion);
    if (record.abTestGroup() <= 1) record.adData().ClearWatchTimes("add_step");
    for (const auto& avatar : QTableManager::Instance().GetPlayerAvatar().entries()) {
        if (avatar->Fragment() <= 0) continue;
        auto& collection = record.collectionData();
        // Pieces left over for an avatar that is already collected are dropped.
        if (collection.IsAvatarCollected(avatar->Id()) && collection.GetAvatarFragmentCount(avatar->Id()) > 0)
            collection.RemoveAvatarPuzzle(avatar->Id());
    }
    if (record.tournamentData().eventUniqueId() == kClaimedTournamentPeriod)
        record.tournamentData().ClaimReward();
}

// Carries out the choice between the device's and the server's copy. Keeping the local one only
// saves it, plus a counter merge on a conflict; taking the server's replaces the record's content
// in place, so pointers to the record stay valid. Any other result changes nothing.
void QUserDataLogic::ApplyMergeResult(RecordMergeResult userChoice, bool isConflict) {
    QUserData* record = userData();
    auto* accounts = QAccountManager::Existing();
    if (!record) return;
    // A failed write is logged and swallowed, so the merge still runs to its end.
    auto saveNow = [this] {
        try {
            SaveToLocal();
        } catch (const std::exception& error) {
            base::Log::Error(std::string("Save local userdata failed: ") + error.what());
        }
    };
    if (userChoice == RecordMergeResult::UseLocal) {
        saveNow();
        if (isConflict && accounts && accounts->userDataServer()) {
            record->versionMap().ResolveConflict(accounts->userDataServer()->versionMap());
            // The merged counters belong in the device file too, not only in the next upload.
            _isLocalUserDataDirty = true;
            _isUserDataDirty = true;
        }
    } else if (userChoice == RecordMergeResult::UseServer) {
        if (!accounts) return;
        // Load replaces the counters, so the device's own are taken first.
        base::OrderedMap<std::string, int> deviceCounters = record->versionMap().records();
        record->Load(accounts->ServerJsonFile());
        if (isConflict) {
            record->versionMap().ResolveConflict(deviceCounters);
            // After a conflict the merged counters differ from the server's copy, so they have to
            // go up; without one the record was just read from that copy and no upload is asked
            // for.
            _isUserDataDirty = true;
        }
        // Listeners hear of the replaced values before the file is written.
        record->NotifyDataChange();
        saveNow();
    }
}

// Moves progress forward only. Replaying level 10 with 41 finished changes neither number, and
// finishing the last level keeps the current level there.
void QUserDataLogic::OnFinishLevel(int level) {
    QUserData* record = userData();
    const auto& levels = QTableManager::Instance().GetLevel().entries();
    if (!record || levels.empty()) return;
    if (record->GetFinishedLevel() < level) record->SetFinishedLevel(level);
    int next = std::min(level + 1, levels.back()->Id());
    if (record->GetLevel() < next) {
        // Cleared only when the current level really advances, so a replay leaves the mark as it
        // was.
        record->SetIsSendLevelRank(false);
        record->SetLevel(next);
    }
}

// Shifts the level by delta within the table's range and, unlike OnFinishLevel, can also move
// progress back. From level 5 with a lowest id of 1, a delta of -10 gives level 1 and 0 finished.
void QUserDataLogic::OnChangeLevel(int delta) {
    QUserData* record = userData();
    const auto& levels = QTableManager::Instance().GetLevel().entries();
    if (!record || levels.empty()) return;
    int low = levels.front()->Id();
    int high = low;
    // Scans for both ends, so the order of the rows does not matter here.
    for (const auto& row : levels) {
        low = std::min(low, row->Id());
        high = std::max(high, row->Id());
    }
    int level = record->GetLevel();
    int target = std::min(std::max(level + delta, low), high);
    record->ModifyLevel(target - level);
    // Read after the level moved. Keeping finished one below the level matters because
    // PostUserDataLoaded derives the level from it on the next load.
    record->SetFinishedLevel(record->GetLevel() - 1);
}

// Opens the gate for RecordQuitTime and starts its cadence: once after a second, then on a
// 60-second timer. Calling it again replaces the earlier cadence.
void QUserDataLogic::OnPopDialogsFinish() {
    _gameStartPopLogicEnd = true;
    if (auto* repeat = _quitRepeat.Get()) repeat->Stop();
    _quitRepeat = {};
    // Voids a delay still under way, which Stop cannot reach: if two calls come within a second,
    // the first delay holds 1, finds 2 and returns, so only one timer starts.
    int generation = ++_quitRepeatGeneration;
    engine::Ref<QUserDataLogic> self(this);
    BehaviourExt::Delay(this, 1.0f, [self, generation] {
        QUserDataLogic* logic = self.Get();
        if (!logic || logic->_quitRepeatGeneration != generation) return;
        logic->RecordQuitTime();
        LoopedCallback& repeat = QTimerManager::ScheduleTimedCallback(logic->SceneObject(), 60.0f, [self] {
            if (QUserDataLogic* again = self.Get()) again->RecordQuitTime();
            return false;
        });
        logic->_quitRepeat = engine::Ref<LoopedCallback>(&repeat);
    });
}

void QUserDataLogic::RecordQuitTime() {
    // Until the opening dialogs are done, the quit time of the previous session stays readable for
    // TryReturnReward.
    if (!_gameStartPopLogicEnd) return;
    QUserData* record = userData();
    if (!record) return;
    std::int64_t value = 0;
    if (QNewTimeUtils::isTimeValid()) {
        value = QNewTimeUtils::GetServerTime();
    } else {
        double frameClock =
            engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
        // Without a valid server time the old value is kept for the first 300 seconds. After that
        // 0 is written to both places, which TryReturnReward takes as no known quit time.
        if (frameClock <= 300.0) return;
    }
    base::Preferences::Shared().SetInt(kLastQuitKey, static_cast<int>(value));
    record->SetLastQuitGameTime(static_cast<int>(value));
}

// Works as a small state machine on the record's stage: 0 waits for a long absence, 1 and 2 wait
// for the next day. Without a valid server time nothing moves.
bool QUserDataLogic::TryReturnReward() {
    QUserData* record = userData();
    if (!record || !QNewTimeUtils::isTimeValid()) return false;
    std::int64_t now = QNewTimeUtils::GetServerTime();
    bool push = false;
    if (record->returnReward() <= 0) {
        std::int64_t last = base::Preferences::Shared().GetInt(kLastQuitKey, 0);
        // The record's own copy stands in when the preferences hold no quit time.
        if (last == 0) last = record->lastQuitGameTime();
        // An absence of exactly 259200 seconds already counts.
        if (last > 0 && now - last >= kReturnAbsenceSeconds) {
            record->SetReturnReward(1);
            record->SetClaimReturnRewardTime(static_cast<int>(now));
            push = true;
        }
    } else if (now - record->claimReturnRewardTime() >= kReturnNextDaySeconds) {
        record->SetReturnReward(record->returnReward() + 1);
        record->SetClaimReturnRewardTime(static_cast<int>(now));
        push = true;
        // Stage 1 becomes 2 and stays; stage 2 becomes 3 and falls back to 0, where the absence
        // test applies again.
        if (record->returnReward() > 2) record->SetReturnReward(0);
    }
    if (push) base::Log::Info("[userdata] return reward day " + std::to_string(record->returnReward()));
    return push;
}

engine::Ref<QGameDialogBase> QUserDataLogic::PushReturnRewardDialog() {
    // The dialog grants its gift as it starts; a template that cannot be loaded lets the queue go on.
    QUIManager* manager = QUIManager::Existing();
    // A missing dialog stack and a failed load both give an empty Ref, so the caller has one case
    // to test.
    if (!manager) return {};
    try {
        return engine::Ref<QGameDialogBase>(manager->PushDialog("otherui", "Main_Return_Reward_Dialog"));
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[userdata] the return reward dialog could not be shown: ") +
                         error.what());
        return {};
    }
}
