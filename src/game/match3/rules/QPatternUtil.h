#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/rules/QErasePattern.h"

class QEraseElement;
class QEraseMap;

// The match finder of the board. Same-coloured matchable pieces are joined into linked groups along
// straight runs, fixed shape templates are tried on each group in priority order, and each template
// match grows by any three-in-a-row that touches it. Searches look at the current sub-area only.
//
// Visited pieces carry the number of the check turn that saw them, so no clearing pass is needed
// between searches: a new turn makes every old mark stale. The turn is process-wide and shared by
// the live board and every board the bot simulates.
class QPatternUtil {
public:
    QPatternUtil() = delete;

    // One template: the cells of a shape as offsets from its base piece, the base not listed.
    struct PatternSet {
        PatternName name;
        std::vector<QCoordinate> offsets;
        bool checkExtension;
    };
    // The cells that stop a blast from a centre to a target at (x - 1, y - 1): each row is one set of
    // cells that block the path together. Offsets are for a target up and to the right.
    struct ExploreBlockSet {
        int x;
        int y;
        std::vector<std::vector<QCoordinate>> rows;
    };
    using Group = std::vector<QEraseElement*>;
    using Pieces = std::optional<std::span<QEraseElement* const>>;

    static void IncreateTurn();
    static int CheckTurn() { return _checkTurn; }
    // Puts the counter where a long session would have left it.
    static void SetCheckTurn(int turn) { _checkTurn = turn; }
    static bool IsCheckTurnMatch(const QEraseElement& e);
    static void ApplyCheckTurnMatch(QEraseElement& e);
    static void ClearCheckTurnMatch(QEraseElement& e);

    // Whether the piece at coordinate may join a match of baseElement: an unvisited, matchable,
    // settled OBJECT piece of the same colour and group family on a cell that is not frozen.
    static bool CanElementBeLinked(const QEraseMap& map, QCoordinate coordinate,
                                   const QEraseElement& baseElement);
    // The group grown from one piece; none when it holds fewer than three pieces. Runs in the
    // current check turn.
    static std::optional<Group> FindLinkedElements(const QEraseMap& map, QEraseElement* eleBase);
    // The groups of the given pieces in a new check turn, or of every piece of the current area
    // (columns outer) when eleBase is none.
    static std::vector<Group> FindLinkedElements(const QEraseMap& map, Pieces eleBase);
    static std::optional<QErasePattern> MatchPattern(const QEraseMap& map, QEraseElement& e,
                                                     const PatternSet& p);
    // Every match of the groups of the given pieces, or of the whole current area. Afterwards the
    // pieces of each match carry the check turn of its group.
    static std::vector<QErasePattern> FindErasePatterns(const QEraseMap& map, Pieces eleBase);
    // The best of those matches by shape: five-line, the four-lines, L, T, cross, square, three.
    static std::optional<QErasePattern> FindOneErasePattern(const QEraseMap& map, Pieces eleBase);
    // The first three-in-a-row or 2 x 2 square that the piece at co completes on a settled board.
    // Reads the board only; check turns and falling or matching marks do not count.
    static std::optional<QErasePattern> FindEasyPattern(const QEraseMap& map, QCoordinate co,
                                                        bool considerSubArea);
    // Whether a blast from center is stopped by blocking cells before it reaches checkPoint.
    static bool isExploreBlocked(QCoordinate center, QCoordinate checkPoint, const QEraseMap& map);

    static const std::vector<PatternSet>& Patterns();
    static const std::vector<PatternSet>& EasyPatterns();
    static const std::vector<std::vector<QCoordinate>>& ExtensionPatterns();
    static const std::vector<ExploreBlockSet>& ExplorePatterns();

private:
    static void GrowByExtensions(const QEraseMap& map, const QEraseElement& e,
                                 std::vector<QEraseElement*>& set);
    static QCoordinate ChooseCenter(const QEraseMap& map, const QEraseElement& e, QEraseElement* candidate,
                                    const std::vector<QEraseElement*>& set);

    static inline int _checkTurn = 0;
};
