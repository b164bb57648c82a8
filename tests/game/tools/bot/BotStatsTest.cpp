/*
 * Checks the numbers the bot's runs are boiled down to: averages and streaks of a batch, the
 * recommended move limit, the labels shown in the editor, and the report that compares the bot
 * with the table's win rates. Most tests write a batch as a string of wins and losses, load it and
 * compare results worked out by hand. One test starts a step earlier and turns a headless play
 * into the run result the statistics take in. Empty and tiny batches get a test of their own,
 * since many of the figures are quotients.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/tools/bot/QAIInfoMove.h"
#include "game/tools/bot/QAIInfoNormal.h"
#include "game/tools/bot/QBotStatMath.h"
#include "game/tools/bot/QBotStatsReport.h"
#include "game/tools/bot/QBotTask.h"
#include "game/tools/bot/QBotTaskCollections.h"

namespace {

QBotTaskResult MadeRun(bool win, float left = 0.0f) {
    QBotTaskResult r;
    r.levelId = 5;
    r.isEnded = true;
    r.isSuccess = win;
    r.leftMoveOrTime = left;
    return r;
}

// A batch written as W and L, in run order.
std::vector<QBotTaskResult> Batch(const std::string& pattern) {
    std::vector<QBotTaskResult> runs;
    // Any letter but W is a loss. A win leaves 3 moves, a loss none.
    for (char c : pattern) runs.push_back(MadeRun(c == 'W', c == 'W' ? 3.0f : 0.0f));
    return runs;
}

bool AllFinite(const QAIInfoNormal& s) {
    // The fields are listed by hand, so a new float in the statistics has to be added here to be
    // covered.
    for (float v : {s.shuffleAvg, s.winRate, s.leftMoveAvg, s.leftMoveDxd, s.avgContFail, s.avgFuuu,
                    s.avgEasyUsedMoveForSuccess, s.avgEasyUsedMoveForFailed, s.almostSuccessPrecent,
                    s.squareCreateTimes, s.successSquareCreateTimes, s.candyCount, s.gemAvg})
        if (!std::isfinite(v)) return false;
    return true;
}

TEST(BotStats, LossStreaksAverageOverTheStreaks) {
    QAIInfoNormal stats(nullptr, 0);
    auto runs = Batch("WLLWLWWLLL");
    runs[1].isAlmostSucceeded = true;
    stats.LoadInfo(runs);
    EXPECT_FLOAT_EQ(stats.avgContFail, 2.0f);  // streaks of 2, 1 and 3
    EXPECT_EQ(stats.almostSuccessTimes, 1);
    // Six losses for one near win. The percentage below is also taken of the 6 losses, not of the
    // 10 runs.
    EXPECT_FLOAT_EQ(stats.avgFuuu, 6.0f);
    EXPECT_FLOAT_EQ(stats.almostSuccessPrecent, 100.0f / 6.0f);
    EXPECT_FLOAT_EQ(stats.winRate, 40.0f);
}

TEST(BotStats, AlmostWonAndGemsCountTheTargets) {
    auto target = [](QLvTarget kind, int current, int need) {
        return QLevelTargetData{kind, current, need, need};
    };
    // Missing 3 and 2 makes 5, which is still close; 3 and 3 makes 6, which is not. No targets at
    // all means nothing is missing.
    EXPECT_TRUE(QBotTask::IsAlmostWon({target(QLvTarget::NORMAL_A, 7, 10), target(QLvTarget::ICE, 3, 5)}));
    EXPECT_FALSE(QBotTask::IsAlmostWon({target(QLvTarget::NORMAL_A, 7, 10), target(QLvTarget::ICE, 2, 5)}));
    // Overshooting one target does not make up for another.
    EXPECT_FALSE(QBotTask::IsAlmostWon({target(QLvTarget::NORMAL_A, 20, 10), target(QLvTarget::ICE, 0, 6)}));
    EXPECT_TRUE(QBotTask::IsAlmostWon({}));
    // A win is worth 20 gems, and the coins collected come on top: 20 + 7 = 27. Targets other than
    // coins add nothing.
    EXPECT_EQ(QBotTask::GemCountOf({target(QLvTarget::COIN, 7, 30), target(QLvTarget::ICE, 5, 5)}), 27);
    EXPECT_EQ(QBotTask::GemCountOf({target(QLvTarget::ICE, 5, 5)}), 20);
}

TEST(BotStats, RecommendedLimitTakesTheRunAtTheWinRateOfEachThird) {
    // Moves left per run; the groups are runs 1-3, 4-6 and 7-10.
    const std::vector<float> left{990, 995, 991, 980, 985, 984, 970, 975, 979, 960};
    std::vector<QBotTaskResult> runs;
    for (float l : left) runs.push_back(MadeRun(true, l));
    struct Case {
        int winRate;
        int expected;
    };
    // 0 %: the most left of each group (995, 985, 979): used 5, 15, 21, mean 13.67 -> 14.
    // 100 %: the least left of each (990, 980, 960): used 10, 20, 40 -> 23.33 -> 23.
    // 50 %: positions 1, 1 and 2 (995, 985, 975): used 5, 15, 25 -> 15.
    for (Case c : {Case{0, 14}, Case{100, 23}, Case{50, 15}, Case{-20, 14}}) {
        // Positions count from 1: half of a group of 3 gives 1, half of a group of 4 gives 2. A
        // rate of 0 or below still takes position 1, hence the same 14 for 0 and -20.
        QAIInfoMove stats(nullptr, 1000, c.winRate);
        stats.LoadInfo(runs);
        EXPECT_EQ(stats.recommondMove, c.expected) << "win rate " << c.winRate;
    }
    // Less than a move apart is a tie, and a tie keeps run order: the earlier 990.2 (used 9.8) is
    // taken over the later 990.7 (used 9.3).
    std::vector<QBotTaskResult> close;
    for (float l : {990.2f, 990.7f, 990.2f, 990.7f, 990.2f, 990.7f}) close.push_back(MadeRun(true, l));
    QAIInfoMove ties(nullptr, 1000, 0);
    ties.LoadInfo(close);
    // The earlier run used 9.8, which rounds to 10. Sorting strictly by moves left would pick 9.3
    // and give 9.
    EXPECT_EQ(ties.recommondMove, 10);

    QAIInfoMove stats(nullptr, 1000, 50);
    stats.LoadInfo(runs);
    // These come from all 10 runs, whatever the win rate: the run with 960 left used 40, the one
    // with 995 left used 5, and the ten add up to 191.
    EXPECT_FLOAT_EQ(stats.moveMax, 40.0f);
    EXPECT_FLOAT_EQ(stats.moveMin, 5.0f);
    EXPECT_FLOAT_EQ(stats.moveAvg, 19.1f);
}

TEST(BotStats, LabelsReadAsTheEditorShowsThem) {
    QAIInfoNormal stats(nullptr, 0);
    auto runs = Batch("WLWL");
    runs[0].leftMoveOrTime = 3.0f;
    runs[2].leftMoveOrTime = 4.0f;
    runs[0].gemCount = 27;
    runs[2].gemCount = 28;
    // Targets are set on the lost runs, since what is missing is averaged over those.
    runs[1].targets = {{QLvTarget::ICE, 3, 10, 10}};
    runs[3].targets = {{QLvTarget::ICE, 6, 10, 10}};
    stats.LoadInfo(runs);
    const std::vector<std::string> labels = stats.Labels();
    // Looks for the whole line, so spacing and the kind of colon count; some labels use the
    // full-width colon and others the plain one.
    auto has = [&](const std::string& line) {
        return std::find(labels.begin(), labels.end(), line) != labels.end();
    };
    EXPECT_EQ(labels[0], "关卡:5");
    EXPECT_TRUE(has("胜率:50.00%"));
    EXPECT_TRUE(has("平均剩余步数：3.50"));
    // The squared distances are divided by the number of wins: (0.25 + 0.25) / 2. Dividing by one
    // less would give 0.50.
    EXPECT_TRUE(has("剩余步数方差：0.25"));
    EXPECT_TRUE(has("连续失败平均次数: 1.00"));
    // Averaged over the two wins, 27 and 28; the lost runs do not pull it down.
    EXPECT_TRUE(has("钻石数: 27.5"));
    // Still missing on average: 10 - (3 + 6) / 2 = 5.5 of 10.
    EXPECT_NE(stats.missTargetMsg.find(":5.50/10(55.00%)\n"), std::string::npos) << stats.missTargetMsg;

    QAIInfoNormal timed(nullptr, 0);
    // The same runs, now marked as timed, must give the same figure under the label for time
    // instead of moves.
    for (auto& r : runs) r.isTimeLevel = true;
    timed.LoadInfo(runs);
    auto timedLabels = timed.Labels();
    EXPECT_NE(std::find(timedLabels.begin(), timedLabels.end(), "平均剩余时间：3.50"), timedLabels.end());
}

// The statistics read a headless play as the editor's runner reads its own run: gems only where
// the flow asked for bonus mode, easy-mode moves and closeness only for runs that ended.
TEST(BotStats, AHeadlessPlayReadsAsTheBotsRun) {
    QEraseMapData record;
    record.limit = 20;
    QEraseRuntimeData runtime(5, {record}, std::nullopt, nullptr, QGameMode::NORMAL, true);
    // 7 of 30 coins serves two checks: a win with bonus yields 20 + 7 gems, and a loss is 23
    // short, too far off to count as almost won.
    runtime.goal.targets() = {{QLvTarget::COIN, 7, 30, 30}};
    runtime.EasyModeMoveUsed = 2;
    struct Case {
        const char* what;
        bool success, bonusAsked, stuck, noMove;
        int gems, easy;
        bool ended, isStuck, almost;
    };
    const Case cases[] = {
        {"won at the bonus ask", true, true, false, false, 27, 2, true, false, false},
        {"won, ended by the flow at once", true, false, false, false, 0, 2, true, false, false},
        {"lost, 23 coins short", false, false, false, false, 0, 2, true, false, false},
        {"the bot found no move", false, false, true, true, 0, 0, false, false, false},
        {"a refused move", false, false, true, false, 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlay::Result play;
        play.success = c.success;
        play.bonusAsked = c.bonusAsked;
        // Stuck and noMove together mean the bot ran out of moves, and that is not reported as
        // stuck. Only stuck alone, a refused move, is; neither counts as ended.
        play.stuck = c.stuck;
        play.noMove = c.noMove;
        const QBotTaskResult r = QBotStatsRunner::ResultOf(play, runtime);
        EXPECT_EQ(r.gemCount, c.gems);
        EXPECT_EQ(r.easyModeMoveUsed, c.easy);
        EXPECT_EQ(r.isEnded, c.ended);
        EXPECT_EQ(r.isStuck, c.isStuck);
        EXPECT_EQ(r.isAlmostSucceeded, c.almost);
    }
}

TEST(BotStats, TinyBatchesGiveZerosNeverNaN) {
    // Each pattern empties a different divisor: no runs, no losses, no wins, one of each, and
    // losses only.
    for (const char* pattern : {"", "W", "L", "WL", "LL"}) {
        SCOPED_TRACE(pattern);
        QAIInfoNormal stats(nullptr, 0);
        stats.LoadInfo(Batch(pattern));
        EXPECT_TRUE(AllFinite(stats));
        EXPECT_FALSE(stats.Labels().empty());
        QAIInfoMove moves(nullptr, 1000, 30);
        moves.LoadInfo(Batch(pattern));
        EXPECT_TRUE(std::isfinite(moves.moveDxd) && std::isfinite(moves.moveAvg));
        auto [lo, hi] = QBotStatMath::WilsonInterval(0, static_cast<int>(std::string(pattern).size()));
        EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi));
    }
    QAIInfoNormal none(nullptr, 0);
    none.LoadInfo({});
    EXPECT_EQ(none.winRate, 0.0f);
    EXPECT_EQ(none.avgContFail, 0.0f);

    QBotTaskCollections batch;
    // A batch planned with 0 runs must show 0 % rather than divide by its size.
    batch.Begin(0, nullptr, 0);
    EXPECT_EQ(batch.Labels(), (std::vector<std::string>{"胜率: 0.00%", "进度: 0.00%"}));
}

TEST(BotStats, WilsonIntervalAndRankCorrelation) {
    // Results are in percent, at the usual 95 % level. With 0 wins of 10 the lower end is exactly
    // 0 and the upper is 3.84 / (10 + 3.84), about 27.75 %, so a short losing batch still leaves
    // room for a fair rate.
    auto [lo, hi] = QBotStatMath::WilsonInterval(100, 200);
    EXPECT_NEAR(lo, 43.13, 0.01);
    EXPECT_NEAR(hi, 56.87, 0.01);
    auto [zlo, zhi] = QBotStatMath::WilsonInterval(0, 10);
    EXPECT_DOUBLE_EQ(zlo, 0.0);
    EXPECT_NEAR(zhi, 27.75, 0.01);
    const std::vector<double> a{10, 20, 30, 40}, same{1, 2, 3, 4}, reversed{4, 3, 2, 1}, tied{1, 1, 2, 2};
    EXPECT_DOUBLE_EQ(QBotStatMath::Spearman(a, same), 1.0);
    EXPECT_DOUBLE_EQ(QBotStatMath::Spearman(a, reversed), -1.0);
    // Equal values share their mean rank, here 1.5, 1.5, 3.5 and 3.5 against 1 to 4, which gives 4
    // / sqrt(5 * 4). A constant list has no spread to divide by and answers 0.
    EXPECT_NEAR(QBotStatMath::Spearman(a, tied), 0.894427, 1e-6);
    EXPECT_DOUBLE_EQ(QBotStatMath::Spearman(a, std::vector<double>{5, 5, 5, 5}), 0.0);
    const std::vector<float> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Percentiles interpolate between neighbours: 0.5 of the 9 steps is 4.5, halfway between 5 and
    // 6; 0.1 is 0.9 of a step above 1.
    EXPECT_DOUBLE_EQ(QBotStatMath::Percentile(values, 0.5), 5.5);
    EXPECT_NEAR(QBotStatMath::Percentile(values, 0.1), 1.9, 1e-9);
}

TEST(BotStats, ABatchCountsItsWinsAndHandsOverItsStatistics) {
    QBotTaskCollections batch;
    batch.Begin(4, nullptr, 0);
    for (auto& r : Batch("WL")) batch.AddTask(r);
    // While the batch runs, both figures are shares of the 4 planned runs: 1 win and 2 runs done.
    // After Finish the labels come from the statistics, where the rate is 1 of the 2 runs played.
    EXPECT_EQ(batch.Labels(), (std::vector<std::string>{"胜率: 25.00%", "进度: 50.00%"}));
    batch.Finish();
    EXPECT_EQ(batch.state(), QBotTaskCollections::State::FINISHED);
    EXPECT_EQ(batch.Labels().at(1), "胜率:50.00%");
    batch.Clear();
    EXPECT_TRUE(batch.Labels().empty());
}

}  // namespace

namespace {

std::vector<QBotStatsRunner::Run> MadeRuns(const std::string& pattern) {
    std::vector<QBotStatsRunner::Run> runs;
    for (char c : pattern) {
        QBotStatsRunner::Run run;
        run.run = static_cast<int>(runs.size());
        run.result = MadeRun(c == 'W', c == 'W' ? 4.0f : 0.0f);
        // An S run is a loss by its result and set apart only by this flag, so the report has to
        // look at the flag before it counts wins and losses.
        run.result.isStuck = c == 'S';
        runs.push_back(run);
    }
    return runs;
}

TEST(BotStats, TheVerdictComparesTheTablesRateWithTheInterval) {
    // 5 wins of 10 put the bot between 23.7 % and 76.3 %; the stuck runs are left out.
    const auto runs = MadeRuns("WLWLWLWLWLSS");
    struct Case {
        // A fraction from 0 to 1, while the report's row works in percent. A rate of 0.9 lies
        // above the interval, so the level is harder for the bot than the table says; 0.1 lies
        // below it and reads as easy.
        float tableRate;
        QMapMode mode;
        const char* verdict;
    };
    for (Case c : {Case{0.9f, QMapMode::MOVE, "hard"}, Case{0.1f, QMapMode::MOVE, "easy"},
                   Case{0.5f, QMapMode::MOVE, "ok"}, Case{0.9f, QMapMode::TIME, "time"}}) {
        auto record = std::make_shared<QEraseMapData>();
        // For a timed level the mode decides the verdict, even though 0.9 would otherwise read as
        // hard.
        record->mode = c.mode;
        record->limit = 20;
        QBotStatsLevel level{5, "5", c.tableRate, record};
        const auto row = QBotStatsReport::MakeRow(level, runs, nullptr);
        EXPECT_EQ(row.verdict, c.verdict) << c.tableRate;
        EXPECT_EQ(row.runs, 12);
        EXPECT_EQ(row.stuck, 2);
        EXPECT_DOUBLE_EQ(row.winPct, 50.0);
        EXPECT_NEAR(row.lo, 23.66, 0.01);
        EXPECT_NEAR(row.hi, 76.34, 0.01);
    }
}

// The gate fails on the agreement of the order, on a level off the curve either way, and on a timed
// level below its rate, but never on a timed level above it.
TEST(BotStats, TheGateNamesEachLevelOffTheCurve) {
    auto row = [](int id, double bot, double table, const char* verdict) {
        QBotStatsReport::Row r;
        r.id = id;
        r.winPct = bot;
        r.tablePct = table;
        r.delta = bot - table;
        r.verdict = verdict;
        return r;
    };
    std::vector<QBotStatsReport::Row> rows{row(1, 95, 90, "ok"), row(2, 70, 80, "ok"), row(3, 40, 50, "ok"),
                                           row(4, 99, 60, "time")};
    // The timed level is left out of the order: the other three agree fully, while with level 4
    // among them the correlation would be 0.4 and the gate would fail. Its 39 points above the
    // table raise no message either.
    EXPECT_TRUE(QBotStatsReport::Gate(rows, 0.8, 15).empty());
    // With 9.5 points allowed, the two levels 10 points off are named, while level 1, 5 points
    // above the table, still passes.
    EXPECT_EQ(QBotStatsReport::Gate(rows, 0.8, 9.5),
              (std::vector<std::string>{"level 2: the bot wins 70.0 %, -10.0 points from the table's 80.0 %",
                                        "level 3: the bot wins 40.0 %, -10.0 points from the table's 50.0 %"}));
    rows[2] = row(3, 85, 50, "easy");
    // Only 5 points below the table, well within the 15 allowed, yet reported: a timed level gets
    // no allowance downwards. Among the other three levels two neighbours now change places, which
    // lowers the correlation to 1 - 12 / 24 = 0.5.
    rows[3] = row(4, 55, 60, "time");
    EXPECT_EQ(QBotStatsReport::Gate(rows, 0.8, 15),
              (std::vector<std::string>{"spearman 0.500 is below 0.800",
                                        "level 3: the bot wins 85.0 %, +35.0 points from the table's 50.0 %",
                                        "level 4 (timed): the bot wins 55.0 %, below the table's 60.0 %"}));
}

}  // namespace
