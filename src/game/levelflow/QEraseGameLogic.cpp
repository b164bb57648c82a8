/*
 * Runs the flow around a normal level: it prepares and starts a play, charges its energy, handles
 * the continue and video offers, and settles rewards or the loss at the end. Control arrives
 * through the events that registerEvents listens to, and steps hand on by sending further events:
 * preparing leads to a start dialog or a direct start, and PlayGame ends in EraseStartGame.
 * LevelStart records a failure in advance, which GameSuccess clears again. pendingContinue,
 * completeRuntime, lastGems and _lastRewards carry a play's state across the wait for a dialog's
 * answer.
 */
#include "game/levelflow/QEraseGameLogic.h"

#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/MiniGardenEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/events/catalogue/TournamentEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/dialogs/QGameBonusLevelStartDialog.h"
#include "game/levelflow/dialogs/QGameCompleteDialog.h"
#include "game/levelflow/dialogs/QGameContinueDialog.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/levelflow/special/MainGreedyCaveDialog.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/playerdata/records/QAdData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace QMatch3 {

namespace {

// Answers null while there is no player, so callers test the pointer before they use it.
QM3UserData* M3() {
    QUserData* player = gamerules::Player();
    return player ? &player->m3UserData() : nullptr;
}

int PlayerLevel() {
    QUserData* player = gamerules::Player();
    return player ? player->GetLevel() : 0;
}

// Reads one column of the game config through a pointer to its getter. Without a config row the
// answer is 0, so a level limit read this way covers no positive level and a price is nothing.
int Config(int (QTableGameConfig::Entry::*column)() const) {
    auto row = gamerules::Config();
    return row ? ((*row).*column)() : 0;
}

// TODO(feature): the tournament answers with its own feature; until then it is closed.
bool TournamentOpen() { return false; }

}  // namespace

QGameDialogBase* QEraseGameLogic::PushLevelDialog(const std::string& bundle, const std::string& name) {
    QUIManager* stack = QUIManager::Existing();
    if (!stack) return nullptr;
    // An invalid_argument from PushDialog is logged and turned into null, so callers handle a
    // dialog that cannot be shown in the same way as a missing stack.
    try {
        return stack->PushDialog(bundle, name);
    } catch (const std::invalid_argument& error) {
        base::Log::Error("The dialog " + name + " cannot be shown: " + error.what());
        return nullptr;
    }
}

QGameDialogBase* QEraseGameLogic::OpenLevelStartDialog(QGameMode mode, int levelId, bool fromGame) {
    QGameDialogBase* dialog = PushLevelDialog("otherui", "Game_Level_Start_Dialog");
    if (auto* start = dynamic_cast<QGameLevelStartDialog*>(dialog)) start->Init(mode, levelId, fromGame);
    return dialog;
}

