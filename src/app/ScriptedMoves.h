#pragma once

#include <string>
#include <vector>

#include "game/match3/model/QCoordinate.h"

namespace app {

// Moves played on the board at given times, one a line of a moves file:
//   SECONDS swap X,Y X,Y     a swap of two neighbours
//   SECONDS tap X,Y          a double tap (a special set off where it lies)
//   SECONDS shuffle          the shuffle booster
// Blank lines and lines starting with '#' are skipped. Seconds count from the moment the board
// first waits for the player. A move the board refuses (it is still busy) is tried again every
// frame until it is taken, in the file's order.
struct ScriptedMove {
    enum class Kind { Swap, Tap, Shuffle };
    double at = 0.0;
    Kind kind = Kind::Swap;
    QCoordinate from;
    QCoordinate to;
};

// The moves of a file's text in time order (a stable sort); false with the line's reason when a
// line is not a move.
bool ParseScriptedMoves(const std::string& text, std::vector<ScriptedMove>& moves, std::string& error);
bool LoadScriptedMoves(const std::string& file, std::vector<ScriptedMove>& moves, std::string& error);

// Plays a script on the level's board as the frames go by.
class ScriptedPlay {
public:
    explicit ScriptedPlay(std::vector<ScriptedMove> moves) : moves_(std::move(moves)) {}
    // Once per frame before the world's update: notes when the board first waits for the player,
    // then plays the moves that are due; the seconds since then (negative before).
    double Step(double now);
    // Seconds since the board first waited for the player; negative before.
    double Elapsed(double now) const { return ready_ ? now - readyAt_ : -1.0; }
    bool Ready() const { return ready_; }
    std::size_t Played() const { return next_; }
    bool Finished() const { return next_ == moves_.size(); }
    // A move still refused this long after it was due: the script does not fit the board.
    bool Stuck(double now) const;

private:
    std::vector<ScriptedMove> moves_;
    std::size_t next_ = 0;
    bool ready_ = false;
    double readyAt_ = 0.0;
};

}  // namespace app
