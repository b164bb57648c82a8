/*
 * Turns player operations into timeline segments and decides what follows once the board has
 * settled. Operations test the board, then insert segments or play a response. The drop segment
 * calls DropOneSeg and AutoMatchPattern, and ends in ChainOver when nothing else is on the
 * timeline. ChainOver picks the next stage, and the bonus state, the waiting flag and the round
 * count carry that choice between ticks. Start supplies the map, so it comes before any ticking.
 */
#include "game/match3/rules/QEraseFlow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/IEraseAnimPlayer.h"
#include "game/match3/rules/IEraseFlowListener.h"
#include "game/match3/rules/QEraseGameTime.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QSegmentMarks.h"
#include "game/match3/rules/QStableUtil.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

// Sends nothing when no event bus exists, so a play can run without one.
template <typename Event, typename... Args>
void SendEvent(Args&&... args) {
    if (auto* bus = QEventManager::Existing()) bus->Send(Event::Create(std::forward<Args>(args)...));
}

float SecPerSeg() { return QSegmentConfig::Current().SecPerSeg(); }

}  // namespace

QEraseFlow::QEraseFlow(std::shared_ptr<QEraseRuntimeData> runtime, QPredefinedAnim& prefinedAnim,
                       IEraseAnimPlayer* animPlayer, IEraseFlowListener* listener)
    : _eraseRuntime(std::move(runtime)),
      _prefinedAnim(&prefinedAnim),
      _animPlayer(animPlayer),
      _listener(listener) {
    // Without this config row the limit stays 0, and the round test in
    // IsAutoEraseReachMaxAfterCompleteTargets passes from round 0 on.
    if (auto config = QTableManager::Instance().GetGameConfigByID("group01"))
        _bonusAutoEraseMax = config->M3AutoEraseLimit();
    if (_eraseRuntime && !_eraseRuntime->goal.IsCoinGoal() && _eraseRuntime->extraMapData)
        isOpenEasyMode = _eraseRuntime->extraMapData->IsOpenEasyMode();
}

QEraseFlow::~QEraseFlow() = default;

// Life of a page

void QEraseFlow::Start(std::shared_ptr<QEraseMap> eraseMap, bool hasBonusMode) {
    _eraseMap = std::move(eraseMap);
    // The memo describes the last board searched in vain; a new map has to be searched afresh.
    _cascadeMemo.Forget();
    _bonusMode = BonusMode::INIT;
    _autoEraseRound = 0;
    _isRunning = true;
    _hasBonusMode = hasBonusMode;
    _chainHeldForBounce = false;
    lastTapCoordinate = QCoordinate::invalid;
    QPatternHelper::Reset();
    _timelineExecutor.StartTimeline();
    QStableUtil::StablizeInit(*this);
    // The flag reaches ChainOver as initChain. The drop segments that follow this one are inserted
    // with false, so it marks only a chain that ends in the first drop step.
    _timelineExecutor.InsertDropSegment(*this, true);
}

// Player operations

bool QEraseFlow::Swap(QCoordinate from, QCoordinate to) {
    if (!_eraseMap || !_eraseMap->CanSwap(from, to)) return false;
    // The waiting flag stays set here. DoSwap clears it, and only for a valid swap, so an invalid
    // one leaves the board waiting.
    _timelineExecutor.InsertSwapSegment(*this, from, to);
    return true;
}