void QEraseGameLogic::registerEvents() {
    auto& events = GetEventComp();
    // PlayGame raises this total once for each newly optimized level; a new local day starts it
    // again from zero.
    events.Listen<GameEvents::LocalDayRefresh>([](GameEvents::LocalDayRefresh*) {
        if (QM3UserData* m3 = M3()) m3->SetOptimizeExperienceTotalLevels(0);
    });
    events.Listen<GameEvents::ErasePlayLevel>([this](GameEvents::ErasePlayLevel* e) {
        if (e) PlayGame(e->levelId, e->levelFileName, e->usedItems, e->eraseMapDatas, e->endLastGame);
    });
    events.Listen<GameEvents::EraseTryContinueGame>([this](GameEvents::EraseTryContinueGame* e) {
        if (e) TryContinueGame(e->runtime, e->callback);
    });
    events.Listen<GameEvents::EraseLevelStart>([this](GameEvents::EraseLevelStart* e) {
        if (e) LevelStart(e->gameMode);
    });
    events.Listen<GameEvents::EraseGameFinish>([this](GameEvents::EraseGameFinish* e) {
        // Plays of other modes are left alone here: they pause no music, credit no task and reach
        // neither GameSuccess nor GameFail.
        if (!e || !e->runtime || e->runtime->gameMode != QGameMode::NORMAL) return;
        Send(GameEvents::PauseMusic::Create());
        // The specials made outside the bonus phase count for all three booster tasks, and they do
        // so before the result is looked at, so a lost level credits them as well.
        const int special = e->runtime->EraseStatisticsData.genSpecialCountNotInBonus;
        for (DailyTaskType task :
             {DailyTaskType::gen_booster, DailyTaskType::gen_booster2, DailyTaskType::gen_booster3})
            Send(GameEvents::AddTaskProcess::Create(task, special));
        if (e->success)
            GameSuccess(e->runtime);
        else
            GameFail(e->runtime, e->option);
    });
    events.Listen<GameEvents::EraseLevelPrepare>([this](GameEvents::EraseLevelPrepare* e) {
        if (e) PrepareLevel(e->levelId, e->isFromGame, e->directEnter);
    });
    events.Listen<GameEvents::EraseDirectlyStart>([this](GameEvents::EraseDirectlyStart* e) {
        if (e) DirectlyStart(e->levelId, e->isFromGame);
    });
    events.Listen<GameEvents::EraseCheckBoosterUnlock>(
        [](GameEvents::EraseCheckBoosterUnlock*) { CheckBoosterUnlock(); });
    // A change of level can reach a booster's unlock level, so the check runs here as well as when
    // a level is prepared.
    events.Listen<UserDataProps::Level>([](UserDataProps::Level*) { CheckBoosterUnlock(); });
    events.Listen<GameEvents::UseBoosterItemDone>([this](GameEvents::UseBoosterItemDone* e) {
        if (e) UseBoosterItemDone(e->success, e->boosterId, e->isUnlimited);
    });
    events.Listen<GameEvents::PurchaseContinue>([this](GameEvents::PurchaseContinue* e) {
        // Five moves or thirty seconds; the price row was charged by the offer.
        if (e) Send(GameEvents::EraseIncreaseMove::Create(e->mode == QMapMode::TIME ? 30 : 5, {}, false));
    });
    events.Listen<GameEvents::EraseTryEndGame>([this](GameEvents::EraseTryEndGame* e) {
        if (e) TryEndGame(e->runtime, e->watchAd, e->callback);
    });
    // Two listeners share this event. Each one returns at once unless eventType names its own
    // popup, so at most one of them answers.
    events.Listen<GameEvents::TryPopDialog>([this](GameEvents::TryPopDialog* e) {
        if (!e || e->eventType != PopEvent::m3_clear || !e->trigger) return;
        // Once per app version, when the last play is the one that cleared every level.
        const std::string key = "m3_clear_" + std::to_string(QGameConfig::NativeVersion);
        if (_isM3ClearedWhenEnter || !QEraseManager::IsM3Finished() ||
            base::Preferences::Shared().GetInt(key) > 0)
            return;
        QCommonMessageDialog* box = QCommonMessageDialog::Show(true, {}, true);
        if (!box) return;
        if (engine::UiText* title = box->titleLabel.Get())
            QLocalizeLabel::SetText(*title, "TID_UI_LEVEL_MASTER");
        if (engine::UiText* message = box->messageLabel.Get())
            QLocalizeLabel::SetText(*message, "TID_UI_LEVEL_CLEAR");
        if (engine::UiText* button = box->buttonOneLabel.Get())
            QLocalizeLabel::SetText(*button, "TID_UI_OK_TEXT");
        e->trigger(engine::Ref<QGameDialogBase>(box));
        // Written after the box has been shown: a box that could not be opened has returned above
        // and leaves the message due for another try.
        base::Preferences::Shared().SetInt(key, 1);
    });
    events.Listen<GameEvents::TryPopDialog>([](GameEvents::TryPopDialog* e) {
        if (!e || e->eventType != PopEvent::greedy_cave || !e->trigger) return;
        const int level = PlayerLevel();
        auto cave = QGameTools::GetGreedyCaveCfg(level);
        QGameDialogBase* dialog = nullptr;
        // The row found for the player's level must also start at exactly that level. A row that
        // starts at 120 opens the dialog for a player at 120 but not for one at 121.
        if (cave && cave->Level() == level)
            dialog = PushLevelDialog("otherui", "Main_Greedy_Cave_Open_Dialog");
        // It offers the run's first level as the cave's start dialog does.
        if (auto* opened = dynamic_cast<MainGreedyCaveDialog*>(dialog)) opened->Init(level);
        // Called even when no dialog was opened; the reference is then empty.
        e->trigger(engine::Ref<QGameDialogBase>(dialog));
    });
    // PlayGame sets the same flag from the state of the levels, so the next normal play overwrites
    // this value.
    events.Listen<GameEvents::NotifyPlayMaster>(
        [this](GameEvents::NotifyPlayMaster*) { _isM3ClearedWhenEnter = true; });
}

