#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QCascadeMemo.h"
#include "game/match3/rules/QErasePattern.h"
#include "game/match3/rules/QTimelineExecutor.h"

class IEraseAnimPlayer;
class IEraseFlowListener;
class QEraseMsgResponse;
class QEraseRuntimeData;
class QPredefinedAnim;

// The move-resolution controller of one play. It turns the player's operations on the board into
// rule steps on the board's tick timeline and decides, each time the board has settled, what comes
// next: wait for the next move, clear a sub-area, enter bonus mode or end the level. It draws
// nothing: every visible consequence is an animation from the catalogue handed to the player. The
// level controller, the bot and the board-test runner make one each and tick its timeline.
class QEraseFlow {
public:
    POMVALE_NESTED_ENUM(BonusMode, std::int32_t, INIT = 0, WAITING = 1, RUNNING = 2)
    using ConstantWinReplace = std::vector<std::pair<QCoordinate, QElementName>>;

    // The player may be null (nothing is shown); so may the listener, and then a needed bonus mode
    // is entered at once and a cleared sub-area moves on at once.
    QEraseFlow(std::shared_ptr<QEraseRuntimeData> runtime, QPredefinedAnim& prefinedAnim,
               IEraseAnimPlayer* animPlayer, IEraseFlowListener* listener);
    ~QEraseFlow();
    QEraseFlow(const QEraseFlow&) = delete;
    QEraseFlow& operator=(const QEraseFlow&) = delete;

    // Starts resolving one board page; segments of an earlier page are dropped.
    void Start(std::shared_ptr<QEraseMap> eraseMap, bool hasBonusMode);

    // Player operations: true when accepted, false with nothing changed.
    bool Swap(QCoordinate from, QCoordinate to);
    bool SingleTap(QCoordinate co);
    bool DoubleTap(QCoordinate co);
    bool Spade(QCoordinate co, bool& showFailTip);
    bool Shuffle(QCoordinate co);
    bool ArrowBooster(QCoordinate co);
    bool CannonBooster(QCoordinate co);

    // Level-controller operations.
    bool ReplaceBoosterItems(bool isPreBooster, const std::vector<std::string>* items,
                             std::span<const QCoordinate> except, bool boosterBeside);
    std::optional<ConstantWinReplace> GetConstantWinReplaceZCoordinate(std::span<const QCoordinate> except,
                                                                       std::span<const QElementName> names);
    // Puts the win-streak gift pieces in place, each animation kConstantWinGap seconds after the
    // one before.
    static constexpr float kConstantWinGap = 0.06f;
    void ConstantWinBoosterReplace(const ConstantWinReplace& replace);
    void DecreaseTime(float seconds);
    bool EnterBonusMode();
    void Continue();
    void ForceEndGame();
    void NextArea(const std::shared_ptr<QEraseMap>& eraseMap);
    void MapClearDone();
    void DisableDrop() { _dropEnable = false; }
    void DebugInput() { _isWaitingForInput = false; }

    // Steps for the rule segments and stabilisation.
    // Applies a response to the board; the elements it created, generated ones first.
    std::vector<QEraseElementPtr> PlayRsp(QEraseMsgResponse& rsp);
    // Deals one message to the elements of its cells and collects their reactions.
    void DealOnePattern(const QEraseMsg& msg, QEraseMsgResponse& rsp);
    // One drop turn; the moved elements, empty when nothing moved.
    QEraseElementSet DropOneSeg();
    // The cascade's messages, empty when nothing matches or bonus mode made its specials.
    QEraseMsgList AutoMatchPattern();
    void ChainOver(bool initChain);
    int Combo();
    void DoSwap(bool valid);
    bool IsBonusTimeReachMax() const;
    void InsertMsgsToTimeline(const QEraseMsgList& msgs);
    void BonusModeChain();
    void EndGame(bool success);
    void ChangeBoosterToElement(const std::vector<std::string>* items);
    bool DoReplaceElement(std::span<const QCoordinate> except);
    void OnEraseNormalGroup(const QEraseElementPtr& e);
    void CollectSubscriptElement(const QEraseElementPtr& e);

    // What the spawner's easy mode reads.
    bool IsAutoEraseReachMaxAfterCompleteTargets() const;
    float GetGameMoveLeftProgress() const;
    float GetTargetProgress(int& leftCount) const;

