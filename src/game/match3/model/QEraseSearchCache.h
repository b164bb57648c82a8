#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/types/QElementGroup.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QErasePattern.h"
#include "game/match3/rules/QPatternUtil.h"

class QEraseCell;
class QEraseElement;
class QEraseMap;

// What one search of a board's current area asks again and again, read once: the match key of
// every square (which pieces a quick probe would join), the swap table's verdict for each pair of
// groups and the message table's double-tap verdict for each group. The possible-move and hint
// searches try hundreds of swaps, and these answers decide most of them without touching the
// board. The cache is valid while the board is unchanged; a search that swaps and restores two
// squares refreshes them.
class QEraseSearchCache {
public:
    // How much of the area is read when the cache is made: all of it, or only the columns a search
    // asks for as it goes, for a search that usually stops early (whether any move is left).
    enum class Reading { Whole, ByColumn };
    explicit QEraseSearchCache(const QEraseMap& map, Reading reading = Reading::Whole);
    // Reads every column of the area up to x, board coordinates, that was not read yet. Answers
    // about squares hold once their column and the three after it are read.
    void ReadColumnsUpTo(int x);
    ~QEraseSearchCache();
    QEraseSearchCache(const QEraseSearchCache&) = delete;
    QEraseSearchCache& operator=(const QEraseSearchCache&) = delete;

    // The quick probe's answer through either square once their pieces were exchanged, for a swap
    // that moves the pieces alone (IsPlainSwap).
    bool HasEasyPatternAfterSwap(QCoordinate a, QCoordinate b);
    // Whether the quick probe finds a match through the square now.
    bool HasEasyPattern(QCoordinate co) const;
    // Nothing lies on layers 1 to 6 of either square, so a swap moves only their pieces.
    bool IsPlainSwap(QCoordinate a, QCoordinate b) const { return Plain(a) && Plain(b); }
    // The board's swap test over the squares as read.
    bool CanSwap(QCoordinate a, QCoordinate b) const;
    // The part of the swap test that looks at one square: it may be swapped now.
    static bool CanSwapSquare(const QEraseMap& map, QCoordinate co);
    // For side neighbours: the swap test, whether the swap moves plain pieces or at least stacks
    // that can be read off the squares, and for those whether it leaves a quick match; worked out
    // once for both squares of the pair.
    struct PairInfo {
        int generation = -1;
        bool canSwap = false;
        bool plain = false;
        bool readable = false;
        bool easyAfterSwap = false;
        // The swap table's verdict with the piece of the lower-left square moving, and the other way.
        bool combinationFromLow = false;
        bool combinationFromHigh = false;
        bool IsSpecialCombination(QCoordinate from, QCoordinate to) const {
            return from.x < to.x || (from.x == to.x && from.y < to.y) ? combinationFromLow
                                                                      : combinationFromHigh;
        }
    };
    const PairInfo& Pair(QCoordinate a, QCoordinate b) {
        const int slot = PairSlot(a, b);
        PairInfo& info = slot >= 0 ? _pairs[static_cast<std::size_t>(slot)] : _unpaired;
        if (slot >= 0 && info.generation == _generation) return info;
        return FillPair(a, b, info);
    }
    // The swap table names an action other than the default for the pieces of the two squares.
    bool IsSpecialCombination(QCoordinate a, QCoordinate b);
    // Some element of the square answers a double tap.
    bool HasDoubleTap(QCoordinate co) const {
        const int i = Index(co);
        return i >= 0 && _squares[static_cast<std::size_t>(i)].doubleTap;
    }
    // Reads the square again after the search changed it and put it back.
    void Refresh(QCoordinate co);
    // For a readable swap of the stacks at a and b: the best match the match finder would find for the
    // two moved pieces on the swapped board (cells of the swapped board), with the same check
    // turns and the same draws of the board's random source for the centre, but without swapping
    // or marking anything.
    // Answers the shape, NONE for no match, and the match's cells.
    PatternName FindOneErasePatternAfterSwap(QCoordinate a, QCoordinate b, std::vector<QCoordinate>& cells);

private:
    static constexpr int kNone = -1;
    static constexpr int kMargin = 4;  // the longest template offset
    static constexpr int kGroups = static_cast<int>(QElementGroup::COUNT) + 1;

