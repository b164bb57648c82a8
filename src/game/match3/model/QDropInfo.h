#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"

#include <glm/vec2.hpp>

#include <deque>

// An element's queue of drop moves still to be shown. A drop turn changes the board at once and
// appends the move here; the falling-motion driver of the view plays the moves oldest first and
// removes each one when the piece arrives.
class QDropInfo {
public:
    struct Move {
        QEraseDropType dropType = QEraseDropType::NORMAL;
        QCoordinate from;
        QCoordinate to;
        // AIR and TRANS: 1 leaves the source downward, 2 enters the target from above.
        // GENERATE: 1 when the generator plays its creator animation.
        int state = 0;
        bool triggered = false;  // set by the driver when it starts the move
    };

    glm::vec2 position{0.0f, 0.0f};  // drawn position in board space, kept by the driver
    float fallingSpeed = 0.0f;       // kept by the driver

    const std::deque<Move>& moves() const { return _moves; }
    bool hasMove() const { return !_moves.empty(); }
    bool isGen() const { return !_moves.empty() && _moves.front().dropType == QEraseDropType::GENERATE; }
    // The queue must not be empty.
    Move& currentMove() { return _moves.front(); }
    const Move& currentMove() const { return _moves.front(); }
    void finishCurrentMove() {
        if (!_moves.empty()) _moves.pop_front();
    }
    void AddDrop(QCoordinate from, QCoordinate to, int state, QEraseDropType dropType) {
        _moves.push_back(Move{dropType, from, to, state, false});
    }
    void Clear() { _moves.clear(); }

private:
    std::deque<Move> _moves;
};