void QEraseGameLogic::Send(EventPtr<QGameEvent> event) { GetEventComp().Send(std::move(event)); }

// --- Preparing and starting ---

void QEraseGameLogic::PrepareLevel(int levelId, bool isFromGame, bool directEnter) {
    // Done before a start dialog can open, so boosters due at the player's level are already
    // unlocked and granted by then.
    CheckBoosterUnlock();
    QM3UserData* m3 = M3();
    // Once every level is cleared, levelId and both flags no longer matter: the master level takes
    // over, and without a positive id for it nothing starts.
    if (QEraseManager::IsM3Finished()) {
        const int id = QEraseGameHelper::GetMasterLevelId();
        if (id <= 0) return;
        Send(GameEvents::DebugSetValue::Create("大师关", std::to_string(id)));
        Send(GameEvents::EraseMasterPrepare::Create(id));
        if (m3) m3->SetMasterFailedLevel(id);
        return;
    }
    // There are two ways past the start dialog: the caller asks for it, or the level is an early
    // one and the player's current one. If M3DirectEnter were 10, level 7 would start directly for
    // a player at 7, but a player at 9 who asks for level 7 would get the dialog.
    if (directEnter ||
        (levelId <= Config(&QTableGameConfig::Entry::M3DirectEnter) && levelId == PlayerLevel())) {
        Send(GameEvents::EraseDirectlyStart::Create(levelId, isFromGame));
        return;
    }
    const std::string name = StartDialogName(levelId);
    if (name == "Game_Level_Start_Dialog") {
        OpenLevelStartDialog(QGameMode::NORMAL, levelId, isFromGame);
        return;
    }
    QGameDialogBase* dialog = PushLevelDialog("otherui", name);
    // A cast that does not match gives null, and so does a dialog that failed to open, so at most
    // the Init of the dialog really shown runs.
    if (auto* bonus = dynamic_cast<QGameBonusLevelStartDialog*>(dialog)) bonus->Init(levelId);
    // The save-Lily dialog describes the player's level by itself when it starts.
    if (auto* cave = dynamic_cast<MainGreedyCaveDialog*>(dialog)) cave->Init(levelId);
}

// The first match wins: a level that is both a bonus and a cave level gets the bonus dialog.
std::string QEraseGameLogic::StartDialogName(int levelId) {
    if (QGameTools::IsBonusLevel(levelId)) return "Game_Bonus_Level_Start_Dialog";
    if (QGameTools::IsGreedyCaveLevel(levelId)) return "Main_Greedy_Cave_Start_Dialog";
    if (QGameTools::IsSaveLilyLevel(levelId)) return "Main_Save_Lily_Open_Dialog";
    return "Game_Level_Start_Dialog";
}

void QEraseGameLogic::DirectlyStart(int levelId, bool isFromGame) {
    // The row supplies the level file's name that the play event has to carry, so a level without
    // a row cannot go on.
    auto row = QTableManager::Instance().GetLevelByID(levelId);
    if (!row) {
        base::Log::Error("Level " + std::to_string(levelId) + " has no row and cannot start directly");
        return;
    }
    std::vector<std::shared_ptr<const QEraseMapData>> pages;
    for (auto& page : QGameTools::LoadLevelMapDatas(levelId)) pages.push_back(std::move(page));
    // Starts with no boosters chosen. A start from within a game passes its flag on as
    // endLastGame.
    Send(GameEvents::ErasePlayLevel::Create(levelId, row->LevelFile(), std::move(pages), {}, isFromGame));
}

