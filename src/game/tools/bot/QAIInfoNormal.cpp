/*
 * Summarises a batch of bot runs as win rate, averages over wins and over losses, and the targets
 * the losses missed. LoadInfo sums everything in one pass, divides by the number of runs, wins or
 * losses, and makes a second pass for streaks of losses. Labels formats the stored results and
 * leaves out the lines that have no wins or no losses to describe.
 */
#include "game/tools/bot/QAIInfoNormal.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseMapData.h"

namespace {

// A ratio whose denominator may be zero: the statistics of no runs are zeros.
float Ratio(float num, float den) { return den == 0.0f ? 0.0f : num / den; }

// Falls back to the enum name when the goal table has no row for the kind or its note is empty.
std::string NoteOf(QLvTarget kind) {
    auto row = QTableManager::Instance().GetM3GoalByID(kind);
    if (row && !row->Note().empty()) return row->Note();
    return std::string(base::EnumName(kind));
}

}  // namespace

QAIInfoNormal::QAIInfoNormal(std::shared_ptr<const QEraseMapData> mapData, int mapCellCount)
    : _mapData(std::move(mapData)), _mapCellCount(mapCellCount) {}

// Assigning a fresh object resets all the result fields, so a second call does not add to the
// first one's counts, lists or message. The map data and cell count are carried over.
void QAIInfoNormal::LoadInfo(const std::vector<QBotTaskResult>& tasks) {
    *this = QAIInfoNormal(_mapData, _mapCellCount);
    runCount = static_cast<int>(tasks.size());
    if (!tasks.empty()) {
        levelId = tasks.front().levelId;
        isTimeLevel = tasks.front().isTimeLevel;
    }

    float shuffleSum = 0, squareSum = 0;
    float winCandy = 0, winSquare = 0, winLeft = 0, winEasy = 0, winGem = 0, lossEasy = 0;
    struct Tally {
        QLvTarget kind;
        int reached = 0;
        int totalNeed = 0;
    };
    // Filled from lost runs only, since a win leaves the loop body before the targets are looked
    // at.
    std::vector<Tally> tally;  // in the order the kinds were first met
    for (const QBotTaskResult& t : tasks) {
        shuffleSum += static_cast<float>(t.shuffCount);
        squareSum += static_cast<float>(t.squareCount);
        if (t.isSuccess) {
            ++winCount;
            winCandy += static_cast<float>(t.candyCount);
            winSquare += static_cast<float>(t.squareCount);
            winLeft += t.leftMoveOrTime;
            leftValues.push_back(t.leftMoveOrTime);
            winEasy += static_cast<float>(t.easyModeMoveUsed);
            winGem += static_cast<float>(t.gemCount);
            continue;
        }
        lossEasy += static_cast<float>(t.easyModeMoveUsed);
        for (const QLevelTargetData& target : t.targets) {
            auto it = std::find_if(tally.begin(), tally.end(),
                                   [&](const Tally& e) { return e.kind == target.target; });
            if (it == tally.end()) {
                tally.push_back(Tally{target.target, 0, target.totalNeed});
                // push_back may reallocate the vector, so the iterator has to be taken again.
                it = std::prev(tally.end());
            }
            // Capped per run, so a surplus in one loss cannot hide a shortage in another: with 20
            // needed, reaching 12 and 25 adds 12 and 20.
            it->reached += std::min(target.current, target.totalNeed);
        }
    }

    const auto runs = static_cast<float>(runCount);
    const auto wins = static_cast<float>(winCount);
    shuffleAvg = Ratio(shuffleSum, runs);
    winRate = Ratio(wins * 100.0f, runs);
    squareCreateTimes = Ratio(squareSum, runs);
    if (winCount > 0) {
        avgEasyUsedMoveForSuccess = winEasy / wins;
        successSquareCreateTimes = winSquare / wins;
        candyCount = winCandy / wins;
        gemAvg = winGem / wins;
        leftMoveAvg = winLeft / wins;
        float squares = 0;
        for (float v : leftValues) squares += (v - leftMoveAvg) * (v - leftMoveAvg);
        // This is the variance, with no square root taken: 2 and 6 moves left have mean 4 and give
        // 4.
        leftMoveDxd = squares / wins;
    }
    const int lossCount = runCount - winCount;
    // Without losses the fields below keep their zeros, and the divisions by losses and streaks
    // are never reached.
    if (lossCount == 0) return;
    const auto losses = static_cast<float>(lossCount);
    avgEasyUsedMoveForFailed = lossEasy / losses;

    int streaks = 0;
    bool inStreak = false;
    for (const QBotTaskResult& t : tasks) {
        if (t.isSuccess) {
            inStreak = false;
            continue;
        }
        // Counts a streak at its first loss. Loss, loss, win, loss makes 3 losses in 2 streaks, so
        // avgContFail becomes 1.5.
        if (!inStreak) ++streaks;
        inStreak = true;
        if (t.isAlmostSucceeded) ++almostSuccessTimes;
    }
    // Losses per near win: 6 losses with 2 near wins give 3. With no near win the number of losses
    // itself is used, which avoids dividing by zero.
    avgFuuu = almostSuccessTimes > 0 ? losses / static_cast<float>(almostSuccessTimes) : losses;
    almostSuccessPrecent = static_cast<float>(almostSuccessTimes) * 100.0f / losses;
    avgContFail = losses / static_cast<float>(streaks);

    for (const Tally& e : tally) {
        // A target that needs nothing cannot be missed, and it would make the percentage below
        // divide by zero.
        if (e.totalNeed <= 0) continue;
        // Continuing the example of 20 needed and 32 reached over 2 losses: 20 - 16 leaves 4
        // missing on average, shown as 20%.
        Missing m{NoteOf(e.kind), static_cast<float>(e.totalNeed) - static_cast<float>(e.reached) / losses,
                  e.totalNeed};
        missTargetMsg += fmt::format("  {0}:{1:.2f}/{2}({3:.2f}%)\n", m.note, m.avgMissing, m.totalNeed,
                                     m.avgMissing * 100.0f / static_cast<float>(m.totalNeed));
        // The message is built before this move, because m.note is empty or unspecified
        // afterwards.
        missing.push_back(std::move(m));
    }
}

