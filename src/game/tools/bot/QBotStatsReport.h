#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/tools/bot/QBotStatsRunner.h"

// The designers' view of the bot's runs: one row per level rating the bot's win rate against
// the level table's, as a table (CSV and Markdown) and as a picture of bars and boxes.
class QBotStatsReport {
public:
    struct Row {
        int id = 0;
        std::string file;
        std::string mode;
        int limit = 0;
        int runs = 0;  // every run, stuck ones included
        int wins = 0;
        int stuck = 0;
        double winPct = 0, lo = 0, hi = 0;  // over the runs that ended or found no move
        double tablePct = 0, delta = 0;
        std::string verdict;
        double leftMean = 0, leftVar = 0, p10 = 0, p25 = 0, p50 = 0, p75 = 0, p90 = 0;
        double almostPct = 0, fuuu = 0, lossStreak = 0, easyWin = 0, easyLoss = 0, shuffles = 0;
        std::string missing;
        double msPerPlay = 0;
        std::optional<int> recommend;
    };
    struct Header {
        std::uint32_t seed = 0;
        int runs = 0;
        int jobs = 0;
        double playsPerSecond = 0;
        double spearman = 0;
    };

    // Runs are those of the level's own limit; moveRuns, when given, were run with the generous
    // limit and give the recommended limit at the table's win rate.
    static Row MakeRow(const QBotStatsLevel& level, const std::vector<QBotStatsRunner::Run>& runs,
                       const std::vector<QBotStatsRunner::Run>* moveRuns);
    // Spearman's rho between the bot's and the table's win rates over the levels not on time.
    static double RankAgreement(const std::vector<Row>& rows);
    // The curve's gate: rho at least minRho, every level not on time within `points` of its table
    // rate either way, and every timed level at or above its rate (the bot thinks for free there).
    // One line per failure; none when the curve passes.
    static std::vector<std::string> Gate(const std::vector<Row>& rows, double minRho, double points);

    static std::string Csv(const std::vector<Row>& rows, bool withRecommend);
    static std::string Markdown(const std::vector<Row>& rows, const Header& header, bool withRecommend);
    static std::string Svg(const std::vector<Row>& rows);
};
