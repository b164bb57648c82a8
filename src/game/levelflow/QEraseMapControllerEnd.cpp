// The second half of the level controller: from the end of a page to the one report of the play's
// end (continue, bonus time, win banner, the board's way out, give-up and the bonus skip), and the
// board appearance that shares the way out's mechanics.

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/dialogs/QGameSuccessDialog.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace QMatch3 {

namespace {

constexpr const char* kWinBanner = "Main_Level_Win";
// Upper bound on the steps one skip may simulate. At 20 steps a frame that is at most 350 frames
// with the banner still closing, and the end is reported even if the bonus chain has not finished
// by then.
constexpr int kSkipTickLimit = 7000;
constexpr int kSkipTicksPerFrame = 20;

void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }

QGameDialogBase* TopDialog() {
    QUIManager* stack = QUIManager::Existing();
    return stack ? stack->GetTop() : nullptr;
}

// The element views of the board, each once, from the layers of every cell upward.
template <typename F>
void ForEachAnchoredElement(const QEraseMap& map, F&& visit) {
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QEraseCell* cell = map.GetCell(x, y);
            if (!cell) continue;
            // Starts again for each cell. An element is visited with the flag gathered from the
            // layers before it, not its own: if layer 3 sets it, layer 3 is visited with false and
            // the layers from 4 on with true.
            bool hideLower = false;
            for (int layer = 1; layer <= 9; ++layer)
                for (std::uint32_t shape = 0; shape < static_cast<std::uint32_t>(QCellShape::COUNT);
                     ++shape) {
                    const QEraseElementPtr& element =
                        cell->Get(static_cast<QElementLayer>(layer), static_cast<QCellShape>(shape));
                    // An element can be found in cells other than the one it is anchored to.
                    // Comparing its coordinate makes it count at its anchor cell, so its view does
                    // not get a second animation from a neighbouring cell.
                    if (!element || element->coordinate() != QCoordinate(x, y)) continue;
                    if (element->view) visit(element, hideLower);
                    hideLower = hideLower || element->hideLowerLayerAppear();
                }
        }
}

}  // namespace

// --- The end of a page ---

void QEraseMapController::EraseEnd(bool success) {
    HideHintEffect();
    HideTapEffect();
    Send(GameEvents::GameMatchWaitForInput::Create());
    // Checked before the skip and the end steps, because a won page with another page behind it is
    // not the end of the play.
    if (success && _eraseRuntime->HasNextPage()) {
        ShowNextPageDialog();
        return;
    }
    // Leaving BONUS_TIME is also what stops the simulation loop in SkipBonusMode.
    if (_isSkipping) {
        // The skip reports the end itself once the banner has closed.
        _state = State::ENDED;
        return;
    }
    // A coin goal has no failure, so the player is not asked to continue and EndStep turns the
    // result into a success.
    if (success || _eraseRuntime->goal.IsCoinGoal()) {
        EndStep(success);
        return;
    }
    // The answer may come long after this call, when the controller is already destroyed. The
    // shared flag is copied into the callback and must be tested before any member is touched.
    auto alive = _alive;
    TryContinueGame([this, alive, success] {
        if (*alive) EndStep(success);
    });
}

void QEraseMapController::ShowNextPageDialog() {
    auto alive = _alive;
    QGameDialogBase* page = QEraseGameLogic::PushLevelDialog("match3ui", "Game_image_Next_Page_Dialog");
    if (!page) {
        NextPage();
        return;
    }
    page->ClosedEvent.Add([this, alive] {
        if (*alive) NextPage();
    });
}

void QEraseMapController::TryContinueGame(std::function<void()> callback) {
    // A question nobody answers counts as refused, so the end is still reported once.
    auto answered = std::make_shared<bool>(false);
    // Held by shared pointer because both the event's answer and the fallback below need the same
    // callback. A positive answer just marks the question as answered and the callback is not run.
    auto refuse = std::make_shared<std::function<void()>>(std::move(callback));
    Send(GameEvents::EraseTryContinueGame::Create(_eraseRuntime, [answered, refuse](bool continued) {
        if (*answered) return;
        *answered = true;
        if (!continued && *refuse) (*refuse)();
    }));
    // Tested after the send, so an answer given during it is respected. While a listener exists
    // the question stays open, since it may answer later, for example from a dialog.
    if (!*answered && QEventManager::Instance()->ListenerCount<GameEvents::EraseTryContinueGame>() == 0) {
        *answered = true;
        if (*refuse) (*refuse)();
    }
}

