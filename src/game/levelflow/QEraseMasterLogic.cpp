/*
 * Runs a MASTER play through game events: a prepare event opens the start dialog, a play event
 * goes to PlayGame, and a finish event is passed to GameSuccess or GameFail. A win is kept in
 * _completeRuntime and _gems from the payout until CompleteAnswer takes it, so its ad and exit are
 * sent once. A loss stores nothing in members; its delayed step carries the runtime in its own
 * capture. The player record and the config row are looked up anew for each use.
 */
#include "game/levelflow/QEraseMasterLogic.h"

#include <cmath>

#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/MiniGardenEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TournamentEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/dialogs/QGameCompleteDialog.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace QMatch3 {

namespace {

// Null when there is no player, so both callers test the pointer and carry on without the record.
QM3UserData* M3() {
    QUserData* player = gamerules::Player();
    return player ? &player->m3UserData() : nullptr;
}

// Takes a pointer to a getter of the row, so one helper serves several int columns. Without a row
// the value is 0: a win then still runs to its end, with 0 energy given back and 0 gems.
int Config(int (QTableGameConfig::Entry::*column)() const) {
    auto row = gamerules::Config();
    return row ? ((*row).*column)() : 0;
}

}  // namespace

void QEraseMasterLogic::registerEvents() {
    auto& events = GetEventComp();
    events.Listen<GameEvents::EraseMasterPrepare>([this](GameEvents::EraseMasterPrepare* e) {
        if (!e) return;
        GetEventComp().Send(GameEvents::EraseCheckBoosterUnlock::Create());
        // Its start button sends ErasePlayMaster.
        QEraseGameLogic::OpenLevelStartDialog(QGameMode::MASTER, e->levelId, false);
    });
    events.Listen<GameEvents::ErasePlayMaster>([this](GameEvents::ErasePlayMaster* e) {
        if (e) PlayGame(e->levelId, e->levelFileName, e->usedItems, e->eraseMapDatas, e->endLastGame);
    });
    events.Listen<GameEvents::EraseGameFinish>([this](GameEvents::EraseGameFinish* e) {
        // Plays of other game modes are left alone here. The runtime is tested first because the
        // mode is read from it.
        if (!e || !e->runtime || e->runtime->gameMode != QGameMode::MASTER) return;
        GetEventComp().Send(GameEvents::PauseMusic::Create());
        // The tasks are credited before the result is looked at, so a loss counts too. Each task
        // gets the full count and not a share: 7 gives 7, 7 and 7.
        const int special = e->runtime->EraseStatisticsData.genSpecialCountNotInBonus;
        for (DailyTaskType task :
             {DailyTaskType::gen_booster, DailyTaskType::gen_booster2, DailyTaskType::gen_booster3})
            GetEventComp().Send(GameEvents::AddTaskProcess::Create(task, special));
        if (e->success)
            GameSuccess(e->runtime);
        else
            GameFail(e->runtime, e->option);
    });
}

void QEraseMasterLogic::PlayGame(int levelId, const std::string& levelFileName,
                                 const std::vector<BoosterItem>& usedItems,
                                 const std::vector<std::shared_ptr<const QEraseMapData>>& eraseMapDatas,
                                 bool endLastGame) {
    // back() below needs at least one map. Returning here, before the first event, means an empty
    // list leaves no half-started play behind.
    if (eraseMapDatas.empty()) return;
    auto& events = GetEventComp();
    // This pair advances as soon as a play starts, whatever its result. The level_up pair is sent
    // by GameSuccess.
    events.Send(GameEvents::AddTaskProcess::Create(DailyTaskType::pass_level, 1));
    events.Send(GameEvents::AddTaskProcess::Create(DailyTaskType::pass_level2, 1));
    QUserData* player = gamerules::Player();
    // The extra data is built from the last map of the list, and a missing player counts as level
    // 0. Both setters must run before RecordLevelStart so that the record sees their values; the
    // same object then travels on with EraseStartGame.
    auto extra =
        std::make_shared<QEraseMapExtraData>(eraseMapDatas.back(), player ? player->GetLevel() : 0, false);
    extra->SetIsUnlimitedEnergy(player && player->energyData().isUnlimitedEnergy());
    extra->SetExtraMapDataCommonParam(levelFileName);
    QEventHelper::RecordLevelStart(*extra);
    // TODO(feature): the tournament while it runs, once it lands.
    if (auto row = QTableManager::Instance().GetLevelByID(levelId))
        events.Send(GameEvents::DebugSetValue::Create(
            "关卡胜率:",
            "第" + std::to_string(levelId) + "关，" + std::to_string(std::lround(row->WinRate() * 100.0f))));
    events.Send(GameEvents::PauseMusic::Create());
    events.Send(GameEvents::EraseStartGame::Create(levelId, eraseMapDatas, extra, usedItems,
                                                   QGameMode::MASTER, endLastGame));
    events.Send(GameEvents::NotifyPlayMaster::Create());
}

