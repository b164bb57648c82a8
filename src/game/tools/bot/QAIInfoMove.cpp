/*
 * Derives move statistics from a batch of runs, taking the moves used in a run as the run limit
 * minus what was left. LoadInfo resets and fills the public fields, and Labels only formats them,
 * so it shows zeros until LoadInfo has run.
 */
#include "game/tools/bot/QAIInfoMove.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/match3/model/QEraseMapData.h"

QAIInfoMove::QAIInfoMove(std::shared_ptr<const QEraseMapData> mapData, int runMoveLimit, int winRate)
    : _mapData(std::move(mapData)), _runMoveLimit(runMoveLimit), _winRate(std::clamp(winRate, 0, 100)) {}

void QAIInfoMove::LoadInfo(const std::vector<QBotTaskResult>& tasks) {
    runCount = static_cast<int>(tasks.size());
    moveMax = 0.0f;
    // Starts above any expected count so that the first run lowers it; an empty batch puts it back
    // to 0.
    moveMin = 1'000'000.0f;
    moveAvg = moveDxd = shuffleAvg = normalCountAvg = 0.0f;
    recommondMove = 0;
    if (tasks.empty()) {
        moveMin = 0.0f;
        return;
    }
    const auto limit = static_cast<float>(_runMoveLimit);
    const auto runs = static_cast<float>(runCount);
    for (const QBotTaskResult& t : tasks) {
        const float used = limit - t.leftMoveOrTime;
        moveMax = std::max(moveMax, used);
        moveMin = std::min(moveMin, used);
        moveAvg += used;
        shuffleAvg += static_cast<float>(t.shuffCount);
        normalCountAvg += static_cast<float>(t.normalErased);
    }
    moveAvg /= runs;
    shuffleAvg /= runs;
    normalCountAvg /= runs;
    float squares = 0.0f;
    for (const QBotTaskResult& t : tasks) {
        const float d = limit - t.leftMoveOrTime - moveAvg;
        squares += d * d;
    }
    // The standard deviation as a share of the mean: runs of 10 and 30 moves have mean 20 and
    // deviation 10, giving 0.5.
    moveDxd = moveAvg == 0.0f ? 0.0f : std::sqrt(squares / runs) / moveAvg;

    // Three groups in run order; in each, the run at the level's intended win rate when sorted
    // by what was left. Runs less than a move apart count as equal, so the sort keys are whole.
    const std::size_t third = tasks.size() / 3;
    // The last group takes the remainder: 100 runs split into 33, 33 and 34. With fewer than three
    // runs the first two groups are empty, but the last never is, so groups ends up at least 1.
    const std::size_t bounds[4] = {0, third, 2 * third, tasks.size()};
    float sum = 0.0f;
    int groups = 0;
    for (int g = 0; g < 3; ++g) {
        std::vector<const QBotTaskResult*> group;
        for (std::size_t i = bounds[g]; i < bounds[g + 1]; ++i) group.push_back(&tasks[i]);
        if (group.empty()) continue;
        std::stable_sort(group.begin(), group.end(), [](const QBotTaskResult* a, const QBotTaskResult* b) {
            return std::trunc(a->leftMoveOrTime) > std::trunc(b->leftMoveOrTime);
        });
        const int n = static_cast<int>(group.size());
        // Most moves left comes first, so 33 runs at a win rate of 50 give position 16: the limit
        // that about half the group would have met. The lower bound of 1 keeps the index valid
        // when the product rounds down to 0.
        const int position = std::max(1, n * _winRate / 100);
        sum += limit - group[static_cast<std::size_t>(position - 1)]->leftMoveOrTime;
        ++groups;
    }
    recommondMove = static_cast<int>(std::nearbyint(sum / static_cast<float>(groups)));
}

std::vector<std::string> QAIInfoMove::Labels() const {
    return {
        fmt::format("运行次数：{}", runCount),
        fmt::format("最高步数：{}", moveMax),
        fmt::format("最低步数：{}", moveMin),
        fmt::format("平均步数：{}", moveAvg),
        fmt::format("步数标准方差：{}", moveDxd),
        fmt::format("推荐步数：{}", recommondMove),
        fmt::format("平均shuffle次数: {}", shuffleAvg),
        fmt::format("普通元素平均消除数量: {}", normalCountAvg),
    };
}