void QEraseMapController::EndStep(bool success) {
    success = success || _eraseRuntime->goal.IsCoinGoal();
    // In bonus time the banner was already shown by WaitForEnterBonusMode, so it is not shown
    // twice. This must be read before the state is overwritten below.
    const bool showBanner = success && _state != State::BONUS_TIME;
    // Ended before the banner's steps run.
    _state = State::ENDED;
    if (showBanner) {
        auto alive = _alive;
        ShowLevelSuccess([this, alive] {
            if (*alive) FinishGame(true);
        });
    } else {
        FinishGame(success);
    }
}

void QEraseMapController::Continue(const std::vector<std::string>& boosters, bool boosterBeside, bool isMove,
                                   int moveAdd) {
    _state = State::INIT;
    _eraseRuntime->Continue();
    _eraseFlow->Continue();
    _eraseFlow->ReplaceBoosterItems(false, &boosters, {}, boosterBeside);
    // Input stays refused while the added moves or seconds fly to the HUD.
    QEraseMapBoard* board = eraseMapBoard();
    // The time comes from the animation itself when there is a board. Without one it is a fixed
    // second, or nothing when animations are switched off.
    if (QBoardPredefinedAnim* catalogue = board ? board->prefinedAnim() : nullptr)
        continueProtectTime = catalogue->AddMoveOrTime(isMove, moveAdd);
    else
        continueProtectTime = _predefinedAnim->isEmptyAnim ? 0.0f : 1.0f;
}

// --- Bonus time and the win banner ---

void QEraseMapController::WaitForEnterBonusMode() {
    HideHintEffect();
    HideTapEffect();
    // Set before the banner opens, so that a skip requested while it is showing finds BONUS_TIME,
    // and a later EndStep knows the banner has been shown.
    _state = State::BONUS_TIME;
    auto alive = _alive;
    ShowLevelSuccess([this, alive] {
        // A skip enters the bonus mode itself when the flow is still waiting for it, so the
        // banner's step must not enter it again.
        if (*alive && _eraseFlow && !_isSkipping) _eraseFlow->EnterBonusMode();
    });
}

void QEraseMapController::ShowLevelSuccess(std::function<void()> callback) {
    auto alive = _alive;
    auto banner = [this, alive, callback] {
        if (!*alive) return;
        // The stack is cleared before the push; the other way round the banner could be cleared
        // along with the older dialogs.
        if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogsTillLevel(1);
        QGameDialogBase* pushed = QEraseGameLogic::PushLevelDialog("match3ui", kWinBanner);
        auto then = [this, alive, callback] {
            if (!*alive) return;
            const auto& extra = _eraseRuntime->extraMapData;
            if (extra && extra->haveReward())
                if (QEraseGameDialog* hud = GameUI()) hud->ShowGemReward();
            if (callback) callback();
        };
        // Another kind of dialog under the banner's name is not set up: the step runs at once.
        if (auto* win = dynamic_cast<QGameSuccessDialog*>(pushed))
            win->Init(this, then);
        else
            then();
    };
    QEraseMapBoard* board = eraseMapBoard();
    QEraseMapGrid* grid = board ? board->currentMapGrid() : nullptr;
    // On a save-Lily board the banner waits one second after Lily's success is started. The
    // controller may go away in that second, which is why the banner step begins by testing the
    // flag.
    if (board && grid && board->mapType() == MapType::SaveLily) {
        grid->LilySuccess(_eraseFlow.get());
        engine::Tweens::DelayedCall(1.0f, banner);
    } else {
        banner();
    }
}

// Not a plain getter: on a save-Lily board every call runs LilyStartClimbLadder on the grid.
// Callers take the value once and keep it.
float QEraseMapController::LilyClimbSeconds() const {
    QEraseMapBoard* board = eraseMapBoard();
    QEraseMapGrid* grid = board ? board->currentMapGrid() : nullptr;
    if (!board || !grid || board->mapType() != MapType::SaveLily) return 0.0f;
    return grid->LilyStartClimbLadder(_eraseFlow.get());
}

// --- Leaving the board ---

