/*
 * Plays one level from start to end with the bot and no display. The constructor builds the map,
 * the runtime data and the flow, with the task itself as the play the flow reports to. Run then
 * ticks the flow's timeline; the callbacks mostly set flags, and the loop looks at them after each
 * tick to make a move or to stop. Result gathers the outcome, and it ends in one of three ways:
 * ended, stuck, or neither when the bot found no move.
 */
#include "game/tools/bot/QBotTask.h"

#include "game/levelflow/QEraseManager.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseGameTime.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

// One catalogue of empty effects serves every run of the process: nothing is shown.
QPredefinedAnim& SharedCatalogue() {
    static QEmptyPredefinedAnim catalogue;
    return catalogue;
}

// The clock and the countdown of timed levels both take their step from here, so they advance at
// the same pace.
float SecPerSeg() { return QSegmentConfig::Current().SecPerSeg(); }

// The match-3 manager's animation clock when the game has a manager; a bare run has none. The
// empty catalogue hands it nothing either way.
IEraseAnimPlayer* ManagerAnimPlayer() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->animPlayer() : nullptr;
}

}  // namespace

QBotTask::QBotTask(int levelId, std::shared_ptr<const QEraseMapData> mapData,
                   std::shared_ptr<QEraseMapExtraData> extMapData,
                   std::optional<std::vector<BoosterItem>> boosters, bool aiSuccessMode)
    : _mapData(std::move(mapData)), _ai(aiSuccessMode) {
    _eraseMap = std::make_shared<QEraseMap>(*_mapData, extMapData, true);
    _runtimeData =
        std::make_shared<QEraseRuntimeData>(levelId, std::vector<QEraseMapData>{*_mapData},
                                            std::move(boosters), extMapData, QGameMode::NORMAL, true);
    _runtimeData->LoadPage(0, *_eraseMap);
    _eraseFlow = std::make_unique<QEraseFlow>(_runtimeData, SharedCatalogue(), ManagerAnimPlayer(), this);
    // Easy mode comes from the extra data, as the editor sets it.
    _eraseFlow->isEditor = true;
}

QBotTask::~QBotTask() {
    // Clears the current play only if it is still this one, so destroying an old task leaves
    // another task's play in place.
    if (QEraseCurrentPlay::Get() == this) QEraseCurrentPlay::Set(nullptr);
}

void QBotTask::Run() {
    // The play and its clock are this run's while it lasts, even when a rule throws.
    struct PlayScope {
        explicit PlayScope(QBotTask& task) {
            QEraseCurrentPlay::Set(&task);
            // Game time runs with the ticks, one fixed step each.
            QEraseGameTime::SetSource([&task] { return static_cast<float>(task._ticks) * SecPerSeg(); });
        }
        ~PlayScope() {
            // The clock source refers to the task, so it must not outlive the run.
            QEraseGameTime::SetSource({});
            QEraseCurrentPlay::Set(nullptr);
        }
        PlayScope(const PlayScope&) = delete;
        PlayScope& operator=(const PlayScope&) = delete;
    } scope(*this);
    _runtimeData->Start();
    _eraseFlow->Start(_eraseMap, true);
    const std::vector<std::string>* items = _runtimeData->usedItems ? &*_runtimeData->usedItems : nullptr;
    _eraseFlow->ReplaceBoosterItems(true, items, {}, false);
    _ai.Init(*_eraseFlow);

    std::uint32_t ticksSinceMove = 0;
    while (!_isEnded) {
        _eraseFlow->timeline().Tick();
        ++_ticks;
        ++ticksSinceMove;
        // The same tick may ask for input and end the level, and then no move may follow.
        if (_isWaitingForInput && !_isEnded) {
            std::optional<AIMove> move = _ai.GetMove();
            // Leaves both _isEnded and _isStuck false, which marks the run as a loss without a
            // move.
            if (!move) break;
            // The flow's answer is not looked at: a refused move leaves no new wait, and the
            // tick budget ends the run as stuck.
            if (move->type == AIMoveType::TAP)
                _eraseFlow->DoubleTap(move->coFrom);
            else
                _eraseFlow->Swap(move->coFrom, move->coTo);
            _isWaitingForInput = false;
            // Counts the moves asked for, including one the flow refuses.
            ++_movesUsed;
            ticksSinceMove = 0;
        }
        _eraseFlow->DecreaseTime(SecPerSeg());
        // The budget runs from the last move, or from the start before the first one, and not over
        // the whole play, so long levels are not cut off. The end is tested again because the flow
        // was called after the loop's own test.
        if (!_isEnded && ticksSinceMove > MOVE_TICK_BUDGET) {
            _isStuck = true;
            break;
        }
    }
}