std::vector<std::string> QAIInfoNormal::Labels() const {
    std::vector<std::string> lines;
    lines.push_back(fmt::format("关卡:{}", levelId));
    lines.push_back(fmt::format("胜率:{:.2f}%", winRate));
    if (winCount > 0) {
        lines.push_back(
            fmt::format("{}{:.2f}", isTimeLevel ? "平均剩余时间：" : "平均剩余步数：", leftMoveAvg));
        lines.push_back(
            fmt::format("{}{:.2f}", isTimeLevel ? "剩余时间方差：" : "剩余步数方差：", leftMoveDxd));
    }
    if (winCount < runCount) {
        lines.push_back(fmt::format("Fuuu值: {:.2f}", avgFuuu));
        lines.push_back(fmt::format("胜利触发简单模式次数：{:.2f}", avgEasyUsedMoveForSuccess));
        lines.push_back(fmt::format("失败触发简单模式次数：{:.2f}", avgEasyUsedMoveForFailed));
        lines.push_back(fmt::format("接近成功的次数：{}", almostSuccessTimes));
        lines.push_back(fmt::format("接近成功百分比：{:.2f}", almostSuccessPrecent));
        lines.push_back(fmt::format("连续失败平均次数: {:.2f}", avgContFail));
        lines.push_back("失败局平均剩余目标: ");
        // A single entry that can hold several lines, one for each missed kind, each ending in a
        // line break.
        lines.push_back(missTargetMsg);
    }
    lines.push_back(fmt::format("糖果收集数量: {}", candyCount));
    lines.push_back(fmt::format("导弹生成数量: {}", squareCreateTimes));
    lines.push_back(fmt::format("胜利局导弹生成数量: {}", successSquareCreateTimes));
    lines.push_back(fmt::format("平均shuffle次数: {}", shuffleAvg));
    lines.push_back(fmt::format("钻石数: {}", gemAvg));
    return lines;
}