void QEraseGameLogic::PlayGame(int levelId, const std::string& levelFileName,
                               const std::vector<BoosterItem>& usedItems,
                               const std::vector<std::shared_ptr<const QEraseMapData>>& eraseMapDatas,
                               bool endLastGame) {
    // The code below reads the last page with back(), which needs at least one page.
    if (eraseMapDatas.empty()) {
        base::Log::Error("Level " + std::to_string(levelId) + " has no board to play");
        return;
    }
    QUserData* player = gamerules::Player();
    QM3UserData* m3 = M3();
    // The reward is due for the player's current level while it is unfinished. At level 40 with 39
    // finished, playing 40 earns it; replaying 30 does not, and neither does 40 once the finished
    // level is 40 too.
    const bool haveReward =
        player && levelId == player->GetLevel() && player->GetLevel() != player->GetFinishedLevel();
    // Both tasks are credited when a play is set up, whatever its result; level_up and level_up2
    // are the ones that wait for a win.
    Send(GameEvents::AddTaskProcess::Create(DailyTaskType::pass_level, 1));
    Send(GameEvents::AddTaskProcess::Create(DailyTaskType::pass_level2, 1));
    // Taken before the play can change it: the m3_clear popup compares this state with the one
    // after the play to tell whether this play cleared the last level.
    _isM3ClearedWhenEnter = QEraseManager::IsM3Finished();

    const auto& lastPage = eraseMapDatas.back();
    auto extra = std::make_shared<QEraseMapExtraData>(lastPage, PlayerLevel(), haveReward);
    // The energy state is fixed for this play here. LevelStart reads it back from the extra data,
    // so unlimited energy that runs out in between does not change the charge.
    extra->SetIsUnlimitedEnergy(player && player->energyData().isUnlimitedEnergy());
    extra->SetExtraMapDataCommonParam(levelFileName);
    // Covers levels up to and including the configured one.
    extra->SetIsUnlimitedMove(Config(&QTableGameConfig::Entry::UnlimitedMoveLevel) >= levelId);
    QEventHelper::RecordLevelStart(*extra);
    extra->SetIsTournamentOpen(TournamentOpen());
    if (QGameTools::IsCandyGiftOpen()) extra->SetCandyGiftBooster(QGameTools::GetCandyGiftBooster());
    extra->SetIsOpenEasyMode(QGameTools::IsEasyModeOpen());
    extra->SetGreedyCaveCfg(QGameTools::GetGreedyCaveCfg(PlayerLevel()));
    extra->SetSaveLilyCfg(QGameTools::GetSaveLilyCfg(PlayerLevel()));
    QGameTools::lastSuperSaleTriggerTime = 0;
    Send(GameEvents::DebugSetValue::Create("Easy模式:", extra->IsOpenEasyMode() ? "True" : "False"));

    if (auto row = QTableManager::Instance().GetLevelByID(levelId)) {
        // The first five levels get no protection. From level 51 on, a configured fail count above
        // zero is raised by one: a count of 3 stays 3 at level 50 and becomes 4 at level 51, while
        // 0 stays 0 everywhere.
        if (levelId > 5 && m3) {
            // The failures before this play: the play itself is recorded only when it starts.
            const int cfgFailed = row->FailCount() + (row->FailCount() > 0 && levelId > 50 ? 1 : 0);
            const bool optimize = QGameTools::IsOptimizeExperience();
            QEraseManager::OpenProtect(*extra, *lastPage, m3->GetFailedCount(QGameMode::NORMAL), cfgFailed,
                                       QGameTools::GetLevelHard(levelId) > 0, optimize);
            // Playing the same optimized level again does not raise the total: the stored level id
            // already matches.
            if (optimize && levelId != m3->optimizeExperienceLevel()) {
                m3->SetOptimizeExperienceLevel(levelId);
                m3->SetOptimizeExperienceTotalLevels(m3->optimizeExperienceTotalLevels() + 1);
            }
        }
        // The rate is a fraction shown as a rounded percentage: 0.456 becomes 46.
        Send(GameEvents::DebugSetValue::Create(
            "关卡胜率:",
            "第" + std::to_string(levelId) + "关，" + std::to_string(std::lround(row->WinRate() * 100.0f))));
    }
    Send(GameEvents::PauseMusic::Create());
    Send(GameEvents::EraseStartGame::Create(levelId, eraseMapDatas, extra, usedItems, QGameMode::NORMAL,
                                            endLastGame));
}

// --- Level start and boosters ---

