#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Signal.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QGameMode.h"
#include "game/core/types/QMapMode.h"
#include "game/match3/model/BoosterItem.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseGoal.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseStatistics.h"

class QEraseFlow;
class QEraseMap;
class QEraseMapExtraData;

// The state of one play of a level, from the level start until the result is booked: the pages
// and the current one, moves or seconds left, the run state, the goals of the current page, the
// per-play settings, the counters the level flow books and the statistics of the page. The rules
// change it move by move; the HUD listens to MoveChangeEvent. Nothing here is saved.
class QEraseRuntimeData {
public:
    POMVALE_NESTED_ENUM(State, std::int32_t, INIT = 0, RUNNING = 1, ENDED = 2)

    // Seconds of a timed page that make one bonus step.
    static constexpr int Bonus_Time_Scale = 3;

    QEraseRuntimeData(int levelId, std::vector<QEraseMapData> mapDatas,
                      std::optional<std::vector<BoosterItem>> usedItems,
                      std::shared_ptr<QEraseMapExtraData> extraMapData, QGameMode gameMode, bool isEditor);

    // Raised after every change of moves or time and after a page load.
    base::Signal<> MoveChangeEvent;

    // Life of the play.
    void LoadPage(int p, const QEraseMap& map);
    bool HasNextPage() const { return currentPage < totalPage() - 1; }
    bool NextPage(const QEraseMap& map);
    void Start();
    void Continue() { state = State::RUNNING; }
    void End();
    bool hasEnded() const { return state == State::ENDED; }
    bool IsLimitReached() const;
    bool IsLevelEnded() const { return hasEnded() || IsLimitReached(); }
    const QEraseMapData& mapData() const { return mapDatas[static_cast<std::size_t>(currentPage)]; }
    QMapMode mode() const { return mapData().mode; }
    int totalPage() const { return static_cast<int>(mapDatas.size()); }
    bool isInMainPage() const { return currentPage == totalPage() - 1; }

    // Moves and time.
    void DoMove(QEraseFlow* flow);
    void DecreaseTime(float dt);
    void AddMove(int move, bool sync);
    void AddTime(int time, bool sync);
    void CostMoveOrTime(int value);
    float GetMoveOrTimeProcess() const;
    void RecordLevelSuccess();
    void DebugFinish();
    float GetGameTargetProgress(int& leftCount) const { return goal.GetTargetProgress(leftCount); }

    // The bonus phase after a win: one step per move left, or per three seconds left.
    int GetBonusStep() const;
    void DoBonusOnce();

    // Counters.
    void IncreasePower(int n) { powerValue += n; }
    void ClearPower() { powerValue = 0; }
    void IncreaseBonus(QElementName elementName);
    void IncreaseEnergyBonus();
    void IncreaseSpecial(int n, bool isBounseTime);
    void EraseNormal() { ++EraseStatisticsData.erasedNormalCount; }
    void CollectSubscriptElement() { ++EraseStatisticsData.subscriptElementCount; }
    // Counts a made square piece for the tournament or a cleared D piece for the candy shop while
    // those events run; true when something was counted.
    bool IncreaseForEvent(QElementName name, bool isErase);
    bool hasSubscriptElement() const;
    // True at the player's first operation of the play only.
    bool OnOperate();
    void increaseContinueTimes() { ++ContinueTimes; }
    void increaseWatchedRvTimes() { ++watchedRvTimes; }
    void CostGemInGame(int n) { gemCost += n; }
    void AutoShuff() { ++autoShuffCount; }
    bool canWatchRv() const;
    // The intro cells of the current page once, for the generator reaction that asks by this key.
    std::optional<std::vector<QCoordinate>> GetAndFinishIntroCell(const std::string& key);

    bool IsEditor;
    int startTime = 0;  // device up-time in seconds when page 0 started
    int endTime = 0;    // device up-time in seconds when the last page ended
    QGameMode gameMode;
    std::vector<QEraseMapData> mapDatas;  // in play order; the last is the main page
    std::vector<bool> introGiven;         // per page: its intro cells were handed out
    std::shared_ptr<QEraseMapExtraData> extraMapData;
    int currentPage = 0;
    State state = State::INIT;
    int levelId;
    QEraseGoal goal;
    float timeLeft = 0.0f;
    int timeTotal = 0;
    int moveLeft = 0;
    int moveTotal = 0;
    int moveUsed = 0;
    int EasyModeMoveUsed = 0;
    bool isUserOperation = false;
    int ContinueTimes = 0;
    int watchedRvTimes = 0;
    int rvFailedTimes = 0;
    int GoldMultiply = 1;
    int gemCost = 0;
    int successMoveLeft = 0;
    int successTimeLeft = 0;
    int autoShuffCount = 0;
    int powerValue = 0;
    QEraseStatistics EraseStatisticsData;
    int starCount = 0;
    std::optional<std::vector<std::string>> usedItems;
    std::optional<std::vector<BoosterItem>> boosterItems;
    bool usedBooster = false;

private:
    bool isUnlimitedMove() const;
};