void QEraseMapController::FinishGame(bool success) {
    QGameDialogBase* top = TopDialog();
    // Both the type and the name must match. The banner then plays its own finish and the exit
    // follows from its callback; a dialog of another type under that name is popped and the exit
    // goes on at once.
    if (auto* banner = dynamic_cast<QGameSuccessDialog*>(top); banner && top->dialogName() == kWinBanner) {
        auto alive = _alive;
        banner->Finish([this, alive, success] {
            if (*alive) ExitMap(success, static_cast<std::uint32_t>(QEraseExitOption::NULL_));
        });
        return;
    }
    if (top && top->dialogName() == kWinBanner)
        if (QUIManager* stack = QUIManager::Existing()) stack->PopDialog(top);
    ExitMap(success, static_cast<std::uint32_t>(QEraseExitOption::NULL_));
}

void QEraseMapController::ExitMap(bool success, std::uint32_t option) {
    // The flag is raised before any delay or fade, so a second call during the way out does
    // nothing. CheckSkipEnd tests the same flag, which keeps the two routes from both reporting.
    if (_hasFinishGame) return;
    _hasFinishGame = true;
    const auto exitOption = static_cast<QEraseExitOption>(option);
    // A lost or abandoned play is reported at once, without the board's way out.
    if (!success) {
        Send(GameEvents::EraseGameFinish::Create(_eraseRuntime, false, exitOption));
        return;
    }
    auto alive = _alive;
    // Kept apart from the controller so that the finish event can still be sent with its data if
    // the controller is destroyed during the wait or the fade.
    auto runtime = _eraseRuntime;
    auto leave = [this, alive, runtime, exitOption] {
        if (!*alive) {
            Send(GameEvents::EraseGameFinish::Create(runtime, true, exitOption));
            return;
        }
        if (QEraseGameDialog* hud = GameUI()) hud->Disappear(nullptr, false);
        MapDisappear(
            [runtime, exitOption] { Send(GameEvents::EraseGameFinish::Create(runtime, true, exitOption)); });
    };
    // The board starts to leave after a third of the climb: a climb of 3 s gives a wait of 1 s. On
    // other boards the value is 0 and it leaves immediately.
    const float wait = LilyClimbSeconds() / 3.0f;
    if (wait > 0.0f)
        engine::Tweens::DelayedCall(wait, leave);
    else
        leave();
}

void QEraseMapController::MapDisappear(std::function<void()> callback) {
    QEraseMapBoard* board = eraseMapBoard();
    QEraseMapGrid* grid = board ? board->currentMapGrid() : nullptr;
    const QEraseMap* map = eraseMap();
    // With nothing to fade the callback still runs, because ExitMap sends the finish event from
    // it.
    if (!board || !grid || !map) {
        if (callback) callback();
        return;
    }
    if (engine::GameObject* effects = grid->effectRoot()) effects->SetActive(false);
    if (QBoardPredefinedAnim* catalogue = board->prefinedAnim(); catalogue && board->animPlayer())
        ForEachAnchoredElement(*map, [&](const QEraseElementPtr& element, bool) {
            if (auto* view = dynamic_cast<QEraseElementView*>(element->view))
                board->animPlayer()->Add(catalogue->Disappear(*view, kAppearAnimTime));
        });
    if (board->mapType() == MapType::SaveLily) grid->DisappearForSaveLily(kAppearAnimTime);
    // The tween can outlive the board and the controller, so it holds a checked reference and a
    // copy of the page number and does not capture this.
    engine::Ref<QEraseMapBoard> boardRef(board);
    const int page = _currentPage;
    engine::Tweens::Value(1.0f, 0.0f, kAppearAnimTime, [boardRef, page](float alpha) {
        if (!boardRef) return;
        const auto& grids = boardRef->mapGrids();
        if (static_cast<std::size_t>(page) < grids.size() && grids[page])
            grids[page]->SetGroundViewAlpha(alpha);
    })->OnComplete([boardRef, page, callback] {
        // The elements are switched off once the fade is over. The callback is outside this test,
        // so it runs even if the board has gone.
        if (boardRef) {
            const auto& grids = boardRef->mapGrids();
            if (static_cast<std::size_t>(page) < grids.size() && grids[page])
                if (engine::GameObject* elements = grids[page]->elementRoot()) elements->SetActive(false);
        }
        if (callback) callback();
    });
}

void QEraseMapController::EndGame(std::uint32_t option) {
    if (_eraseFlow) _eraseFlow->ForceEndGame();
    // Goes straight to ExitMap with a failure, past EndStep, so giving up a coin goal level is not
    // turned into a success.
    ExitMap(false, option);
}

// --- Skipping the bonus time ---

void QEraseMapController::TickTimeline() {
    // The timeline and the counter advance together here, so steps simulated by a skip count like
    // the others.
    _eraseFlow->timeline().Tick();
    ++_ticks;
}