void QEraseGameLogic::LevelStart(QGameMode mode) {
    QEraseManager* manager = QEraseManager::Instance();
    // The event brings just the mode, so the running play is reached through the manager. If a
    // link of this chain is absent, the energy counts as limited and is charged.
    const QEraseMapController* controller = manager ? manager->eraseController() : nullptr;
    const auto runtime = controller ? controller->eraseRuntime() : nullptr;
    const bool unlimited = runtime && runtime->extraMapData && runtime->extraMapData->isUnlimitedEnergy();
    // GameSuccess hands the same configured amount to TurnBackEnergy.
    if (!unlimited)
        Send(GameEvents::UserCheckAndCostItem::Create(
            ItemType::ENERGY, Config(&QTableGameConfig::Entry::M3EnterEnergy), [](bool) {},
            ResourceSlot::EnterLevel));
    if (QM3UserData* m3 = M3()) {
        // The play counts as failed from its first moment, so one that is broken off stays
        // counted. For the same reason a win at the first try finds a count of 1, not 0.
        m3->RecordFailed(mode);
        m3->TempClearComboWin();
    }
}

void QEraseGameLogic::CheckBoosterUnlock() {
    QM3UserData* m3 = M3();
    if (!m3) return;
    const int level = PlayerLevel();
    for (const auto& row : QTableManager::Instance().GetM3Booster().entries()) {
        // Boosters already unlocked are skipped, which makes the check repeatable: the gift of
        // UnlockNum pieces is handed out once, however many events lead here.
        if (m3->IsBoosterUnlocked(row->Id()) || row->UnlockLevel() > level) continue;
        m3->UnlockBooster(row->Id());
        m3->AddBoosterCount(row->Id(), row->UnlockNum());
    }
}

void QEraseGameLogic::UseBoosterItemDone(bool success, const std::string& boosterId, bool isUnlimited) {
    if (!success) return;
    QM3UserData* m3 = M3();
    // An unlimited use takes nothing from the stock and, further down, credits no task, but it
    // still marks the play as one that used a booster.
    if (!isUnlimited && m3) m3->CostBooster(boosterId, 1);
    if (QEraseManager* manager = QEraseManager::Instance())
        if (QEraseMapController* controller = manager->eraseController())
            if (controller->eraseRuntime()) controller->eraseRuntime()->usedBooster = true;
    if (isUnlimited) return;
    // The id's prefix picks the task; an id with neither prefix credits none.
    if (boosterId.starts_with("in"))
        Send(GameEvents::AddTaskProcess::Create(DailyTaskType::use_in_booster, 1));
    else if (boosterId.starts_with("pre"))
        Send(GameEvents::AddTaskProcess::Create(DailyTaskType::use_pre_booster, 1));
}

// --- Continue offer ---

void QEraseGameLogic::TryContinueGame(const std::shared_ptr<QEraseRuntimeData>& runtime,
                                      std::function<void(bool)> callback) {
    if (!runtime) return;
    // The answer is kept in pendingContinue until the dialog, or the refusal below, goes through
    // AnswerContinue. Whether the level has ended is asked at that moment, not when the offer
    // opens.
    if (runtime->mode() == QMapMode::MOVE) {
        // A continue counts only when the play really runs on.
        pendingContinue = [runtime, callback](bool continued) {
            if (callback) callback(continued && !runtime->IsLevelEnded());
        };
        // An offer that cannot be shown is refused, so that the level still ends.
        auto* offer = dynamic_cast<QGameContinueDialog*>(PushLevelDialog("otherui", "Main_Level_No_Move"));
        if (offer) {
            engine::Ref<QEraseGameLogic> self(this);
            offer->Init(runtime, [self](bool continued) {
                if (self) self->AnswerContinue(continued);
            });
        } else {
            AnswerContinue(false);
        }
    } else {
        // A timed level has no continue offer: the answer is a refusal, so that the level ends as
        // lost and the start dialog comes back instead of a board that waits for ever.
        base::Log::Error("Unknow continue game mode!");
        if (callback) callback(false);
    }
    // This does not wait for the player's answer: an unprotected normal level is noted as the last
    // failed one as soon as it runs out, even if the player then continues.
    if (runtime->gameMode == QGameMode::NORMAL && runtime->extraMapData &&
        !runtime->extraMapData->openProtect())
        if (QM3UserData* m3 = M3()) m3->SetLastFailedLevel(runtime->levelId);
}

