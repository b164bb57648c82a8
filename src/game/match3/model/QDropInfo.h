#pragma once

#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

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

    // The moves still to be shown, oldest first.
    std::span<const Move> moves() const { return {_moves.data() + _head, _moves.size() - _head}; }
    bool hasMove() const { return _head < _moves.size(); }
    // A move the rules made and have not yet handed to the view. The rules read this one, never
    // hasMove(): how far the view has shown its moves depends on frame times, and a play must not.
    bool hasRuleMove() const { return std::max(_head, _handed) < _moves.size(); }
    // The drop turn is over: its moves are the view's to show from here on.
    void HandToView() { _handed = _moves.size(); }
    // The first of those; hasRuleMove() must hold.
    const Move& firstRuleMove() const { return _moves[std::max(_head, _handed)]; }
    bool isGen() const { return hasMove() && _moves[_head].dropType == QEraseDropType::GENERATE; }
    // The queue must not be empty; the reference holds until the next AddDrop.
    Move& currentMove() { return _moves[_head]; }
    const Move& currentMove() const { return _moves[_head]; }
    void finishCurrentMove() {
        if (!hasMove()) return;
        QBoardEdits::Note();  // a piece with no move left may be collected at an exit
        // A drained queue starts again at the front and keeps its room for the next fall.
        if (++_head == _moves.size()) Clear();
    }
    void AddDrop(QCoordinate from, QCoordinate to, int state, QEraseDropType dropType) {
        QBoardEdits::Note();  // a piece with a move left keeps the fall step busy
        // Moves already shown are dropped once they make up most of the queue, so that a piece
        // that keeps falling does not grow it without end.
        if (_head >= kCompactAt && _head * 2 >= _moves.size()) {
            _moves.erase(_moves.begin(), _moves.begin() + static_cast<std::ptrdiff_t>(_head));
            _handed = _handed > _head ? _handed - _head : 0;
            _head = 0;
        }
        // A falling piece usually queues a few moves before the first is shown: room for them
        // comes with the first.
        if (_moves.capacity() == 0) _moves.reserve(kCompactAt);
        _moves.push_back(Move{dropType, from, to, state, false});
    }
    void Clear() {
        if (hasMove()) QBoardEdits::Note();
        _moves.clear();
        _head = 0;
        _handed = 0;
    }

private:
    static constexpr std::size_t kCompactAt = 8;

    // A first-in first-out queue over a vector: an element that never falls allocates nothing,
    // and every element of the board carries one.
    std::vector<Move> _moves;
    std::size_t _head = 0;
    std::size_t _handed = 0;  // moves before this index were handed to the view
};
