/*
 * Reads timed moves from text and feeds them to the level's controller as their times come.
 * Parsing checks every line, reports the first bad one by number and sorts the result by time.
 * ScriptedPlay::Step then looks up the controller each frame, starts its clock when the board
 * first waits for input, and enters due moves one after another. A refused move stays at the head
 * of the queue and holds back those behind it, until Stuck() reports that it has waited too long.
 */
#include "app/ScriptedMoves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/rules/QEraseFlow.h"

namespace app {
namespace {

// A refused move gives up after this long: the board never came to rest for it.
constexpr double kGiveUpAfter = 20.0;

// Takes the whole text or nothing: "3,4" passes, while "3;4" fails at the separator and "3,4x" at
// the character left over.
bool ReadCell(const std::string& text, QCoordinate& cell) {
    std::istringstream in(text);
    char comma = 0;
    return static_cast<bool>(in >> cell.x >> comma >> cell.y) && comma == ',' && in.peek() == EOF;
}

QMatch3::QEraseMapController* Controller() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

// The flow waits for the player and the board takes input.
bool Waiting(const QMatch3::QEraseMapController& controller) {
    QEraseFlow* flow = controller.eraseFlow();
    return flow && controller.isWaitingForInput() && flow->timeline().AllSegmentCount() <= 1 &&
           controller.canOperate();
}

bool Play(QMatch3::QEraseMapController& controller, const ScriptedMove& move) {
    switch (move.kind) {
        case ScriptedMove::Kind::Swap:
            return controller.Swap(move.from, move.to);
        case ScriptedMove::Kind::Tap:
            return controller.DoubleTap(move.from);
        // The parser gives a shuffle the cell 0,0, and that is what the flow receives.
        case ScriptedMove::Kind::Shuffle: {
            QEraseFlow* flow = controller.eraseFlow();
            return flow && flow->Shuffle(move.from);
        }
    }
    return false;
}

std::string Describe(const ScriptedMove& move) {
    switch (move.kind) {
        case ScriptedMove::Kind::Swap:
            return fmt::format("swap {},{} {},{}", move.from.x, move.from.y, move.to.x, move.to.y);
        case ScriptedMove::Kind::Tap:
            return fmt::format("tap {},{}", move.from.x, move.from.y);
        case ScriptedMove::Kind::Shuffle:
            return "shuffle";
    }
    return {};
}

}  // namespace

bool ParseScriptedMoves(const std::string& text, std::vector<ScriptedMove>& moves, std::string& error) {
    moves.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first[0] == '#') continue;
        ScriptedMove move;
        std::string kind, from, to, extra;
        try {
            std::size_t used = 0;
            move.at = std::stod(first, &used);
            // stod stops at the first character it cannot use, so "1.5s" reads three of four
            // characters and is refused here. The throw joins stod's own failures in the one
            // handler.
            if (used != first.size() || move.at < 0.0) throw std::invalid_argument(first);
        } catch (const std::exception&) {
            error = fmt::format("line {}: \"{}\" is not a time in seconds", number, first);
            return false;
        }
        in >> kind;
        bool ok = false;
        if (kind == "swap") {
            move.kind = ScriptedMove::Kind::Swap;
            // The distance must be exactly 1: from 3,4 to 3,5 gives 0 + 1, a diagonal gives 2 and
            // the same cell gives 0.
            ok = static_cast<bool>(in >> from >> to) && ReadCell(from, move.from) && ReadCell(to, move.to) &&
                 std::abs(move.from.x - move.to.x) + std::abs(move.from.y - move.to.y) == 1;
        } else if (kind == "tap") {
            move.kind = ScriptedMove::Kind::Tap;
            ok = static_cast<bool>(in >> from) && ReadCell(from, move.from);
        } else if (kind == "shuffle") {
            move.kind = ScriptedMove::Kind::Shuffle;
            move.from = {0, 0};
            ok = true;
        }
        if (!ok || in >> extra) {
            error = fmt::format(
                "line {}: expected SECONDS swap X,Y X,Y (neighbours), SECONDS tap X,Y "
                "or SECONDS shuffle",
                number);
            return false;
        }
        moves.push_back(move);
    }
    // Stable, so moves with equal times keep the order of their lines.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const ScriptedMove& a, const ScriptedMove& b) { return a.at < b.at; });
    return true;
}

bool LoadScriptedMoves(const std::string& file, std::vector<ScriptedMove>& moves, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseScriptedMoves(text.str(), moves, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

double ScriptedPlay::Step(double now) {
    QMatch3::QEraseMapController* controller = Controller();
    if (!ready_) {
        if (!controller || !Waiting(*controller)) return -1.0;
        ready_ = true;
        readyAt_ = now;
    }
    const double elapsed = now - readyAt_;
    // The small allowance keeps rounding in the summed frame times from putting a due move off by
    // a frame. Waiting() is asked again before each move, since the one just played may have set
    // the board going.
    while (controller && next_ < moves_.size() && moves_[next_].at <= elapsed + 1e-9) {
        if (!Waiting(*controller) || !Play(*controller, moves_[next_])) break;
        base::Log::Infof("moves: move {} ({}) taken at {:.2f} s", next_ + 1, Describe(moves_[next_]),
                         elapsed);
        ++next_;
    }
    return elapsed;
}

bool ScriptedPlay::Stuck(double now) const {
    // The limit runs from the move's due time, not from its first try: a move at 5 s counts as
    // stuck once more than 25 s have passed since the board was ready.
    return ready_ && next_ < moves_.size() && now - readyAt_ > moves_[next_].at + kGiveUpAfter;
}

}  // namespace app