// Returns true only when this tap completes a swap; choosing a first cell returns false. With
// (3,4) remembered, a tap on (4,4) differs by 1 in x and 0 in y, so the swap is tried. A tap on
// (4,5) is diagonal and becomes the new first cell if it can swap.
bool QEraseFlow::SingleTap(QCoordinate co) {
    if (!_eraseMap) return false;
    if (_eraseMap->GetCell(co) == nullptr) {
        lastTapCoordinate = QCoordinate::invalid;
        _prefinedAnim->HideTapEffect();
        return false;
    }
    const QCoordinate first = lastTapCoordinate;
    const bool neighbours = (std::abs(first.x - co.x) == 1 && first.y == co.y) ||
                            (std::abs(first.y - co.y) == 1 && first.x == co.x);
    if (first != QCoordinate::invalid && neighbours && _eraseMap->CanSwap(first, co)) {
        bool result = Swap(first, co);
        lastTapCoordinate = QCoordinate::invalid;
        _prefinedAnim->HideTapEffect();
        return result;
    }
    const bool canSwap = _eraseMap->GetCell(co)->canSwap();
    // A cell that cannot swap clears the selection, so the next tap starts a new pair.
    lastTapCoordinate = canSwap ? co : QCoordinate::invalid;
    _prefinedAnim->ShowTapEffect(co, canSwap);
    return false;
}

bool QEraseFlow::DoubleTap(QCoordinate co) {
    if (!_eraseMap) return false;
    QEraseCell* cell = _eraseMap->GetCell(co);
    if (cell == nullptr) return false;
    // The segment holds the piece beyond this call, so it needs a shared pointer instead of the
    // raw one MsgTarget gives.
    QEraseElementPtr target = QSegmentMarks::ShareOf(*cell, cell->MsgTarget(QEraseDefine::MSG_DOUBLE_TAP, 0));
    if (!target) return false;
    // The drop step returns at once while this flag is set; clearing it lets the board move again.
    _isWaitingForInput = false;
    _timelineExecutor.InsertDoubleTapSegment(*this, target);
    return true;
}

// Both ends are included, and a range with yFrom above yTo holds no cell.
bool QEraseFlow::ColumnHasCell(int x, int yFrom, int yTo) const {
    for (int y = yFrom; y <= yTo; ++y)
        if (_eraseMap->IsInside({x, y})) return true;
    return false;
}

bool QEraseFlow::RowHasCell(int y, int xFrom, int xTo) const {
    for (int x = xFrom; x <= xTo; ++x)
        if (_eraseMap->IsInside({x, y})) return true;
    return false;
}

bool QEraseFlow::Spade(QCoordinate co, bool& showFailTip) {
    showFailTip = false;
    if (!_eraseMap) return false;
    // The tap must lie on a cell or between cells of its column. With cells only at y 2 and 6, a
    // tap at 4 passes and one at 0 fails. Past this test a refusal shows the tip, so a tap on an
    // inner hole does and one outside the board does not.
    if (!ColumnHasCell(co.x, 0, co.y) || !ColumnHasCell(co.x, co.y, _eraseMap->height() - 1)) return false;
    showFailTip = true;
    QEraseCell* cell = _eraseMap->GetCell(co);
    if (cell == nullptr) return false;
    QEraseElement* target = cell->MsgTarget(QEraseDefine::MSG_SPADE_TAP, 0);
    if (target == nullptr) return false;
    _isWaitingForInput = false;
    const QSegmentConfig& config = QSegmentConfig::Current();
    const float hammerSeconds = static_cast<float>(config.Hammer_Animation_Seg) * SecPerSeg();
    _timelineExecutor.InsertAnimSegment(*this, {_prefinedAnim->Hammer(co, hammerSeconds)});
    _timelineExecutor.InsertMatchSegment(
        *this, QPatternHelper::SpadeTapPattern(target->coordinate(), config.Hammer_Animation_Seg));
    // On jam levels the struck cell also gets jam if it has none and can take it. Both messages
    // use the hammer's tick count, so the jam does not appear ahead of the blow.
    if (_eraseRuntime->goal.HasTarget(QLvTarget::JAM) && !cell->hasJam() && cell->canSpreadJam())
        _timelineExecutor.InsertMatchSegment(
            *this, QPatternHelper::CreateJamPattern({co}, co, config.Hammer_Animation_Seg));
    return true;
}

