/*
 * Drives the rules of one level tick by tick until the last page ends, a bonus request closes the
 * play, or it gets stuck. Run builds the runtime data and the flow once, and StartPage gives them
 * a new board for each page. The flow reports back through the listener methods, whose flags the
 * loop in Run reads after each tick. Each wait and move goes both to the move log, which includes
 * ticks, and to the digest, which does not. An object serves for one Run, since its flags,
 * counters and records are not reset.
 */
#include "game/match3/headless/HeadlessPlay.h"

#include <fmt/format.h>

#include <iterator>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/headless/MovePicker.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseGameTime.h"
#include "game/match3/rules/QSegmentConfig.h"

// The play as the model asks after it: its jam goal and its flow, never the editor.
class HeadlessPlay::CurrentPlay : public QEraseCurrentPlay {
public:
    // Answers are read from the play at the time of the call, so Flow() is null until Run has
    // assigned the flow, although this object is registered before that.
    explicit CurrentPlay(HeadlessPlay& play) : _play(play) {}
    bool IsJamGoal() const override { return _play._runtime && _play._runtime->goal.IsJamGoal(); }
    bool IsEditor() const override { return _play._options.editor; }
    QEraseFlow* Flow() const override { return _play._flow.get(); }

private:
    HeadlessPlay& _play;
};

namespace {

float SecPerSeg() { return QSegmentConfig::Current().SecPerSeg(); }

// Counts the error lines written while it lives.
class ErrorCounter {
public:
    // The listener keeps a reference to count, so count must outlive this object. Copying is
    // deleted because a copy would remove the same listener id a second time.
    explicit ErrorCounter(int& count) {
        _id = base::Log::AddListener([&count](const base::LogEntry& entry) {
            if (entry.level == base::LogLevel::Error || entry.level == base::LogLevel::Exception) ++count;
        });
    }
    ~ErrorCounter() { base::Log::RemoveListener(_id); }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;

private:
    int _id = 0;
};

}  // namespace

// The log reads keepLog from _options, not from the moved-from parameter, which relies on _options
// being declared before _log.
HeadlessPlay::HeadlessPlay(Options options) : _options(std::move(options)), _log(_options.keepLog) {}

HeadlessPlay::~HeadlessPlay() {
    // Run undoes both registrations when it returns normally; this covers a Run left by an
    // exception. The comparison keeps another play's registration in place. The time source
    // captures this play, so it must not outlive it.
    if (QEraseCurrentPlay::Get() == _currentPlay.get()) QEraseCurrentPlay::Set(nullptr);
    QEraseGameTime::SetSource({});
}

