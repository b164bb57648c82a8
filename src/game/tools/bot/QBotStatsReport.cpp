/*
 * Condenses the runs of each level into one row and renders the rows as CSV, Markdown and SVG, or
 * checks them against limits. MakeRow does all the measuring; the writers and the gate only read
 * finished rows, so a new figure is computed there first. The text tables share one list of
 * columns, while the picture picks its own fields. The verdict string doubles as a flag: "time"
 * takes a level out of the rank correlation and gives it a one-sided test in the gate, and "hard"
 * or "easy" colours its dot.
 */
#include "game/tools/bot/QBotStatsReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/match3/model/QEraseMapData.h"
#include "game/tools/bot/QAIInfoMove.h"
#include "game/tools/bot/QAIInfoNormal.h"
#include "game/tools/bot/QBotStatMath.h"
#include "game/tools/bot/QBotTaskCollections.h"
#include "game/tools/bot/SvgWriter.h"

namespace {

// The cell is made by a plain function pointer, so the lambdas in the table must not capture
// anything.
struct Column {
    const char* name;
    std::string (*value)(const QBotStatsReport::Row&);
};

// Rounds for display only; Gate compares the unrounded numbers of the row.
std::string F2(double v) { return fmt::format("{:.2f}", v); }

// The one place that sets the names and order of the columns for both Csv and Markdown. The
// recommended limit is not in it, since the writers append that on request, and p25 and p75 go to
// the picture alone. The first column must never give an empty cell, because Csv decides by the
// emptiness of the line whether a comma is due.
const std::vector<Column>& Columns() {
    using R = QBotStatsReport::Row;
    static const std::vector<Column> columns{
        {"id", [](const R& r) { return std::to_string(r.id); }},
        {"file", [](const R& r) { return r.file; }},
        {"mode", [](const R& r) { return r.mode; }},
        {"limit", [](const R& r) { return std::to_string(r.limit); }},
        {"runs", [](const R& r) { return std::to_string(r.runs); }},
        {"wins", [](const R& r) { return std::to_string(r.wins); }},
        {"win_pct", [](const R& r) { return F2(r.winPct); }},
        {"ci_low", [](const R& r) { return F2(r.lo); }},
        {"ci_high", [](const R& r) { return F2(r.hi); }},
        {"table_pct", [](const R& r) { return F2(r.tablePct); }},
        {"delta", [](const R& r) { return F2(r.delta); }},
        {"verdict", [](const R& r) { return r.verdict; }},
        {"left_mean", [](const R& r) { return F2(r.leftMean); }},
        {"left_var", [](const R& r) { return F2(r.leftVar); }},
        {"left_p10", [](const R& r) { return F2(r.p10); }},
        {"left_p50", [](const R& r) { return F2(r.p50); }},
        {"left_p90", [](const R& r) { return F2(r.p90); }},
        {"almost_pct", [](const R& r) { return F2(r.almostPct); }},
        {"fuuu", [](const R& r) { return F2(r.fuuu); }},
        {"loss_streak", [](const R& r) { return F2(r.lossStreak); }},
        {"easy_win", [](const R& r) { return F2(r.easyWin); }},
        {"easy_loss", [](const R& r) { return F2(r.easyLoss); }},
        {"shuffles", [](const R& r) { return F2(r.shuffles); }},
        {"missing", [](const R& r) { return r.missing; }},
        {"stuck", [](const R& r) { return std::to_string(r.stuck); }},
        {"ms_per_play", [](const R& r) { return F2(r.msPerPlay); }},
    };
    return columns;
}

// Quotes a cell only when it holds a comma, a quote or a line break, doubling inner quotes: 5"
// box, red becomes "5"" box, red".
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

// Builds the row in one pass over the runs, then lets the info classes aggregate them. With 200
// runs of which 3 are stuck, the row shows 200 runs and 3 stuck, while 197 results go into the win
// rate and its interval.
QBotStatsReport::Row QBotStatsReport::MakeRow(const QBotStatsLevel& level,
                                              const std::vector<QBotStatsRunner::Run>& runs,
                                              const std::vector<QBotStatsRunner::Run>* moveRuns) {
    Row row;
    row.id = level.id;
    row.file = level.file;
    row.mode = level.record ? std::string(base::EnumName(level.record->mode)) : "";
    row.limit = level.record ? level.record->limit : 0;
    row.runs = static_cast<int>(runs.size());
    // A stuck run says nothing of the level's difficulty: it is counted apart.
    std::vector<QBotTaskResult> played;
    double ms = 0;
    for (const auto& run : runs) {
        ms += run.ms;
        if (run.result.isStuck)
            ++row.stuck;
        else
            played.push_back(run.result);
    }
    // Stuck runs count here, as their time was spent too.
    row.msPerPlay = runs.empty() ? 0.0 : ms / static_cast<double>(runs.size());

    QAIInfoNormal info(level.record, 0);
    info.LoadInfo(played);
    row.wins = info.winCount;
    row.winPct = info.winRate;
    // The interval must come from the same counts as the rate, not from row.runs, which includes
    // the stuck runs.
    std::tie(row.lo, row.hi) = QBotStatMath::WilsonInterval(info.winCount, info.runCount);
    // The table holds a fraction and the row holds percent; delta below is negative when the bot
    // wins less often than the table intends.
    row.tablePct = static_cast<double>(level.tableWinRate) * 100.0;
    row.delta = row.winPct - row.tablePct;
    // The verdict asks whether the table's rate lies inside the bot's interval. With 50 wins in
    // 100 runs the interval is about 40.4 to 59.6: a table rate of 60 makes the level "hard", 40
    // makes it "easy" and 45 is "ok". More runs narrow the interval, so the same difference can
    // change from "ok" to one of the others. Timed levels are sorted out first and get no such
    // rating.
    if (row.mode == "TIME")
        row.verdict = "time";
    else if (row.tablePct > row.hi)
        row.verdict = "hard";
    else if (row.tablePct < row.lo)
        row.verdict = "easy";
    else
        row.verdict = "ok";
    row.leftMean = info.leftMoveAvg;
    row.leftVar = info.leftMoveDxd;
    row.p10 = QBotStatMath::Percentile(info.leftValues, 0.10);
    row.p25 = QBotStatMath::Percentile(info.leftValues, 0.25);
    row.p50 = QBotStatMath::Percentile(info.leftValues, 0.50);
    row.p75 = QBotStatMath::Percentile(info.leftValues, 0.75);
    row.p90 = QBotStatMath::Percentile(info.leftValues, 0.90);
    row.almostPct = info.almostSuccessPrecent;
    row.fuuu = info.avgFuuu;
    row.lossStreak = info.avgContFail;
    row.easyWin = info.avgEasyUsedMoveForSuccess;
    row.easyLoss = info.avgEasyUsedMoveForFailed;
    row.shuffles = info.shuffleAvg;
    for (const auto& m : info.missing) {
        // The separator is not a comma, so joining several targets does not by itself force the
        // CSV cell into quotes.
        if (!row.missing.empty()) row.missing += "; ";
        row.missing += fmt::format("{} {:.2f}/{}", m.note, m.avgMissing, m.totalNeed);
    }
    if (moveRuns != nullptr) {
        std::vector<QBotTaskResult> results;
        for (const auto& run : *moveRuns) results.push_back(run.result);
        // The target rate is handed over as a whole percent; adding 0.5 before the cast rounds
        // instead of cutting off, so 0.656 becomes 66 and not 65.
        QAIInfoMove move(level.record, QBotTaskCollections::RUN_MOVE_LIMIT,
                         static_cast<int>(level.tableWinRate * 100.0f + 0.5f));
        move.LoadInfo(results);
        row.recommend = move.recommondMove;
    }
    return row;
}

// Both lists are filled in step, so equal indices mean the same level. With fewer than two levels
// left after the timed ones are dropped, the result is 0.
double QBotStatsReport::RankAgreement(const std::vector<Row>& rows) {
    std::vector<double> bot, table;
    for (const Row& r : rows) {
        if (r.verdict == "time") continue;
        bot.push_back(r.winPct);
        table.push_back(r.tablePct);
    }
    return QBotStatMath::Spearman(bot, table);
}

// Collects every failure instead of stopping at the first. An empty or single-level list has a rho
// of 0, so it fails for any positive minRho.
std::vector<std::string> QBotStatsReport::Gate(const std::vector<Row>& rows, double minRho, double points) {
    std::vector<std::string> failures;
    const double rho = RankAgreement(rows);
    if (rho < minRho) failures.push_back(fmt::format("spearman {:.3f} is below {:.3f}", rho, minRho));
    for (const Row& r : rows) {
        if (r.verdict == "time") {
            // Winning more often than the table is accepted on a timed level, however large the
            // gap.
            if (r.delta < 0)
                failures.push_back(fmt::format("level {} (timed): the bot wins {:.1f} %, below the table's {:.1f} %", r.id,
                                               r.winPct, r.tablePct));
        } else if (std::abs(r.delta) > points) {
            failures.push_back(fmt::format("level {}: the bot wins {:.1f} %, {:+.1f} points from the table's {:.1f} %", r.id,
                                           r.winPct, r.delta, r.tablePct));
        }
    }
    return failures;
}

std::string QBotStatsReport::Csv(const std::vector<Row>& rows, bool withRecommend) {
    std::string out;
    for (const Column& c : Columns()) out += std::string(out.empty() ? "" : ",") + c.name;
    if (withRecommend) out += ",recommended_limit";
    out += "\n";
    for (const Row& r : rows) {
        std::string line;
        // An empty line means the first cell, which takes no comma; later cells that are empty
        // still get theirs, so the columns stay aligned.
        for (const Column& c : Columns()) line += (line.empty() ? "" : ",") + CsvCell(c.value(r));
        if (withRecommend) line += "," + (r.recommend ? std::to_string(*r.recommend) : std::string());
        out += line + "\n";
    }
    return out;
}

std::string QBotStatsReport::Markdown(const std::vector<Row>& rows, const Header& header,
                                      bool withRecommend) {
    std::string out = "# Bot statistics\n\n";
    out += fmt::format(
        "seed {}, {} runs per level, {} jobs, {:.1f} plays/s, Spearman rho (bot vs table) {:.3f}\n\n",
        header.seed, header.runs, header.jobs, header.playsPerSecond, header.spearman);
    // The heading and the rule grow together, since a Markdown table needs as many rule cells as
    // heading cells.
    std::string head = "|", rule = "|";
    for (const Column& c : Columns()) {
        head += std::string(" ") + c.name + " |";
        rule += " --- |";
    }
    if (withRecommend) {
        head += " recommended_limit |";
        rule += " --- |";
    }
    out += head + "\n" + rule + "\n";
    for (const Row& r : rows) {
        std::string line = "|";
        for (const Column& c : Columns()) {
            std::string v = c.value(r);
            // A bar inside the value would end the cell early and shift the rest of the row.
            std::replace(v.begin(), v.end(), '|', '/');
            line += " " + v + " |";
        }
        if (withRecommend) line += " " + (r.recommend ? std::to_string(*r.recommend) : std::string()) + " |";
        out += line + "\n";
    }
    return out;
}

std::string QBotStatsReport::Svg(const std::vector<Row>& rows) {
    // Per level a row of two panels: the win rate bar with its interval and the table's dot, and
    // the box of moves left on wins against the level's limit.
    constexpr float rowH = 34, top = 40, label = 150, panelW = 360, gap = 40;
    // The width is fixed at 150 + 720 + 40 + 30 = 940, and only the height follows the rows: three
    // levels give 40 + 102 + 20 = 162.
    const int width = static_cast<int>(label + 2 * panelW + gap + 30);
    const int height = static_cast<int>(top + rowH * static_cast<float>(rows.size()) + 20);
    SvgWriter svg(width, height);
    const float x1 = label, x2 = label + panelW + gap;
    svg.Text(x1, 20, "bot win % (95 % interval), dot = table", 13);
    svg.Text(x2, 20, "moves left on wins (p10-p90, p25-p75, median) / limit", 13);
    for (int t = 0; t <= 100; t += 25) {
        const float x = x1 + panelW * static_cast<float>(t) / 100.0f;
        svg.Line(x, top - 6, x, top + rowH * static_cast<float>(rows.size()), "#e0e0e0");
        svg.Text(x, top - 8, std::to_string(t), 10, "middle", "#888");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const float y = top + rowH * static_cast<float>(i);
        const float mid = y + rowH / 2;
        svg.Text(label - 8, mid + 4, fmt::format("{} ({})", r.id, r.mode), 12, "end");
        // Maps percent to the left panel, so 50 lands at 150 + 180 = 330; clamping keeps
        // out-of-range values from drawing over the labels or the right panel.
        auto px = [&](double pct) {
            return x1 + panelW * static_cast<float>(std::clamp(pct, 0.0, 100.0)) / 100.0f;
        };
        svg.Rect(x1, y + 8, px(r.winPct) - x1, rowH - 16, "#6fa8dc");
        svg.Line(px(r.lo), mid, px(r.hi), mid, "#1c4587", 2);
        svg.Line(px(r.lo), mid - 6, px(r.lo), mid + 6, "#1c4587", 2);
        svg.Line(px(r.hi), mid - 6, px(r.hi), mid + 6, "#1c4587", 2);
        // Timed levels keep the dark dot, as they are neither "hard" nor "easy".
        const bool off = r.verdict == "hard" || r.verdict == "easy";
        svg.Circle(px(r.tablePct), mid, 5, off ? "#d93025" : "#333333");

        // A missing limit is replaced by 1 so that the scale below never divides by zero.
        const float limit = r.limit > 0 ? static_cast<float>(r.limit) : 1.0f;
        // Maps moves left to a share of the limit: 5 left of 20 lands a quarter into the panel, at
        // 550 + 90 = 640. Anything above the limit sticks to the right edge.
        auto bx = [&](double v) {
            return x2 + panelW * std::clamp(static_cast<float>(v) / limit, 0.0f, 1.0f);
        };
        svg.Rect(x2, y + 6, panelW, rowH - 12, "#f7f7f7", "#cccccc");
        // Without a win there is no spread to show, and the panel stays empty instead of showing a
        // box at zero.
        if (r.wins > 0) {
            svg.Line(bx(r.p10), mid, bx(r.p90), mid, "#555555", 1.5f);
            svg.Line(bx(r.p10), mid - 6, bx(r.p10), mid + 6, "#555555", 1.5f);
            svg.Line(bx(r.p90), mid - 6, bx(r.p90), mid + 6, "#555555", 1.5f);
            // Equal quartiles would give a box of no width, so it is kept at least one unit wide.
            svg.Rect(bx(r.p25), y + 10, std::max(1.0f, bx(r.p75) - bx(r.p25)), rowH - 20, "#f6b26b",
                     "#b45f06");
            svg.Line(bx(r.p50), y + 8, bx(r.p50), y + rowH - 8, "#783f04", 2.5f);
        }
        svg.Text(x2 + panelW + 4, mid + 4, std::to_string(r.limit), 10, "start", "#888");
    }
    return svg.Finish();
}
