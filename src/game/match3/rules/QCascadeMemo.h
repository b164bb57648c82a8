#pragma once

#include <cstdint>
#include <vector>

class QEraseCell;
class QEraseElement;
class QEraseMap;

// Remembers what the last cascade search that found nothing read of the board: per square of the
// current sub-area its frozen flag and its piece with the piece's row, colour, shape and
// colour-erase mark (a falling piece or one being cleared reads as none). While all of that stays the same a new search would
// find nothing again and draw nothing, so the drop step's search in a tick where nothing moved or
// changed is a comparison instead of a full match finding.
class QCascadeMemo {
public:
    // True when the board reads as it did at the last Remember.
    bool Unchanged(const QEraseMap& map) const;
    // False when a search now would find nothing: the board reads as it did at the last Remember,
    // or every square that reads otherwise cannot take part in a match. Every square of every
    // match shape lies in a three in a row or a 2 x 2 square of the shape, so a match that holds
    // no changed square would have been found before. The board is then remembered as it reads.
    bool MayFindMatch(const QEraseMap& map);
    // The search just found nothing on this board.
    void Remember(const QEraseMap& map);
    void Forget() { _valid = false; }

private:
    struct Square {
        const QEraseElement* piece = nullptr;
        const void* row = nullptr;
        int color = 0;
        int shape = 0;
        int magicErase = 0;
        bool exists = false;
        bool frozen = false;
        bool operator==(const Square&) const = default;
    };
    static Square Read(const QEraseMap& map, int x, int y);
    // Whether the square just read may join a match: settled, uncovered, a matchable piece.
    static bool Joinable(const Square& square);
    static bool SameKey(const Square& a, const Square& b);
    // Whether the square at column x, row y of the area just read lies in a three in a row or a
    // 2 x 2 square of joinable squares of its key.
    bool InQuickShape(int x, int y) const;

    bool _valid = false;
    // The board and its edit count at the last Remember: while both hold, nothing the search reads
    // can have changed and the square-by-square comparison is not needed.
    const QEraseMap* _map = nullptr;
    std::uint64_t _edits = 0;
    int _xBegin = 0;
    int _xEnd = -1;
    int _yBegin = 0;
    int _yEnd = -1;
    std::vector<Square> _squares;
    std::vector<Square> _read;
    std::vector<int> _changed;
};