void QEraseGameLogic::AnswerContinue(bool continued) {
    // Taken out of the member before it is called, so a second answer to the same offer finds
    // nothing, and the callback may store a new offer without having it wiped here.
    auto answer = std::move(pendingContinue);
    pendingContinue = nullptr;
    if (answer) answer(continued);
}

void QEraseGameLogic::TryEndGame(const std::shared_ptr<QEraseRuntimeData>& runtime, bool watchAd,
                                 std::function<void(bool)> callback) {
    if (!watchAd || !runtime) {
        if (callback) callback(false);
        return;
    }
    // The callback holds the runtime itself and the logic through a checked reference. If the
    // logic is gone when the video ends, no moves are sent, but the counters are kept and the
    // caller still gets its answer.
    engine::Ref<QEraseGameLogic> self(this);
    TryWatchVideo(runtime, [self, runtime, callback](bool watched, int reward) {
        if (watched) {
            if (self) self->Send(GameEvents::EraseIncreaseMove::Create(reward, {}, false));
            // This counter and rvFailedTimes also decide about interstitial ads: a watched video
            // holds them back after a win or a loss, a failed one after a loss.
            runtime->increaseWatchedRvTimes();
        } else {
            ++runtime->rvFailedTimes;
        }
        if (callback) callback(watched);
    });
}

void QEraseGameLogic::TryWatchVideo(const std::shared_ptr<QEraseRuntimeData>& runtime,
                                    std::function<void(bool watched, int reward)> callback) {
    // The same name serves as the ad slot and as the id of the row that holds the reward.
    const std::string slot = runtime && runtime->mode() == QMapMode::TIME ? "add_time" : "add_step";
    // The ad rules answer once, at once when they refuse and otherwise when the video ends; with
    // nobody to ask, no video was watched.
    QEventManager* bus = QEventManager::Existing();
    if (!bus || bus->ListenerCount<GameEvents::ShowRewardVideoAd>() == 0) {
        if (callback) callback(false, 0);
        return;
    }
    // Copies of the callback share this flag through the pointer, so the first answer counts and
    // later ones are ignored whichever copy receives them.
    auto answered = std::make_shared<bool>(false);
    Send(GameEvents::ShowRewardVideoAd::Create(slot, false, false, [slot, callback, answered](bool success) {
        if (*answered) return;
        *answered = true;
        int reward = 0;
        // The three-move switch goes before the table, whatever the slot; with neither switch nor
        // row the reward stays 0. A video that was not watched reports 0 in any case.
        if (QGameTools::IsVideoAdd3Move()) {
            reward = 3;
        } else if (auto row = QTableManager::Instance().GetAdsVideoByID(slot)) {
            reward = row->RewardCount();
        }
        QUserData* player = gamerules::Player();
        if (success && player && player->abTestGroup() >= 2) player->adData().WatchVideo(slot);
        if (callback) callback(success, success ? reward : 0);
    }));
}

// --- The end of a play ---

