/*
 * Keeps the results of one batch of bot runs and turns them into label text. Begin or BeginRunMove
 * resets the counters and picks the analysis, AddTask collects each result, and Finish passes the
 * whole list to that analysis once. Labels follows _state, so it reads the analysis only after
 * Finish.
 */
#include "game/tools/bot/QBotTaskCollections.h"

#include <fmt/format.h>

#include "game/match3/model/QEraseMapData.h"
#include "game/tools/bot/QAIInfoMove.h"
#include "game/tools/bot/QAIInfoNormal.h"

void QBotTaskCollections::Begin(int count, std::shared_ptr<const QEraseMapData> mapData, int mapCellCount) {
    _allBotTasks.clear();
    _runCount = count;
    _winCount = 0;
    _mapData = std::move(mapData);
    // The parameter has been moved from by now, so the analysis must take the member.
    _analysis = std::make_unique<QAIInfoNormal>(_mapData, mapCellCount);
    _state = State::RUNNING;
}

void QBotTaskCollections::BeginRunMove(int count, std::shared_ptr<const QEraseMapData> mapData, int winrate) {
    _allBotTasks.clear();
    _runCount = count;
    _winCount = 0;
    _runMoveLimit = RUN_MOVE_LIMIT;
    _mapData = std::move(mapData);
    _analysis = std::make_unique<QAIInfoMove>(_mapData, RUN_MOVE_LIMIT, winrate);
    _state = State::RUNNING;
}

void QBotTaskCollections::AddTask(QBotTaskResult task) {
    if (task.isSuccess) ++_winCount;
    _allBotTasks.push_back(std::move(task));
}

void QBotTaskCollections::Finish() {
    if (_analysis) _analysis->LoadInfo(_allBotTasks);
    _state = State::FINISHED;
}

std::vector<std::string> QBotTaskCollections::Labels() const {
    if (_state == State::RUNNING) {
        // A batch of no runs shows no progress rather than a division by zero.
        const float planned = static_cast<float>(_runCount);
        // Both figures divide by the planned count: with 50 planned, 10 done and 5 won they read
        // 10.00% and 20.00%.
        const float won = planned > 0 ? static_cast<float>(_winCount) / planned * 100.0f : 0.0f;
        const float done = planned > 0 ? static_cast<float>(_allBotTasks.size()) / planned * 100.0f : 0.0f;
        return {fmt::format("胜率: {:.2f}%", won), fmt::format("进度: {:.2f}%", done)};
    }
    if (_state == State::FINISHED && _analysis) return _analysis->Labels();
    return {};
}
