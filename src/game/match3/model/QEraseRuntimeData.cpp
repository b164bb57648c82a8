/*
 * Keeps the running state of one play: the page it is on, the moves or time left, the goal, and
 * the counts that rewards draw on. LoadPage resets the per-page values from that page's map data,
 * and the move, time and bonus methods then work on them. The page's mode decides whether moveLeft
 * or timeLeft is the budget that runs out. Changes to that budget are announced through
 * MoveChangeEvent, except where a caller of AddMove or AddTime turns sync off and in DebugFinish.
 */
#include "game/match3/model/QEraseRuntimeData.h"

#include <algorithm>
#include <cmath>

#include "base/Clocks.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/rules/QEraseFlow.h"

namespace {

int UpTimeSeconds() { return static_cast<int>(base::Clocks::UpTimeMilliseconds() / 1000); }

}  // namespace

// introGiven is sized from the member mapDatas, not the parameter, which has been moved from by
// then. So mapDatas must stay declared before introGiven in the class.
QEraseRuntimeData::QEraseRuntimeData(int levelId_, std::vector<QEraseMapData> mapDatas_,
                                     std::optional<std::vector<BoosterItem>> usedItems_,
                                     std::shared_ptr<QEraseMapExtraData> extraMapData_, QGameMode gameMode_,
                                     bool isEditor_)
    : IsEditor(isEditor_),
      gameMode(gameMode_),
      mapDatas(std::move(mapDatas_)),
      introGiven(mapDatas.size(), false),
      extraMapData(std::move(extraMapData_)),
      levelId(levelId_),
      boosterItems(std::move(usedItems_)) {
    // Without a booster list usedItems stays unset, which differs from a list that is present but
    // empty.
    if (boosterItems) {
        usedItems.emplace();
        for (const auto& item : *boosterItems) usedItems->push_back(item.booster);
        usedBooster = !boosterItems->empty();
    }
}

bool QEraseRuntimeData::isUnlimitedMove() const {
    return extraMapData != nullptr && extraMapData->isUnlimitedMove();
}

void QEraseRuntimeData::LoadPage(int p, const QEraseMap& map) {
    // A page out of range leaves the current page and all its values untouched.
    if (p < 0 || p >= totalPage()) return;
    currentPage = p;
    const QEraseMapData& page = mapData();
    goal.Load(page, map);
    // Both budgets start from the same limit. With a limit of 20 and a moveDelta of -25, the main
    // page starts with 1 move left while moveTotal stays 20.
    moveLeft = moveTotal = page.limit;
    timeLeft = static_cast<float>(page.limit);
    timeTotal = page.limit;
    // The per-play move change applies to the main page, and never where coins are the goal.
    if (isInMainPage() && extraMapData != nullptr && !goal.IsCoinGoal())
        moveLeft = std::max(1, moveLeft + extraMapData->moveDelta());
    powerValue = 0;
    EraseStatisticsData.ResetForPage();
    MoveChangeEvent.Emit();
}

bool QEraseRuntimeData::NextPage(const QEraseMap& map) {
    if (!HasNextPage()) return false;
    LoadPage(currentPage + 1, map);
    return true;
}

void QEraseRuntimeData::Start() {
    state = State::RUNNING;
    // The clock starts on the first page only and End stops it on the main page only, so Start on
    // a later page keeps the first start time.
    if (currentPage == 0) startTime = UpTimeSeconds();
}

void QEraseRuntimeData::End() {
    if (isInMainPage()) endTime = UpTimeSeconds();
    state = State::ENDED;
}

bool QEraseRuntimeData::IsLimitReached() const {
    if (mode() == QMapMode::TIME) return timeLeft <= 0.0f;
    return moveLeft <= 0;
}

void QEraseRuntimeData::DoMove(QEraseFlow* flow) {
    if (mode() != QMapMode::MOVE) return;
    // Under unlimited moves the budget stands still, but the move still counts as used.
    if (!isUnlimitedMove()) moveLeft = std::max(moveLeft - 1, 0);
    ++moveUsed;
    if (flow != nullptr) {
        if (flow->isTriggerEasyMode) ++EasyModeMoveUsed;
        // Cleared on each move made with a flow, whether or not easy mode is on, because the count
        // covers a single move.
        flow->generateSpecialThisMoveUnderEasyMode = 0;
    }
    MoveChangeEvent.Emit();
}

void QEraseRuntimeData::DecreaseTime(float dt) {
    if (mode() != QMapMode::TIME) return;
    timeLeft -= dt;
    // Just below zero, so that "time is up" holds and the HUD still shows 0.
    if (timeLeft <= 0.0f) timeLeft = -0.000001f;
    MoveChangeEvent.Emit();
}

void QEraseRuntimeData::AddMove(int move, bool sync) {
    moveLeft += move;
    if (sync) MoveChangeEvent.Emit();
}

void QEraseRuntimeData::AddTime(int time, bool sync) {
    timeLeft += static_cast<float>(time);
    if (sync) MoveChangeEvent.Emit();
}