engine::Routine QEraseMapController::SkipBonusMode() {
    auto alive = _alive;
    // Outside the bonus time there is nothing to simulate. That half is marked as done beforehand,
    // and the report then depends on the banner's closing alone.
    if (_state != State::BONUS_TIME) {
        _skipSimFinished = true;
        _isSkipEnded = false;
        DoSkipBonusMode();
        co_await engine::WaitNextFrame();
        co_return;
    }
    // Set before the flow is touched, so that EraseEnd and the banner's step take their skip
    // branches if the flow calls back while it is being advanced.
    _isSkipping = true;
    _isSkipEnded = false;
    if (QEraseMapBoard* board = eraseMapBoard())
        if (QEraseDropDriver* drops = board->dropDriver()) drops->ClearAllDrop();
    _predefinedAnim->isEmptyAnim = true;
    if (_eraseFlow->isBonusModeWaiting()) _eraseFlow->EnterBonusMode();
    // Both flags must be cleared before DoSkipBonusMode: with no banner to close it sets
    // _skipAnimFinished during the call, and clearing afterwards would lose that and the end would
    // not be reported.
    _skipSimFinished = false;
    _skipAnimFinished = false;
    DoSkipBonusMode();
    // Stopping the routine inside the loop still ends the simulation half.
    struct SimulationEnd {
        QEraseMapController* controller;
        std::shared_ptr<bool> alive;
        bool armed = true;
        ~SimulationEnd() {
            if (!armed || !*alive) return;
            controller->_skipSimFinished = true;
            controller->CheckSkipEnd();
        }
    } end{this, alive};
    int ticks = 0;
    // While the banner closes, up to 20 steps run per frame. Once it has closed, the rest runs
    // without yielding: if that happens after 3 frames, 60 steps are done and up to 6940 more
    // follow in a single frame.
    while (*alive && _state == State::BONUS_TIME && ticks < kSkipTickLimit) {
        if (!_skipAnimFinished) {
            // The state is tested before every step, since a step can end the bonus through
            // EraseEnd in the middle of a batch.
            for (int i = 0; i < kSkipTicksPerFrame && _state == State::BONUS_TIME && ticks < kSkipTickLimit;
                 ++i) {
                TickTimeline();
                ++ticks;
            }
            co_await engine::WaitNextFrame();
        } else {
            TickTimeline();
            ++ticks;
        }
    }
    end.armed = false;
    if (*alive) {
        _skipTicks = ticks;
        _skipSimFinished = true;
        CheckSkipEnd();
    }
    co_await engine::WaitNextFrame();
}

void QEraseMapController::DoSkipBonusMode() {
    auto alive = _alive;
    auto leave = [this, alive] {
        if (!*alive) return;
        if (QEraseGameDialog* hud = GameUI()) {
            hud->HideFlyFx();
            hud->Disappear(nullptr, false);
        }
        // No callback here: on a skip the report comes from CheckSkipEnd, which does not wait for
        // the board's fade.
        MapDisappear(nullptr);
    };
    const float wait = LilyClimbSeconds() / 3.0f;
    if (wait > 0.0f)
        engine::Tweens::DelayedCall(wait, leave);
    else
        leave();
    // The banner closes by name wherever it is in the stack, so that the end is reported even when
    // another dialog came over it.
    auto closed = [this, alive] {
        if (!*alive) return;
        _skipAnimFinished = true;
        CheckSkipEnd();
    };
    QUIManager* stack = QUIManager::Existing();
    QGameDialogBase* found = stack ? stack->FindDialogByName(kWinBanner) : nullptr;
    // Whichever way the dialog goes, closed has to run: through the banner's own skip, through the
    // pop, or directly when there is no dialog or the pop is refused.
    if (auto* banner = dynamic_cast<QGameSuccessDialog*>(found))
        banner->CloseWithSkip(closed);
    else if (!found || !stack->PopDialog(found, closed))
        closed();
}

void QEraseMapController::CheckSkipEnd() {
    // Both halves call this as they finish, and the later one gets through. The flags then stop
    // any further report.
    if (_isSkipEnded || !_skipSimFinished || !_skipAnimFinished || _hasFinishGame) return;
    _isSkipEnded = true;
    _hasFinishGame = true;
    Send(GameEvents::EraseGameFinish::Create(_eraseRuntime, true, QEraseExitOption::NULL_));
}

// --- Board appearance ---