// Only notes the request; the loop picks the move once the tick has returned, so the bot does not
// act from inside the timeline.
void QBotTask::WaitForInput() { _isWaitingForInput = true; }

void QBotTask::AreaClear(bool) { _eraseFlow->NextArea(_eraseMap); }

// Counts as the win itself: the loop stops here and the bonus is not played out. The first ending
// reported stands, and a later one is ignored.
void QBotTask::WaitForEnterBonusMode() {
    if (_isEnded) return;
    _isEnded = true;
    _isSuccess = true;
    _easyModeMoveUsed = _runtimeData->EasyModeMoveUsed;
    _gemCount = GemCountOf(_runtimeData->goal.targets());
}

void QBotTask::EraseEnd(bool success) {
    if (_isEnded) return;
    _isEnded = true;
    _isSuccess = success;
    _easyModeMoveUsed = _runtimeData->EasyModeMoveUsed;
    // A win reported here leaves the gem count alone; only the ask for bonus mode sets it.
    if (success) return;
    _isAlmostSucceeded = IsAlmostWon(_runtimeData->goal.targets());
}

// Adds up shortfalls only, so a surplus on one target does not make up for another: 10 of 12 and 9
// of 5 miss 2 in all. A total of 5 still counts as almost won, 6 does not.
bool QBotTask::IsAlmostWon(const std::vector<QLevelTargetData>& targets) {
    int missing = 0;
    for (const QLevelTargetData& t : targets)
        if (t.totalNeed - t.current > 0) missing += t.totalNeed - t.current;
    return missing <= 5;
}

// Starts from a fixed 20 and adds the coins collected, so 7 coins give 27.
int QBotTask::GemCountOf(const std::vector<QLevelTargetData>& targets) {
    int gems = 20;
    for (const QLevelTargetData& t : targets)
        if (t.target == QLvTarget::COIN) gems += t.current;
    return gems;
}

bool QBotTask::IsJamGoal() const {
    for (const QLevelTargetData& t : _runtimeData->goal.targets())
        if (t.target == QLvTarget::JAM) return true;
    return false;
}

// The unit depends on the mode, so a reader needs isTimeLevel from the same result to interpret
// the number.
float QBotTask::leftMoveOrTime() const {
    return _runtimeData->mode() == QMapMode::TIME ? _runtimeData->timeLeft
                                                  : static_cast<float>(_runtimeData->moveLeft);
}

const QEraseGoal& QBotTask::eraseGoal() const { return _runtimeData->goal; }

int QBotTask::shuffCount() const { return _runtimeData->autoShuffCount; }

// A snapshot of the flags and of the runtime data at the time of the call, so it describes the
// outcome only after Run has returned. QBotStatsRunner::ResultOf fills the same type from a
// headless play, and a field added here needs its counterpart there.
QBotTaskResult QBotTask::Result() const {
    QBotTaskResult r;
    r.levelId = _runtimeData->levelId;
    r.isEnded = _isEnded;
    r.isSuccess = _isSuccess;
    r.isAlmostSucceeded = _isAlmostSucceeded;
    r.isStuck = _isStuck;
    r.isTimeLevel = _runtimeData->mode() == QMapMode::TIME;
    r.leftMoveOrTime = leftMoveOrTime();
    r.movesUsed = _movesUsed;
    r.shuffCount = shuffCount();
    r.squareCount = _runtimeData->EraseStatisticsData.tournamentScore;
    r.candyCount = _runtimeData->EraseStatisticsData.candyCount;
    r.normalErased = _runtimeData->EraseStatisticsData.erasedNormalCount;
    r.easyModeMoveUsed = _easyModeMoveUsed;
    r.gemCount = _gemCount;
    r.targets = _runtimeData->goal.targets();
    return r;
}
