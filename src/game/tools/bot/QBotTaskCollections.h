#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "game/tools/bot/IAIAnalysis.h"
#include "game/tools/bot/QBotTaskResult.h"

class QEraseMapData;

// A batch of bot runs of one level, as the editor starts them one per frame: it counts the wins
// while the batch runs and hands the finished batch to its statistics page.
class QBotTaskCollections {
public:
    POMVALE_NESTED_ENUM(State, std::int32_t, INIT = 0, RUNNING = 1, FINISHED = 2)

    // The batch for a win rate and play statistics.
    void Begin(int count, std::shared_ptr<const QEraseMapData> mapData, int mapCellCount);
    // The batch for the moves a level needs, run with a limit of 1000 moves.
    void BeginRunMove(int count, std::shared_ptr<const QEraseMapData> mapData, int winrate);
    void AddTask(QBotTaskResult task);
    void Finish();
    void Clear() { _state = State::INIT; }

    // What the editor shows: progress while running, the statistics once finished.
    std::vector<std::string> Labels() const;

    State state() const { return _state; }
    int runMoveLimit() const { return _runMoveLimit; }
    int winCount() const { return _winCount; }
    const std::vector<QBotTaskResult>& tasks() const { return _allBotTasks; }
    const IAIAnalysis* analysis() const { return _analysis.get(); }

    static constexpr int RUN_MOVE_LIMIT = 1000;

private:
    std::vector<QBotTaskResult> _allBotTasks;
    int _runCount = 0;
    int _winCount = 0;
    int _runMoveLimit = 0;
    std::shared_ptr<const QEraseMapData> _mapData;
    std::unique_ptr<IAIAnalysis> _analysis;
    State _state = State::INIT;
};