    struct Square {
        int key = kNone;       // colour and group family of a piece the probe may join, as it lies now
        int pieceKey = kNone;  // the same for the piece alone, wherever it lies
        int linkKey = kNone;   // as key, for a match: the piece is also settled and not being cleared
        int pieceLinkKey = kNone;
        int colourKey = kNone;     // the piece's colour and family whatever else holds
        bool frozenBelow = false;  // layers 0, 8 or 9 freeze the square whatever piece is on it
        bool plain = false;
        // Every element of layers 1 to 7 covers this square alone on its own layer, so a swap moves
        // the stack as it is and can be read off the squares.
        bool readable = false;
        bool coverAbove = false;  // an active element of layers 1 to 5 lies over the piece
        bool exists = false;
        bool swappable = false;
        bool emptyObject = true;  // the square's EMPTY stand-in is its object
        int group = 0;            // of the object or its stand-in
        bool doubleTap = false;
        QEraseElement* piece = nullptr;
    };

    struct Storage;
    static Storage& SharedStorage();
    void SwapStorage(Storage& storage);
    int Index(QCoordinate co) const {
        const int dx = co.x - _x0;
        const int dy = co.y - _y0;
        if (dx < 0 || dy < 0 || dx >= _w || dy >= _h) return -1;
        return dx * _h + dy;
    }
    bool Plain(QCoordinate co) const;
    // The swap table's verdict for the pieces of two squares, remembered per pair of groups.
    bool Combination(const Square& sa, const Square& sb, QCoordinate a, QCoordinate b);
    bool DoubleTapOf(const QEraseCell& cell, const std::array<QEraseElement*, 10>& layers);
    // The quick probe at a padded square.
    bool Probe(int i) const;
    int Padded(QCoordinate co) const { return (co.x - _x0 + kMargin) * _stride + (co.y - _y0 + kMargin); }
    QCoordinate Unpadded(int i) const;
    // The finder's flood and template match over the padded squares, marks kept here.
    bool LinkedGroup(QCoordinate start, const QEraseElement* piece, int baseKey, std::vector<int>& group);
    bool MatchAfterSwap(int base, std::size_t template_, int key, std::vector<int>& set);
    // What the search after one swap found: per group in flood order its best match, and how many
    // draws the centres took.
    struct SwapResult {
        int generation = -1;
        int groupCount = 0;
        int draws = 0;
        std::array<PatternName, 2> names{PatternName::NONE, PatternName::NONE};
        std::array<std::vector<int>, 2> cells;
    };
    void Search(QCoordinate a, QCoordinate b, SwapResult& result);
    // Where the search of a swap of side neighbours is remembered; -1 for others.
    int PairSlot(QCoordinate a, QCoordinate b) const {
        // A swap with the right or the upper neighbour belongs to the lower-left square of the two.
        QCoordinate low = a.x < b.x || (a.x == b.x && a.y < b.y) ? a : b;
        QCoordinate high = low == a ? b : a;
        const int i = Index(low);
        if (i < 0) return -1;
        if (high.x == low.x + 1 && high.y == low.y) return i * 2;
        if (high.x == low.x && high.y == low.y + 1) return i * 2 + 1;
        return -1;
    }
    // Works out the answers of a pair afresh.
    const PairInfo& FillPair(QCoordinate a, QCoordinate b, PairInfo& info);

    const QEraseMap& _map;
    int _x0;
    int _y0;
    int _w;
    int _h;
    std::vector<Square> _squares;
    // The squares again with a margin of four on every side, as one array: a template's offsets
    // become fixed steps through it, and the margin, which nothing joins, ends every walk.
    int _stride = 0;
    std::vector<int> _keyAt;
    std::vector<int> _linkAt;
    std::vector<int> _markAt;
    struct Steps {
        std::array<int, 4> steps{};
        std::size_t count = 0;
    };
    std::array<Steps, 16> _patternSteps{};
    std::array<std::array<int, 2>, 6> _extensionSteps{};
    std::array<int, 4> _dirSteps{};
    // Working lists of the search after a swap, kept between calls.
    std::array<std::vector<int>, 2> _groups;
    std::vector<int> _stack;
    std::vector<int> _set;
    std::vector<SwapResult> _results;  // two per square: the swaps with its right and upper neighbours
    std::vector<PairInfo> _pairs;      // the same places
    PairInfo _unpaired;
    SwapResult _unpairedResult;
    int _generation = 0;
    int _columnsRead = 0;
    std::array<std::int8_t, kGroups * kGroups> _combination{};  // 0 unknown, 1 default, 2 an action
    std::array<std::int8_t, kGroups> _doubleTap{};              // 0 unknown, 1 pass, 2 ignore, 3 deal
    std::int8_t _emptyDoubleTap = 0;
};