bool QEraseFlow::PlayLineBooster(QCoordinate co, bool horizontal) {
    const bool hasJam = horizontal ? QMapPickUtil::SameLineHHasJam(*_eraseMap, co)
                                   : QMapPickUtil::SameLineVHasJam(*_eraseMap, co);
    _isWaitingForInput = false;
    QEraseMsgResponse rsp;
    QEraseMsgList msgs = horizontal ? QPatternHelper::ArrowBooster(*_eraseMap, co, hasJam)
                                    : QPatternHelper::CannonBooster(*_eraseMap, co, hasJam);
    for (const PreEraseCellData& data : QPatternHelper::GetPreEraseDate(msgs, *this, 0)) rsp.PreErase(data);
    rsp.Pattern(msgs);
    rsp.Animate(horizontal ? _prefinedAnim->ArrowErase(co) : _prefinedAnim->CannonErase(co));
    PlayRsp(rsp);
    // The patterns are read back from the response after it was played, so the timeline gets what
    // the response holds by then.
    InsertMsgsToTimeline(rsp.patterns());
    return true;
}

bool QEraseFlow::ArrowBooster(QCoordinate co) {
    if (!_eraseMap) return false;
    // Rows outside the current area are refused, with both border rows allowed. The tapped square
    // itself may be a hole as long as the row has some cell within the area; CannonBooster does
    // the same by column.
    if (co.y < _eraseMap->areaYBegin() || co.y > _eraseMap->areaYEnd()) return false;
    if (!RowHasCell(co.y, _eraseMap->areaXBegin(), _eraseMap->areaXEnd())) return false;
    return PlayLineBooster(co, true);
}

bool QEraseFlow::CannonBooster(QCoordinate co) {
    if (!_eraseMap) return false;
    if (co.x < _eraseMap->areaXBegin() || co.x > _eraseMap->areaXEnd()) return false;
    if (!ColumnHasCell(co.x, _eraseMap->areaYBegin(), _eraseMap->areaYEnd())) return false;
    return PlayLineBooster(co, false);
}

bool QEraseFlow::Shuffle(QCoordinate co) {
    if (!_eraseMap) return false;
    if (!ColumnHasCell(co.x, _eraseMap->areaYBegin(), co.y) ||
        !ColumnHasCell(co.x, co.y, _eraseMap->areaYEnd()))
        return false;
    // A refused shuffle returns before the flag is touched, so the flow goes on waiting for input.
    if (!_eraseMap->CheckAndShuffle(true)) return false;
    QStableUtil::ShuffleAnimation(*this);
    _isWaitingForInput = false;
    return true;
}

// Boosters placed on the board

bool QEraseFlow::ReplaceBoosterItems(bool /*isPreBooster*/, const std::vector<std::string>* items,
                                     std::span<const QCoordinate> except, bool /*boosterBeside*/) {
    ChangeBoosterToElement(items);
    return DoReplaceElement(except);
}

void QEraseFlow::ChangeBoosterToElement(const std::vector<std::string>* items) {
    // An absent or empty list keeps the names already queued, so DoReplaceElement can still place
    // leftovers.
    if (items == nullptr || items->empty()) return;
    _needReplaces.clear();
    for (const std::string& id : *items)
        for (QElementName name : QEraseDefine::BoosterToElements(id)) _needReplaces.push_back(name);
}