void QEraseGameLogic::GameSuccess(const std::shared_ptr<QEraseRuntimeData>& runtime) {
    QUIManager* stack = QUIManager::Existing();
    if (stack) stack->ClearDialogsTillLevel(1);
    QUserData* player = gamerules::Player();
    QM3UserData* m3 = M3();
    // The count is read before ClearFailed, because the analytics event and the candy bonus still
    // need it. A count of 3 means two failures before this win, and the event reports 3 - 1 = 2.
    const int levelId = runtime->levelId;
    // This play is counted: 1 is a win at the first try.
    const int count = m3 ? m3->GetFailedCount(runtime->gameMode) : 1;
    if (m3 && count > 1) m3->SetLastFailedLevel(levelId);
    if (m3 && QGameTools::IsCandyGiftOpen()) m3->IncreaseWinCount();
    if (m3) {
        m3->ClearFailed(runtime->gameMode);
        m3->LevelFinish(levelId, true);
        if (runtime->successMoveLeft == 0) m3->SetLeft0MoveNum(m3->left0MoveNum() + 1);
    }
    // Gives back what entering the level costs by the config, so a win does not use up energy.
    if (player) player->energyData().TurnBackEnergy(Config(&QTableGameConfig::Entry::M3EnterEnergy));
    Send(GameEvents::EraseGameSuccess::Create(levelId));
    Send(GameEvents::FinishM3Level::Create(levelId, runtime->starCount));
    Send(GameEvents::AddTaskProcess::Create(DailyTaskType::level_up, 1));
    Send(GameEvents::AddTaskProcess::Create(DailyTaskType::level_up2, 1));

    const QEraseStatistics& stats = runtime->EraseStatisticsData;
    // A coin level pays the coins collected, other levels a fixed amount from the config, both on
    // top of the bonus. With a bonus of 12, 30 coins make 42 gems; on another level a config value
    // of 10 makes 22.
    int gems = stats.bonusReward;
    if (runtime->goal.IsCoinGoal()) {
        for (const auto& target : runtime->goal.targets())
            if (target.target == QLvTarget::COIN) gems += target.current;
    } else {
        gems += Config(&QTableGameConfig::Entry::LevelSuccessDiamond);
    }
    // UserAddItem credits the player, while this list is what the complete dialog receives. An
    // item left out of one of the two would be shown without being given, or given without being
    // shown.
    _lastRewards.clear();
    Send(GameEvents::UserAddItem::Create(QGameTools::GetItemIdOfType(ItemType::GEM), gems,
                                         ResourceSlot::CompleteLevel, true));
    _lastRewards.push_back(DropItem{QGameTools::GetItemIdOfType(ItemType::GEM), gems});
    AddPuzzlePiece(levelId);
    AddEventRewards(runtime, count);
    Send(GameEvents::BI_PlayLevel::Create(true, runtime->usedBooster, levelId, runtime->autoShuffCount,
                                          count - 1, runtime->EasyModeMoveUsed));
    // Both are set before the dialog opens, because a dialog that cannot be shown calls
    // CompleteAnswer at once, and that reads them.
    lastGems = gems;
    completeRuntime = runtime;
    OpenCompleteDialog(runtime);
}

void QEraseGameLogic::OpenCompleteDialog(const std::shared_ptr<QEraseRuntimeData>& runtime) {
    engine::Ref<QEraseGameLogic> self(this);
    // A dialog that cannot be shown takes the player home with the gems.
    if (!QGameCompleteDialog::Open(runtime, _lastRewards, [self](bool next) {
            if (self) self->CompleteAnswer(next);
        }))
        CompleteAnswer(false);
}

void QEraseGameLogic::AddPuzzlePiece(int levelId) {
    auto row = QTableManager::Instance().GetLevelByID(levelId);
    // A level without a row drops nothing, just like one whose value names neither puzzle kind.
    const int kind = row ? row->DropFragment() : 0;
    if (kind != static_cast<int>(PuzzleType::Background) && kind != static_cast<int>(PuzzleType::Avatar))
        return;
    const auto type = static_cast<PuzzleType>(kind);
    const int puzzle = QDropHelper::DropPuzzleId(type, false, false);
    // The puzzle is chosen first and then a piece of it; with no puzzle to draw from, there is
    // nothing to look up a piece in.
    if (puzzle <= 0) return;
    const int piece = QDropHelper::DropPuzzleIndex(type, puzzle);
    if (piece < 0) return;  // the puzzle lacks no piece: nothing to hand out
    auto item = std::make_shared<DropItem>(QDropHelper::CreateDropItem(
        type == PuzzleType::Background ? ItemType::BACKGROUND_F : ItemType::AVATAR_F, 1, puzzle, piece));
    // Copied into the list first, since the next line moves the pointer into the event.
    _lastRewards.push_back(*item);
    Send(GameEvents::UserAddItem::Create(std::move(item), ResourceSlot::CompleteLevel, true));
}

