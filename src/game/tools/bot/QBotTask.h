#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/match3/model/BoosterItem.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/rules/IEraseFlowListener.h"
#include "game/tools/bot/QBotAI.h"
#include "game/tools/bot/QBotTaskResult.h"

class QEraseMap;
class QEraseMapData;
class QEraseMapExtraData;
class QEraseRuntimeData;
class QEraseFlow;
class QEraseGoal;

// One headless play of a level from start to end with the bot choosing every move, for the
// editor's batches (the designers' statistics play the same simulation through the headless
// play, so that each run replays from the command line). It draws nothing; the run is a win as soon as
// every target is reached, before the bonus phase. Whoever runs it seeds both random streams.
class QBotTask : public IEraseFlowListener, public QEraseCurrentPlay {
public:
    // A move's resolution that has not come back to a wait or an end within this many ticks is
    // stuck: a board that never settles, or a refused move that leaves the flow waiting silently.
    static constexpr std::uint32_t MOVE_TICK_BUDGET = 20'000;

    QBotTask(int levelId, std::shared_ptr<const QEraseMapData> mapData,
             std::shared_ptr<QEraseMapExtraData> extMapData, std::optional<std::vector<BoosterItem>> boosters,
             bool aiSuccessMode);
    ~QBotTask() override;
    QBotTask(const QBotTask&) = delete;
    QBotTask& operator=(const QBotTask&) = delete;

    void Run();

    // The flow's calls.
    void EraseEnd(bool success) override;
    void WaitForEnterBonusMode() override;
    void WaitForInput() override;
    void AreaClear(bool doClear) override;

    // The play the rules ask about while the run lasts.
    bool IsJamGoal() const override;
    bool IsEditor() const override { return true; }
    QEraseFlow* Flow() const override { return _eraseFlow.get(); }

    bool isSuccess() const { return _isSuccess; }
    bool isEnded() const { return _isEnded; }
    bool isStuck() const { return _isStuck; }
    bool isAlmostSucceeded() const { return _isAlmostSucceeded; }
    float leftMoveOrTime() const;
    int shuffCount() const;
    int EasyModeMoveUsed() const { return _easyModeMoveUsed; }
    void SetEasyModeMoveUsed(int value) { _easyModeMoveUsed = value; }
    int GemCount() const { return _gemCount; }
    int movesUsed() const { return _movesUsed; }
    std::uint64_t ticks() const { return _ticks; }
    const QEraseRuntimeData& runtimeData() const { return *_runtimeData; }
    const QEraseGoal& eraseGoal() const;
    const QEraseMapData& mapData() const { return *_mapData; }
    // A lost run came close: at most five pieces still missing over all targets (a level without
    // targets counts as close).
    static bool IsAlmostWon(const std::vector<QLevelTargetData>& targets);
    // The gems a win reports: what the coin targets collected, plus a flat 20.
    static int GemCountOf(const std::vector<QLevelTargetData>& targets);
    // Everything the statistics read, taken when the run ended.
    QBotTaskResult Result() const;

private:
    std::shared_ptr<const QEraseMapData> _mapData;
    std::shared_ptr<QEraseRuntimeData> _runtimeData;
    std::shared_ptr<QEraseMap> _eraseMap;
    std::unique_ptr<QEraseFlow> _eraseFlow;
    QBotAI _ai;
    bool _isWaitingForInput = false;
    bool _isEnded = false;
    bool _isSuccess = false;
    bool _isAlmostSucceeded = false;
    bool _isStuck = false;
    int _easyModeMoveUsed = 0;
    int _gemCount = 0;
    int _movesUsed = 0;
    std::uint64_t _ticks = 0;
};