// Takes names from the front of the queue; those without a position stay there, and ChainOver
// tries them again at a later settle. Three names and two positions place two pieces and keep one
// name.
bool QEraseFlow::DoReplaceElement(std::span<const QCoordinate> except) {
    if (_needReplaces.empty() || !_eraseMap) return false;
    auto positions = _eraseMap->FindItemReplace(_needReplaces, except);
    if (!positions) return false;
    const std::uint32_t spacing = QSegmentConfig::Current().Common_Pre_Booster_Seg;
    QEraseMsgResponse rsp;
    for (std::size_t i = 0; i < positions->size() && !_needReplaces.empty(); ++i) {
        QCoordinate co = (*positions)[i];
        QElementName name = _needReplaces.front();
        _needReplaces.erase(_needReplaces.begin());
        QEraseElementPtr old = _eraseMap->GetElementOrEmpty(co, QElementLayer::OBJECT);
        // Pieces start one after another. With a spacing of 4 ticks, pieces 0, 1 and 2 get delays
        // of 0, 4 and 8 ticks in seconds, and their cells are blocked with the same tick counts.
        const float delay = static_cast<float>(i * spacing) * SecPerSeg();
        rsp.Modify(old, name, delay, [this](const QEraseElementPtr& o, const QEraseElementPtr& n, float d) {
            return _prefinedAnim->ModifyBooster(o, n, d);
        });
        rsp.BlockCell(co, static_cast<int>(i * spacing));
    }
    PlayRsp(rsp);
    return true;
}

// Pairs positions with names in order and stops at the shorter list: five names and three
// positions give three pairs. The booster queue is not involved.
std::optional<QEraseFlow::ConstantWinReplace> QEraseFlow::GetConstantWinReplaceZCoordinate(
    std::span<const QCoordinate> except, std::span<const QElementName> names) {
    if (names.empty() || !_eraseMap) return std::nullopt;
    auto positions = _eraseMap->FindItemReplace(names, except);
    if (!positions) return std::nullopt;
    ConstantWinReplace result;
    for (std::size_t i = 0; i < positions->size() && i < names.size(); ++i)
        result.emplace_back((*positions)[i], names[i]);
    return result;
}

void QEraseFlow::ConstantWinBoosterReplace(const ConstantWinReplace& replace) {
    QEraseMsgResponse rsp;
    int a = 0;
    for (const auto& [co, name] : replace) {
        QEraseElementPtr old = _eraseMap->GetElementOrEmpty(co, QElementLayer::OBJECT);
        // The delay is in seconds, not ticks: the first three pieces get 0, 0.06 and 0.12.
        rsp.Modify(old, name, static_cast<float>(a) * kConstantWinGap,
                   [this](const QEraseElementPtr& o, const QEraseElementPtr& n, float d) {
                       return _prefinedAnim->ConstantWinBoosterReplace(o, n, d);
                   });
        ++a;
    }
    PlayRsp(rsp);
}

// Time, bonus mode and the end of the play

void QEraseFlow::DecreaseTime(float seconds) {
    // The clock stands still while the flow waits to enter bonus mode.
    if (_bonusMode == BonusMode::WAITING) return;
    _eraseRuntime->DecreaseTime(seconds);
    // Time running out ends the play here only between moves. During a chain, ChainOver tests the
    // limit once the board has settled, so a running cascade can still finish the goal.
    if (_isWaitingForInput && _eraseRuntime->IsLimitReached()) {
        if (_eraseRuntime->goal.IsCoinGoal())
            BonusModeChain();
        else
            EndGame(false);
    }
}

bool QEraseFlow::EnterBonusMode() {
    if (!_hasBonusMode || _bonusMode != BonusMode::WAITING) return false;
    // The state must change before BonusModeChain runs, which would otherwise take its
    // not-yet-running path.
    _bonusMode = BonusMode::RUNNING;
    _isWaitingForInput = false;
    BonusModeChain();
    return true;
}

void QEraseFlow::BonusModeChain() {
    if (_bonusMode == BonusMode::RUNNING) {
        // True means the bonus still has something to play, and the level ends only once this step
        // returns false.
        if (QStableUtil::StablizeBonus(*this)) return;
        EndGame(true);
        return;
    }
    if (_hasBonusMode && QStableUtil::IsNeedEnterBonusMode(*this)) {
        // A repeated call while waiting must neither record the success twice nor call the
        // listener again.
        if (_bonusMode == BonusMode::WAITING) return;
        _eraseRuntime->RecordLevelSuccess();
        // Set before either call below, because EnterBonusMode refuses any other state, also when
        // the listener calls it straight from its callback.
        _bonusMode = BonusMode::WAITING;
        if (_listener != nullptr)
            _listener->WaitForEnterBonusMode();
        else
            EnterBonusMode();
        return;
    }
    EndGame(true);
}