void QEraseGameLogic::AddEventRewards(const std::shared_ptr<QEraseRuntimeData>& runtime, int count) {
    const QEraseStatistics& stats = runtime->EraseStatisticsData;
    const auto& extra = runtime->extraMapData;
    if (extra && extra->isDaviShopOpen() && stats.candyCount > 0) {
        // A win at the first try doubles the candies. With 8 collected, a count of 1 sends 16 and
        // lists two entries of 8; a count of 2 sends 8 and lists one.
        const int extraCandies = count == 1 ? stats.candyCount : 0;
        Send(GameEvents::CandyAdd::Create(stats.candyCount + extraCandies, true));
        const int candyItem = QGameTools::GetItemIdOfType(ItemType::CANDY);
        _lastRewards.push_back(DropItem{candyItem, stats.candyCount});
        if (extraCandies > 0) _lastRewards.push_back(DropItem{candyItem, extraCandies});
    }
    if (extra && extra->miniGardenRewardId() > 0) Send(GameEvents::MiniGardenGotWater::Create());
    if (extra && extra->isTournamentOpen() && stats.tournamentScore > 0)
        Send(GameEvents::AddTournamentScore::Create(stats.tournamentScore, true));
}

void QEraseGameLogic::CompleteAnswer(bool next) {
    // The runtime is taken out of the member, so a second answer for the same play returns at the
    // check below and cannot leave the level twice.
    auto runtime = std::move(completeRuntime);
    completeRuntime.reset();
    if (!runtime) return;
    // Copied for the callback, so that its value no longer depends on a member that the next win
    // overwrites.
    const int gems = lastGems;
    engine::Ref<QEraseGameLogic> self(this);
    // A player who watched at least one video during the play is spared the interstitial ad.
    CheckAndShowInterstitialAd("level_success", runtime->watchedRvTimes <= 0, [self, next, gems, runtime] {
        if (!self) return;
        // The level is read now, after the win has been recorded, and direct entry is requested,
        // so the next level starts without its start dialog.
        if (next)
            self->Send(GameEvents::EraseLevelPrepare::Create(PlayerLevel(), true, true));
        else
            self->Send(GameEvents::ExitMatch::Create(runtime->gameMode, true, gems));
    });
}

void QEraseGameLogic::GameFail(const std::shared_ptr<QEraseRuntimeData>& runtime, QEraseExitOption option) {
    QM3UserData* m3 = M3();
    const int levelId = runtime->levelId;
    if (m3) {
        m3->ClearComboWin();
        m3->LevelFinish(levelId, false);
    }
    Send(GameEvents::EraseGameFail::Create());
    // LevelStart has already counted this play, so nothing is added: the first loss reports 1. A
    // win takes one off instead, to report the failures before it.
    const int failedCount = m3 ? m3->GetFailedCount(runtime->gameMode) : 0;
    QEventHelper::RecordLevelLost(runtime->extraMapData.get());
    Send(GameEvents::BI_PlayLevel::Create(false, runtime->usedBooster, levelId, runtime->autoShuffCount,
                                          failedCount, runtime->EasyModeMoveUsed));
    engine::Ref<QEraseGameLogic> self(this);
    // The ad and whatever follows it wait 0.05 s. The logic may be destroyed in that time, hence
    // the checked reference, while the runtime is kept alive by the callback.
    BehaviourExt::Delay(this, 0.05f, [self, runtime, option] {
        if (!self) return;
        // Stricter than after a win: a video that was tried and failed holds the ad back as well.
        const bool playAd = runtime->watchedRvTimes <= 0 && runtime->rvFailedTimes <= 0;
        self->CheckAndShowInterstitialAd("level_failed", playAd, [self, runtime, option] {
            if (!self) return;
            // A player who chose to leave goes out of the match with no gems. Any other ending
            // offers the same level again through its start dialog.
            if (option == QEraseExitOption::MANUALLY_EXIT) {
                self->Send(GameEvents::ExitMatch::Create(runtime->gameMode, false, 0));
                return;
            }
            OpenLevelStartDialog(QGameMode::NORMAL, runtime->levelId, true);
        });
    });
}

// The callback runs exactly once, with or without an ad. It does not wait for the ad's result,
// which the empty handler ignores, so the flow goes on even if no ad appears.
void QEraseGameLogic::CheckAndShowInterstitialAd(const std::string& slot, bool playAd,
                                                 std::function<void()> callback) {
    if (playAd) Send(GameEvents::ShowInterstitialAd::Create(slot, [](bool) {}));
    if (callback) callback();
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseGameLogic, "QMatch3.QEraseGameLogic", QLogicBase)