    // Properties.
    bool isInBonusMode() const { return _bonusMode == BonusMode::RUNNING; }
    bool isBonusModeWaiting() const { return _bonusMode == BonusMode::WAITING; }
    BonusMode bonusMode() const { return _bonusMode; }
    bool isRunning() const { return _isRunning; }
    bool isWaitingForInput() const { return _isWaitingForInput; }
    // The chain's end waits for the views' landing bounces; until they end the board stays as it is.
    bool isChainHeldForBounce() const { return _chainHeldForBounce; }
    void SetChainHeldForBounce(bool held) { _chainHeldForBounce = held; }
    int autoEraseRound() const { return _autoEraseRound; }
    void SetAutoEraseRound(int value) { _autoEraseRound = value; }
    int comboEraseRound() const { return _comboEraseRound; }
    std::uint32_t operationBlockCount() const { return _operationBlockCount; }
    void SetOperationBlockCount(std::uint32_t value) { _operationBlockCount = value; }
    bool operatableWhileSegmentsNotEmpty() const { return _operationBlockCount == 0; }
    bool dropEnable() const { return _dropEnable; }
    QEraseRuntimeData& runtime() const { return *_eraseRuntime; }
    const std::shared_ptr<QEraseRuntimeData>& runtimePtr() const { return _eraseRuntime; }
    QEraseMap& eraseMap() const { return *_eraseMap; }
    const std::shared_ptr<QEraseMap>& eraseMapPtr() const { return _eraseMap; }
    QTimelineExecutor& timeline() { return _timelineExecutor; }
    QPredefinedAnim& prefinedAnim() const { return *_prefinedAnim; }
    IEraseAnimPlayer* animPlayer() const { return _animPlayer; }
    const std::vector<QElementName>& needReplaces() const { return _needReplaces; }
    // Hands animations to the player, when there is one.
    void AddAnim(const QEraseAnimPtr& anim) const;
    void AddAnim(const QEraseAnims& anims) const;

    // Set by the spawner and the play state (easy mode).
    bool isTriggerEasyMode = false;
    int generateSpecialThisMoveUnderEasyMode = 0;
    bool isOpenEasyMode = false;
    // Set by the bot while it values candidate moves.
    bool isAiDecision = false;
    // The play runs in the level editor.
    bool isEditor = false;
    // Moves resolved on this flow, counted when each move is done.
    int operationRound = 0;
    // The first cell of a two-tap swap; invalid when none.
    QCoordinate lastTapCoordinate = QCoordinate::invalid;

    static constexpr float ComboMaxInterval = 1.5f;

private:
    void WaitForInput();
    void ApplyRemovals(QEraseMsgResponse& rsp);
    void ApplyGenerations(QEraseMsgResponse& rsp, std::vector<QEraseElementPtr>& created);
    void ApplyReplacements(QEraseMsgResponse& rsp, std::vector<QEraseElementPtr>& created);
    // Column and row tests of the boosters.
    bool ColumnHasCell(int x, int yFrom, int yTo) const;
    bool RowHasCell(int y, int xFrom, int xTo) const;
    bool PlayLineBooster(QCoordinate co, bool horizontal);

    std::shared_ptr<QEraseMap> _eraseMap;
    std::shared_ptr<QEraseRuntimeData> _eraseRuntime;
    QTimelineExecutor _timelineExecutor;
    QPredefinedAnim* _prefinedAnim;
    IEraseAnimPlayer* _animPlayer;
    IEraseFlowListener* _listener;
    BonusMode _bonusMode = BonusMode::INIT;
    bool _isRunning = false;
    bool _hasBonusMode = false;
    bool _isWaitingForInput = false;
    bool _chainHeldForBounce = false;
    int _bonusTimeMaxSpecial = 2;
    int _autoEraseRound = 0;
    int _bonusAutoEraseMax = 0;
    float _lastComboTimestamp = 0.0f;
    int _comboEraseRound = 1;
    std::uint32_t _operationBlockCount = 0;
    bool _dropEnable = true;
    std::vector<QElementName> _needReplaces;
    QCascadeMemo _cascadeMemo;
};