void QEraseFlow::EndGame(bool success) {
    // Paused and not stopped, so that Continue can resume the same timeline.
    _timelineExecutor.PauseTimeline();
    _eraseRuntime->End();
    if (_listener != nullptr) _listener->EraseEnd(success);
}

// Unlike EndGame, this stops the timeline and does not tell the listener.
void QEraseFlow::ForceEndGame() {
    _timelineExecutor.StopTimeline();
    _eraseRuntime->End();
}

void QEraseFlow::Continue() {
    _timelineExecutor.ResumeTimeline();
    // Back to the initial state, so bonus mode can be offered again later in the continued play.
    _bonusMode = BonusMode::INIT;
    _autoEraseRound = 0;
}

void QEraseFlow::NextArea(const std::shared_ptr<QEraseMap>& eraseMap) {
    // A null map keeps the current one and only moves it to its next area.
    if (eraseMap) _eraseMap = eraseMap;
    _eraseMap->MoveToNextArea();
    // The goal reads the map, so the map has to be moved on first.
    _eraseRuntime->goal.NextArea(*_eraseMap);
    _timelineExecutor.ResumeTimeline();
    QStableUtil::StablizeInit(*this);
    QStableUtil::StablizeChainOver(*this, false, _dropEnable);
    // The new area's pieces still have to fall in: its chain ends through the drop step.
    _chainHeldForBounce = false;
}

void QEraseFlow::MapClearDone() { _timelineExecutor.ResumeTimeline(); }

// Settling

QEraseElementSet QEraseFlow::DropOneSeg() {
    if (!_dropEnable || !_eraseMap) return {};
    QEraseElementSet moved = _eraseMap->DropOneSeg(this);
    // Read every call: the bonus skip switches the catalogue to empty in mid-play.
    const bool empty = _prefinedAnim->isEmptyAnim;
    // With an empty catalogue the drop moves are cleared instead of shown; otherwise generated
    // pieces get their spawn animation.
    for (const auto& e : moved) {
        if (empty)
            e->dropInfo().Clear();
        else if (e->dropInfo().isGen())
            AddAnim(_prefinedAnim->DropGen(e));
        e->dropInfo().HandToView();
    }
    return moved;
}

QEraseMsgList QEraseFlow::AutoMatchPattern() {
    if (IsBonusTimeReachMax()) return {};
    // A search over a board that reads as it did when the last one found nothing, or differs only
    // where no match can be, finds nothing again and draws nothing: most ticks of a move end here.
    if (!_cascadeMemo.MayFindMatch(*_eraseMap)) return {};
    auto patterns = QPatternUtil::FindErasePatterns(*_eraseMap, std::nullopt);
    // Only a search that found nothing is remembered. After a hit the memo is dropped, so the next
    // call searches again.
    if (patterns.empty())
        _cascadeMemo.Remember(*_eraseMap);
    else
        _cascadeMemo.Forget();
    QEraseMsgList msgs = QPatternHelper::PatternMsgs(*_eraseMap, patterns);
    // Rounds and combo count once per call with messages: three groups found together add one
    // round.
    if (!msgs.empty()) {
        ++_autoEraseRound;
        Combo();
    }
    return msgs;
}

// Counts calls that follow each other within 1.5 seconds. Calls at 10.0, 11.2 and 13.0 after a
// long pause give 1, 2 and 1, since the last gap is 1.8. A gap of exactly 1.5 still continues the
// combo.
int QEraseFlow::Combo() {
    const float now = QEraseGameTime::Now();
    if (now - _lastComboTimestamp > ComboMaxInterval)
        _comboEraseRound = 1;
    else
        ++_comboEraseRound;
    _lastComboTimestamp = now;
    return _comboEraseRound;
}