void QEraseMasterLogic::GameSuccess(const std::shared_ptr<QEraseRuntimeData>& runtime) {
    auto& events = GetEventComp();
    // Done before anything else, so that the complete dialog opened at the end is not among the
    // dialogs cleared.
    if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogsTillLevel(1);
    QM3UserData* m3 = M3();
    // Read before ClearFailed, because the candy bonus further down still needs the count of this
    // play. A value of 1 means a first try, and a missing record is treated the same way.
    const int count = m3 ? m3->GetFailedCount(runtime->gameMode) : 1;
    if (m3) {
        m3->ClearFailed(runtime->gameMode);
        m3->PassMasterLevel(runtime->levelId);
        if (runtime->successMoveLeft == 0) m3->SetLeft0MoveNum(m3->left0MoveNum() + 1);
    }
    // A win gives the entry energy back; GameFail has no such step.
    if (QUserData* player = gamerules::Player())
        player->energyData().TurnBackEnergy(Config(&QTableGameConfig::Entry::M3EnterEnergy));
    events.Send(GameEvents::EraseGameSuccess::Create(runtime->levelId));
    events.Send(GameEvents::AddTaskProcess::Create(DailyTaskType::level_up, 1));
    events.Send(GameEvents::AddTaskProcess::Create(DailyTaskType::level_up2, 1));
    const int gems = Config(&QTableGameConfig::Entry::LevelSuccessDiamond);
    const int gemItem = QGameTools::GetItemIdOfType(ItemType::GEM);
    events.Send(GameEvents::UserAddItem::Create(gemItem, gems, ResourceSlot::MasterLevel, true));
    // Assigned and not appended, so the rewards of an earlier win are dropped. The gems come
    // first, any candies follow, and the complete dialog gets the finished list.
    _lastRewards = {DropItem{gemItem, gems}};
    const QEraseStatistics& stats = runtime->EraseStatisticsData;
    const auto& extra = runtime->extraMapData;
    if (extra && extra->isDaviShopOpen() && stats.candyCount > 0) {
        // On a first try the candies count twice. With 5 candies, one CandyAdd carries 10 while
        // the reward list gets two entries of 5; on a later try the event carries 5 and the list
        // gets one entry.
        const int extraCandies = count == 1 ? stats.candyCount : 0;
        events.Send(GameEvents::CandyAdd::Create(stats.candyCount + extraCandies, true));
        const int candyItem = QGameTools::GetItemIdOfType(ItemType::CANDY);
        _lastRewards.push_back(DropItem{candyItem, stats.candyCount});
        if (extraCandies > 0) _lastRewards.push_back(DropItem{candyItem, extraCandies});
    }
    if (extra && extra->miniGardenRewardId() > 0) events.Send(GameEvents::MiniGardenGotWater::Create());
    if (extra && extra->isTournamentOpen() && stats.tournamentScore > 0)
        events.Send(GameEvents::AddTournamentScore::Create(stats.tournamentScore, true));
    // Both members must be set before the dialog opens: its answer reads them, and a dialog that
    // fails to open leads to CompleteAnswer at once.
    _completeRuntime = runtime;
    _gems = gems;
    // A dialog that cannot be shown takes the player home.
    engine::Ref<QEraseMasterLogic> self(this);
    if (!QGameCompleteDialog::Open(runtime, _lastRewards, [self](bool next) {
            if (self) self->CompleteAnswer(next);
        }))
        CompleteAnswer(false);
}

// Finishes the win stored by GameSuccess. The runtime is moved to a local before anything is sent,
// so a second answer, even one arriving during these sends, finds null and returns without another
// ad or exit.
void QEraseMasterLogic::CompleteAnswer(bool) {
    auto runtime = std::move(_completeRuntime);
    _completeRuntime.reset();
    if (!runtime) return;
    // A master win always returns home, whatever the dialog's choice.
    if (runtime->watchedRvTimes <= 0)
        GetEventComp().Send(GameEvents::ShowInterstitialAd::Create("level_success", [](bool) {}));
    // The ad's callback is empty, so the exit does not wait for it. GameSuccess has already
    // granted these gems; here the amount just goes along with the exit.
    GetEventComp().Send(GameEvents::ExitMatch::Create(runtime->gameMode, true, _gems));
}

void QEraseMasterLogic::GameFail(const std::shared_ptr<QEraseRuntimeData>& runtime, QEraseExitOption option) {
    if (QM3UserData* m3 = M3()) m3->ClearComboWin();
    GetEventComp().Send(GameEvents::EraseGameFail::Create());
    QEventHelper::RecordLevelLost(runtime ? runtime->extraMapData.get() : nullptr);
    // The offered level stays saved as failed, so the next pick offers it again.
    engine::Ref<QEraseMasterLogic> self(this);
    // The failure is recorded at once; the ad and the next screen wait 0.05 seconds. The lambda
    // owns a copy of the shared pointer, which keeps the runtime alive until then, and tests self
    // because this logic may be gone by that time.
    BehaviourExt::Delay(this, 0.05f, [self, runtime, option] {
        if (!self) return;
        // Stricter than after a win, where watchedRvTimes alone decides. With watchedRvTimes 0 and
        // rvFailedTimes 1 a win asks for the ad and a loss does not.
        if (runtime->watchedRvTimes <= 0 && runtime->rvFailedTimes <= 0)
            self->GetEventComp().Send(GameEvents::ShowInterstitialAd::Create("level_failed", [](bool) {}));
        // A manual exit leaves the match as not won, with 0 gems. Other options stay in the flow
        // and reopen the start dialog for the same level, with true as the last argument where the
        // prepare listener passes false.
        if (option == QEraseExitOption::MANUALLY_EXIT) {
            self->GetEventComp().Send(GameEvents::ExitMatch::Create(runtime->gameMode, false, 0));
            return;
        }
        QEraseGameLogic::OpenLevelStartDialog(QGameMode::MASTER, runtime->levelId, true);
    });
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseMasterLogic, "QMatch3.QEraseMasterLogic", QLogicBase)