void QEraseRuntimeData::CostMoveOrTime(int value) {
    if (mode() == QMapMode::TIME) {
        timeLeft = std::max(1.0f, timeLeft - static_cast<float>(value));
    } else if (isUnlimitedMove()) {
        moveUsed += value;
    } else {
        // Only what was really taken counts as used: 3 moves left at a cost of 5 leaves 1 and adds
        // 2 to moveUsed.
        int before = moveLeft;
        moveLeft = std::max(1, moveLeft - value);
        moveUsed += before - moveLeft;
    }
    MoveChangeEvent.Emit();
}

float QEraseRuntimeData::GetMoveOrTimeProcess() const {
    const auto limit = static_cast<float>(mapData().limit);
    if (mode() == QMapMode::TIME) return timeLeft / limit;
    // The last move reads as 0.1 whatever the limit; with a limit of 25 the plain ratio would be
    // 0.04.
    if (moveLeft == 1) return 0.1f;
    return static_cast<float>(moveLeft) / limit;
}

void QEraseRuntimeData::RecordLevelSuccess() {
    // The cast drops the fraction, so 12.9 seconds left is recorded as 12.
    if (mode() == QMapMode::TIME)
        successTimeLeft = static_cast<int>(timeLeft);
    else
        successMoveLeft = moveLeft;
}

void QEraseRuntimeData::DebugFinish() {
    if (mode() == QMapMode::TIME)
        timeLeft = 0.0f;
    else
        goal.DebugFinishGoal();
}

int QEraseRuntimeData::GetBonusStep() const {
    if (mode() == QMapMode::TIME) {
        // Rounds a half to the even neighbour: 2.5 seconds' worth gives 2 steps, 3.5 gives 4.
        return static_cast<int>(std::nearbyint(timeLeft / static_cast<float>(Bonus_Time_Scale)));
    }
    if (isUnlimitedMove()) return 0;
    return moveLeft;
}

void QEraseRuntimeData::DoBonusOnce() {
    // Uses up one of the steps GetBonusStep counts. When that count was rounded up, the last step
    // finds less than a full share of time, and the clamp ends it at 0.
    if (mode() == QMapMode::TIME)
        timeLeft = std::max(0.0f, timeLeft - static_cast<float>(Bonus_Time_Scale));
    else
        moveLeft = std::max(moveLeft - 1, 0);
    MoveChangeEvent.Emit();
}

void QEraseRuntimeData::IncreaseBonus(QElementName elementName) {
    EraseStatisticsData.bonusReward += QEraseDefine::MagicToCoin(elementName);
}

void QEraseRuntimeData::IncreaseEnergyBonus() {
    EraseStatisticsData.bonusReward += QEraseDefine::EnergyToCoin();
}

void QEraseRuntimeData::IncreaseSpecial(int n, bool isBounseTime) {
    if (isBounseTime)
        EraseStatisticsData.genSpecialCountInBonus += n;
    else
        EraseStatisticsData.genSpecialCountNotInBonus += n;
}

bool QEraseRuntimeData::IncreaseForEvent(QElementName name, bool isErase) {
    // The two event counts take opposite values of isErase. The editor skips the check that the
    // event is open, but extraMapData must be there even so.
    if (name == QElementName::SQUARE_ERASE && !isErase) {
        if (extraMapData == nullptr || (!IsEditor && !extraMapData->isTournamentOpen())) return false;
        ++EraseStatisticsData.tournamentScore;
        return true;
    }
    if (name == QElementName::NORMAL_D && isErase) {
        if (extraMapData == nullptr || (!IsEditor && !extraMapData->isDaviShopOpen())) return false;
        ++EraseStatisticsData.candyCount;
        return true;
    }
    return false;
}

bool QEraseRuntimeData::hasSubscriptElement() const {
    return extraMapData != nullptr && extraMapData->subscriptItemId() > 0 &&
           extraMapData->subscriptPercent() > 0;
}

bool QEraseRuntimeData::OnOperate() {
    // Only the first call returns true, so a caller can tell the player's first operation from
    // later ones.
    if (isUserOperation) return false;
    isUserOperation = true;
    return true;
}

bool QEraseRuntimeData::canWatchRv() const {
    if (IsEditor) return false;
    return watchedRvTimes < (mode() == QMapMode::TIME ? 3 : 1);
}

std::optional<std::vector<QCoordinate>> QEraseRuntimeData::GetAndFinishIntroCell(const std::string& key) {
    const QEraseMapData& page = mapData();
    if (!page.introCellKey || *page.introCellKey != key) return std::nullopt;
    // The reference type writes through to the packed bit; a plain bool would be a copy, and the
    // intro would be given again.
    std::vector<bool>::reference given = introGiven[static_cast<std::size_t>(currentPage)];
    if (given) return std::nullopt;
    given = true;
    if (page.introCells.empty()) return std::nullopt;
    return page.introCells;
}