void QEraseFlow::DoSwap(bool valid) {
    if (valid) _isWaitingForInput = false;
}

// Once the bonus has made its 2 specials, AutoMatchPattern returns nothing, so further cascades
// are not started.
bool QEraseFlow::IsBonusTimeReachMax() const {
    return _bonusMode == BonusMode::RUNNING &&
           _eraseRuntime->EraseStatisticsData.genSpecialCountInBonus >= _bonusTimeMaxSpecial;
}

bool QEraseFlow::IsAutoEraseReachMaxAfterCompleteTargets() const {
    return _autoEraseRound >= _bonusAutoEraseMax &&
           (_bonusMode == BonusMode::RUNNING || _eraseRuntime->goal.IsTargetFinished());
}

float QEraseFlow::GetGameMoveLeftProgress() const {
    // The casts keep the fraction: 5 of 20 moves gives 0.25, where integer division would give 0.
    return static_cast<float>(_eraseRuntime->moveLeft) / static_cast<float>(_eraseRuntime->moveTotal);
}

float QEraseFlow::GetTargetProgress(int& leftCount) const {
    return _eraseRuntime->GetGameTargetProgress(leftCount);
}

void QEraseFlow::InsertMsgsToTimeline(const QEraseMsgList& msgs) {
    for (const auto& msg : msgs) _timelineExecutor.InsertMatchSegment(*this, msg);
}

// The order of the tests decides the outcome, and the first that applies ends the call.
// Stabilisation and queued boosters come first because they can change the board again, so the
// goal is judged only when neither has work left.
void QEraseFlow::ChainOver(bool initChain) {
    if (QStableUtil::StablizeChainOver(*this, initChain, _dropEnable)) return;
    if (!_needReplaces.empty() && DoReplaceElement({})) return;
    // Tested before the move limit, so a goal reached with the last move still counts as success.
    if (_eraseRuntime->goal.IsTargetFinished()) {
        BonusModeChain();
        return;
    }
    if (QStableUtil::StablizeIsAreaFinish(*_eraseMap, _eraseRuntime->goal)) {
        const bool doClear = QStableUtil::StablizeAreaClear(*this);
        // The timeline rests until NextArea or MapClearDone resumes it.
        _timelineExecutor.PauseTimeline();
        if (_listener != nullptr)
            _listener->AreaClear(doClear);
        else
            NextArea(_eraseMap);  // without a listener nobody would move the board on
        return;
    }
    // Waiting needs both a move left within the limit and a possible swap on the board; lacking
    // either ends the play below.
    if (!_eraseRuntime->IsLimitReached() && _eraseMap->HasPossibleMove()) {
        WaitForInput();
        return;
    }
    // A coin level cannot be lost here: running out leads it through the bonus chain, which ends
    // in success.
    if (!_eraseRuntime->goal.IsCoinGoal()) {
        EndGame(false);
        return;
    }
    BonusModeChain();
}

void QEraseFlow::WaitForInput() {
    // Keeps the event and the listener call to one per wait.
    if (_isWaitingForInput) return;
    SendEvent<GameEvents::GameMatchWaitForInput>();
    // Set before the listener is called, so an operation started from its callback can clear the
    // flag without it being set again afterwards.
    _isWaitingForInput = true;
    if (_listener != nullptr) _listener->WaitForInput();
    // The listener reads the cascade's round count for its praise before it starts again.
    _autoEraseRound = 0;
}

void QEraseFlow::AddAnim(const QEraseAnimPtr& anim) const {
    // Missing players and empty animations are ignored, so callers need not test for either.
    if (_animPlayer != nullptr && anim) _animPlayer->AddAnim(anim);
}

void QEraseFlow::AddAnim(const QEraseAnims& anims) const {
    for (const auto& anim : anims) AddAnim(anim);
}
