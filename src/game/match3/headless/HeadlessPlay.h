#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/headless/MoveLog.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/IEraseFlowListener.h"

class IEraseAnimPlayer;
class MovePicker;
class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;
class QPredefinedAnim;

// One play of a level without a window, as the bot and the board tests drive the rules: it seeds
// both random sources, builds the board of each page, ticks the flow's timeline in a loop, lets a
// picker choose a move each time the flow waits for input, moves a cleared sub-area on at once,
// runs the clock of a timed page by one fixed step per tick and stops at the end of the last page.
// Everything it saw goes into a move log whose hash says whether two plays went the same way.
class HeadlessPlay : public IEraseFlowListener {
public:
    struct Options {
        int levelId = 0;
        std::vector<QEraseMapData> pages;  // in play order; the last is the main page
        int seed = 0;
        // Enter bonus mode when the flow asks, and play it to its end; otherwise the play ends
        // there as a win, as the bot's does.
        bool enterBonus = false;
        // The play pays out a win, so the bonus phase has work (a first play of the level).
        bool haveReward = true;
        // The level editor's simulation, which the designers' statistics play: the play and its
        // flow carry the editor flag, the pre-level boosters are placed on the first page, and
        // no hint search runs at a wait unless the picker needs the hints (the editor's runner
        // has none, and the search draws from the board's sequence).
        bool editor = false;
        // Easy mode may start in this play; the flow keeps it off on coin levels.
        bool easyMode = false;
        // The player's level that the play's extra data carries; none stands for the level's id.
        std::optional<int> playerLevel;
        // A move whose resolution runs longer than this is stuck.
        std::uint32_t stuckTicks = 20000;
        // Null plays with the empty catalogue and no animation player.
        QPredefinedAnim* catalogue = nullptr;
        IEraseAnimPlayer* animPlayer = nullptr;
        // Called after every tick, for hosts that stand in for the views.
        std::function<void(QEraseMap&)> afterTick;
        bool keepLog = false;
    };

    struct Result {
        bool success = false;
        bool stuck = false;
        bool noMove = false;  // stuck because the picker had nothing to play
        std::string stuckReason;
        int moves = 0;            // accepted operations
        std::uint64_t ticks = 0;  // over every page
        int errorLines = 0;       // error lines the log took during the play
        int pagesStarted = 0;
        int nextAreas = 0;
        bool bonusAsked = false;  // every target was reached and the flow asked to enter bonus mode
        bool bonusEntered = false;
        bool endedInBonus = false;     // the last EraseEnd came while bonus mode ran
        bool endedByTimeStep = false;  // the last EraseEnd came from the clock's step
        std::uint64_t hash = 0;
        std::uint64_t digest = 0;  // the play without its ticks (PlayDigest)
        std::vector<HeadlessMove> moveList;
        std::vector<std::string> log;  // with keepLog

        std::string ResultText() const { return success ? "win" : "lose"; }
    };

    explicit HeadlessPlay(Options options);
    ~HeadlessPlay() override;
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // Plays to the end; throws what building a board throws.
    Result Run(MovePicker& picker);
    // The play state as the play left it; null before Run.
    const QEraseRuntimeData* Runtime() const { return _runtime.get(); }

    // The flow's calls; each only notes what happened, the loop acts on it between ticks.
    void EraseEnd(bool success) override;
    void WaitForEnterBonusMode() override;
    void WaitForInput() override;
    void AreaClear(bool doClear) override;

    // The wait's line of the move log: page, sub-area, moves and seconds left, the goals, and the
    // name and level of every element of every cell, layer by layer. Element ids never enter it.
    static std::string BoardDigest(const QEraseMap& map, const QEraseRuntimeData& runtime);

private:
    class CurrentPlay;

    void StartPage(int page);
    bool PlayOneMove(MovePicker& picker);
    void Finish(bool success, const char* how);
    void Stuck(std::string reason);

    Options _options;
    std::unique_ptr<QPredefinedAnim> _ownCatalogue;
    std::shared_ptr<QEraseRuntimeData> _runtime;
    std::shared_ptr<QEraseMap> _map;
    std::unique_ptr<QEraseFlow> _flow;
    std::unique_ptr<CurrentPlay> _currentPlay;
    MoveLog _log;
    PlayDigest _digest;
    Result _result;
    bool _done = false;
    bool _ended = false;
    bool _endSuccess = false;
    bool _bonusAsked = false;
    bool _waitCalled = false;
    bool _inTimeStep = false;
    bool _searchHints = true;
    std::uint64_t _pageTicks = 0;
    std::uint32_t _ticksSinceMove = 0;
};