HeadlessPlay::Result HeadlessPlay::Run(MovePicker& picker) {
    ErrorCounter errors(_result.errorLines);
    // Tested before anything below takes the last page or starts page 0.
    if (_options.pages.empty()) throw QEraseMapDataError("a play needs at least one page");

    // Both random sources start from the play's seed, so a play repeats draw for draw.
    QEraseRandom::SetSeed(_options.seed);
    base::Random::Shared().Seed(static_cast<std::uint32_t>(_options.seed));
    // Game time runs with the ticks, one fixed step each, as it does on screen.
    QEraseGameTime::SetSource([this] { return static_cast<float>(_result.ticks) * SecPerSeg(); });

    // The flow gets the catalogue by reference, so the fallback lives in a member declared ahead
    // of _flow and is destroyed after it.
    QPredefinedAnim* catalogue = _options.catalogue;
    if (catalogue == nullptr) {
        _ownCatalogue = std::make_unique<QEmptyPredefinedAnim>();
        catalogue = _ownCatalogue.get();
    }
    auto mainPage = std::make_shared<const QEraseMapData>(_options.pages.back());
    auto extra = std::make_shared<QEraseMapExtraData>(
        mainPage, _options.playerLevel.value_or(_options.levelId), _options.haveReward);
    extra->SetIsOpenEasyMode(_options.easyMode);
    _runtime = std::make_shared<QEraseRuntimeData>(_options.levelId, _options.pages, std::nullopt, extra,
                                                   QGameMode::NORMAL, _options.editor);
    _currentPlay = std::make_unique<CurrentPlay>(*this);
    // Registered before the flow is built, so that code running from there on can find the current
    // play.
    QEraseCurrentPlay::Set(_currentPlay.get());
    _flow = std::make_unique<QEraseFlow>(_runtime, *catalogue, _options.animPlayer, this);
    _flow->isEditor = _options.editor;
    _searchHints = !_options.editor || picker.NeedsHints();

    StartPage(0);
    picker.Begin(*_flow);
    while (!_done) {
        _flow->timeline().Tick();
        ++_result.ticks;
        ++_pageTicks;
        ++_ticksSinceMove;
        // The clock of a timed page runs by one fixed step per tick, as the bot's does.
        _inTimeStep = true;
        // The flag is up only during this call, which lets EraseEnd tell an end caused by the
        // clock from one caused by the timeline.
        _flow->DecreaseTime(SecPerSeg());
        _inTimeStep = false;
        if (_options.afterTick) _options.afterTick(*_map);

        // One branch at most runs per tick: an end goes before a bonus request, and both go before
        // a move.
        if (_ended) {
            _ended = false;
            if (_endSuccess && _runtime->HasNextPage()) {
                StartPage(_runtime->currentPage + 1);
            } else {
                Finish(_endSuccess, _endSuccess ? "win" : "lose");
            }
        } else if (_bonusAsked) {
            _bonusAsked = false;
            _result.bonusAsked = true;
            // If the flow declines bonus mode, the play ends as a win, just as when the option is
            // off. Entering it restarts the stuck count, because no further move may come to do
            // so.
            if (_options.enterBonus && _flow->EnterBonusMode()) {
                _result.bonusEntered = true;
                _ticksSinceMove = 0;
            } else {
                Finish(true, "win before bonus");
            }
        } else if (_waitCalled || (_flow->isWaitingForInput() && _flow->timeline().AllSegmentCount() <= 1)) {
            // A wait the flow announced, or one it kept after a swap that went back.
            _waitCalled = false;
            // On false, PlayOneMove has already recorded the play as stuck, so the loop can be
            // left at once.
            if (!PlayOneMove(picker)) break;
        }
        // With the default limit of 20000, the play is given up on the 20001st tick since the
        // count was last reset. A new page, bonus mode and a move that starts a resolution reset
        // it.
        if (!_done && _ticksSinceMove > _options.stuckTicks)
            Stuck(fmt::format("no wait or end {} ticks after the last move", _options.stuckTicks));
    }
    // The hashes are taken only here, after the end line has been added to both records.
    _result.hash = _log.Hash();
    _result.digest = _digest.Hash();
    _result.log = _log.lines();
    QEraseCurrentPlay::Set(nullptr);
    QEraseGameTime::SetSource({});
    return _result;
}

void HeadlessPlay::StartPage(int page) {
    // Only the last page is flagged as the main one: of three pages, that is index 2. The board is
    // new each time, while _runtime and _flow carry over, so the runtime must take in the page
    // before the flow starts on it.
    _map = std::make_shared<QEraseMap>(_options.pages[static_cast<std::size_t>(page)], _runtime->extraMapData,
                                       page + 1 == static_cast<int>(_options.pages.size()));
    if (page == 0)
        _runtime->LoadPage(0, *_map);
    else
        _runtime->NextPage(*_map);
    _runtime->Start();
    _flow->Start(_map, _runtime->isInMainPage());
    if (_options.editor && page == 0) {
        // A null pointer stands for a runtime without a list of used items, which is not the same
        // as an empty list.
        const std::vector<std::string>* items = _runtime->usedItems ? &*_runtime->usedItems : nullptr;
        _flow->ReplaceBoosterItems(true, items, {}, false);
    }
    ++_result.pagesStarted;
    _pageTicks = 0;
    _ticksSinceMove = 0;
}