float QEraseMapController::Spread(QCoordinate cell) const {
    // Delay grows with the distance from the centre, counted in cell steps. On a 9 by 9 board the
    // centre starts at 0 s, cell (4, 6) at 2 / 8 * 0.8 = 0.2 s and a corner at 0.8 s. A 1 by 1
    // board would divide by zero, hence the test.
    const QEraseMap* map = eraseMap();
    const int cx = map->width() / 2, cy = map->height() / 2;
    const int d = std::abs(cell.x - cx) + std::abs(cell.y - cy);
    return cx + cy > 0 ? static_cast<float>(d) / static_cast<float>(cx + cy) * kAppearAnimTime : 0.0f;
}

// The reverse of Spread: on a 9 by 9 board the corners start at 0 s, cell (4, 6) at 0.6 s and the
// centre at 0.8 s.
float QEraseMapController::Gather(QCoordinate cell) const {
    const QEraseMap* map = eraseMap();
    const int cx = map->width() / 2, cy = map->height() / 2;
    const int d = std::abs(cell.x - cx) + std::abs(cell.y - cy);
    return cx + cy > 0 ? static_cast<float>(cx + cy - d) / static_cast<float>(cx + cy) * kAppearAnimTime
                       : 0.0f;
}

// Delay grows with the distance from cell (0, height - 1). It is scaled by the height alone and
// not capped at kAppearAnimTime: on a 9 by 9 board (0, 0) gets 0.8 s and (8, 0) gets 1.6 s.
float QEraseMapController::ObliqueBelow(QCoordinate cell) const {
    const QEraseMap* map = eraseMap();
    const int d = std::abs(cell.x) + std::abs(cell.y - (map->height() - 1));
    return map->height() > 1 ? static_cast<float>(d) / static_cast<float>(map->height() - 1) * kAppearAnimTime
                             : 0.0f;
}

void QEraseMapController::HideBoardForAppear() {
    QEraseMapBoard* board = eraseMapBoard();
    const QEraseMap* map = eraseMap();
    if (!board || !map) return;
    board->SetMapContentHide(true);
    ForEachAnchoredElement(*map, [](const QEraseElementPtr& element, bool) {
        if (auto* view = dynamic_cast<QEraseElementView*>(element->view)) view->Owner().SetActive(false);
    });
    if (QEraseMapGrid* grid = board->currentMapGrid()) grid->SetGroundViewAlpha(0.0f);
}

void QEraseMapController::MapAppear(std::function<void()> callback) {
    QEraseMapBoard* board = eraseMapBoard();
    const QEraseMap* map = eraseMap();
    // Plays with several pages and big maps have no appearance; the callback runs at once so the
    // caller can go on.
    if (!board || !map || _eraseMaps.size() > 1 || map->isBigMap()) {
        if (callback) callback();
        return;
    }
    engine::Ref<QEraseMapBoard> boardRef(board);
    if (QEraseMapGrid* grid = board->currentMapGrid()) {
        engine::Ref<QEraseMapGrid> gridRef(grid);
        // The ground takes 1.1 s, so it is still fading in when the callback below runs at 0.85 s.
        engine::Tweens::Value(0.0f, 1.0f, 1.1f, [gridRef](float alpha) {
            if (gridRef) gridRef->SetGroundViewAlpha(alpha);
        });
    }
    // Drawn once for the whole board, so that the pieces share one pattern. Any value other than 0
    // and 1 selects ObliqueBelow.
    const int pattern = base::Random::Shared().Range(0, 3);
    QBoardPredefinedAnim* catalogue = board->prefinedAnim();
    if (catalogue && board->animPlayer())
        ForEachAnchoredElement(*map, [&](const QEraseElementPtr& element, bool hideLower) {
            const QCoordinate cell = element->coordinate();
            const float delay = pattern == 0   ? Spread(cell)
                                : pattern == 1 ? Gather(cell)
                                               : ObliqueBelow(cell);
            board->animPlayer()->Add(hideLower ? catalogue->AppearanceForHide(element, delay)
                                               : catalogue->Appearance(element, delay));
        });
    engine::Tweens::DelayedCall(0.05f, [boardRef] {
        if (boardRef) boardRef->SetMapContentHide(false);
    });
    // Nothing here checks whether the controller still lives, so a callback that uses it has to
    // guard itself.
    engine::Tweens::DelayedCall(0.05f + kAppearAnimTime, [callback] {
        if (callback) callback();
    });
}

}  // namespace QMatch3