bool HeadlessPlay::PlayOneMove(MovePicker& picker) {
    // The board is recorded before the picker is asked, so a play that ends for want of a move
    // still shows the position it ended on.
    const std::string board = BoardDigest(*_map, *_runtime);
    _log.Add(board);
    _digest.Wait(board);
    // The list is empty both when the search was skipped and when it found nothing; the reason
    // given below uses _searchHints to tell these apart.
    std::vector<std::shared_ptr<HintMove>> hints;
    if (_searchHints) hints = _map->GetAllHintMoves();
    std::optional<HeadlessMove> move = picker.Pick(hints);
    if (!move) {
        _result.noMove = true;
        Stuck(_searchHints && hints.empty() ? "the flow waits but the board offers no move"
                                            : "the player has no move left");
        return false;
    }
    // Counts from the start of the page, whereas the end line gives the ticks of all pages
    // together.
    const std::uint64_t tick = _pageTicks;
    bool accepted = move->kind == HeadlessMove::Kind::Tap ? _flow->DoubleTap(move->from)
                                                          : _flow->Swap(move->from, move->to);
    if (!accepted) {
        base::Log::Error("The flow refused a possible move: " + move->Text());
        Stuck("a possible move was refused: " + move->Text());
        return false;
    }
    // Refused moves have returned by now, so the count, the move list and both records hold
    // accepted moves only.
    ++_result.moves;
    _result.moveList.push_back(*move);
    _log.Add(fmt::format("move {} tick {} {}", _result.moves, tick, move->Text()));
    _digest.Move(_result.moves, move->Text());
    // A swap that makes nothing goes back and leaves the flow waiting; the hint search offered it
    // as a move, so the two disagree.
    // An endless run of such swaps is caught as stuck, since only a move that starts a resolution
    // restarts the count.
    if (move->kind == HeadlessMove::Kind::Swap && _flow->isWaitingForInput())
        base::Log::Error("A possible move made no match: " + move->Text());
    else
        _ticksSinceMove = 0;
    return true;
}

void HeadlessPlay::Finish(bool success, const char* how) {
    // Ends the loop in Run and writes the closing line to both records; only the log's line
    // carries the ticks and the reason.
    _done = true;
    _result.success = success;
    _log.Add(fmt::format("end {} moves {} ticks {} page {} ({})", success ? "win" : "lose", _result.moves,
                         _result.ticks, _runtime->currentPage, how));
    _digest.End(success ? "win" : "lose", _result.moves, _runtime->currentPage);
}

// The records say "stuck", but success is false, so ResultText reports such a play as "lose".
void HeadlessPlay::Stuck(std::string reason) {
    _result.stuck = true;
    _result.stuckReason = reason;
    _done = true;
    _result.success = false;
    _log.Add(fmt::format("end stuck moves {} ticks {} page {} ({})", _result.moves, _result.ticks,
                         _runtime->currentPage, reason));
    _digest.End("stuck", _result.moves, _runtime->currentPage);
}

void HeadlessPlay::EraseEnd(bool success) {
    _ended = true;
    _endSuccess = success;
    // The flow pointer is still null while the flow's constructor runs, hence the test.
    _result.endedInBonus = _flow && _flow->isInBonusMode();
    _result.endedByTimeStep = _inTimeStep;
}

void HeadlessPlay::WaitForEnterBonusMode() { _bonusAsked = true; }

void HeadlessPlay::WaitForInput() { _waitCalled = true; }

void HeadlessPlay::AreaClear(bool) {
    // No board view has to move first: the next sub-area starts at once, as the bot's does.
    ++_result.nextAreas;
    // Unlike the other listener calls, this one acts inside the flow's own call instead of leaving
    // a flag for the loop.
    _flow->NextArea(_map);
}

// Builds the text that both hashes are taken over, so any change to its wording, order or rounding
// changes the hash of every play. Time is rounded to two decimals, which hides smaller
// differences.
std::string HeadlessPlay::BoardDigest(const QEraseMap& map, const QEraseRuntimeData& runtime) {
    // Written into one buffer: the digest is taken at every wait, and a string per square and
    // layer cost more than the search for the next move.
    fmt::memory_buffer text;
    auto out = std::back_inserter(text);
    fmt::format_to(out, "wait page {} area {} moves {} time {:.2f} goals", runtime.currentPage,
                   map.SubAreaIndex(), runtime.moveLeft, runtime.timeLeft);
    for (const auto& target : runtime.goal.targets())
        fmt::format_to(out, " {}:{}/{}/{}", base::EnumName(target.target), target.current, target.areaNeed,
                       target.totalNeed);
    fmt::format_to(out, " board");
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            const QEraseCell* cell = map.GetCell(x, y);
            // A missing cell writes nothing, while a cell without elements still writes its
            // coordinates, so the two give different texts.
            if (cell == nullptr) continue;
            fmt::format_to(out, " {},{}", x, y);
            // Starts at 1, so layer 0 is left out. Layer numbers are not written; elements just
            // follow in layer order, each as ":name.level".
            for (int layer = 1; layer < static_cast<int>(QElementLayer::COUNT); ++layer) {
                const auto& e = cell->Get(static_cast<QElementLayer>(layer));
                if (!e) continue;
                fmt::format_to(out, ":{}.{}", base::EnumName(e->name()),
                               e->GetCommonValue(QEraseElement::CommonIntKey::LEVEL));
            }
        }
    }
    return fmt::to_string(text);
}
