/*
 * Runs one match-3 play on top of the map models, the flow and an optional board and HUD. Init
 * builds these once; then each page runs a chain of callbacks from the board's display over the
 * goals to the flow's start, with boosters, gift and start events on the last page. _animPlaying
 * keeps the player out meanwhile, and canOperate gathers the conditions for input. Accepted moves
 * go to the flow and end in OnOperate, while Update drives hints and timed play. Delayed callbacks
 * check the shared _alive flag first, since they can outlive the controller.
 */
#include "game/levelflow/QEraseMapController.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/types/BoosterItem.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/gametools/GameRulesContext.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/candygift/QGameCandyGiftDialog.h"
#include "game/levelflow/dialogs/QGameContinueDialog.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/levelflow/hud/QEraseTargetDisplayDialog.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseGameTime.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace QMatch3 {

namespace {

void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }

// Without a HUD (tests, headless tools) the board fits the screen between a top and a bottom bar.
constexpr glm::vec3 kDefaultAreaMin{-510.0f, -700.0f, 0.0f};
// Together with the minimum this gives an area 1020 wide and 1320 high, centred 40 units below the
// origin.
constexpr glm::vec3 kDefaultAreaMax{510.0f, 620.0f, 0.0f};

// One listener serves every controller in the process. Being a function-local static, it exists
// from the first call on, whichever caller comes first, and it stays set from one play to the
// next.
QEraseMapController::OperationListener& Listener() {
    static QEraseMapController::OperationListener listener;
    return listener;
}

}  // namespace

QEraseMapController::QEraseMapController(std::shared_ptr<QEraseRuntimeData> runtime, QEraseGameDialog* gameUI,
                                         bool isEditor)
    : _eraseRuntime(std::move(runtime)), _gameUI(gameUI), _isEditor(isEditor) {}

// The HUD is held through a reference that can become null, so callers fetch it anew and test it
// each time instead of keeping the pointer.
QEraseGameDialog* QEraseMapController::GameUI() const { return _gameUI.Get(); }

QEraseMapController::~QEraseMapController() {
    *_alive = false;
    // A newer play may already have registered itself and its clock. The globals are reset only if
    // they still belong to this play, otherwise the newer one would lose them. The clock has to go
    // as well, because its function captures this controller.
    if (QEraseCurrentPlay::Get() == this) {
        QEraseCurrentPlay::Set(nullptr);
        QEraseGameTime::SetSource({});
    }
}

void QEraseMapController::SetOperationListener(OperationListener listener) {
    Listener() = std::move(listener);
}

bool QEraseMapController::IsJamGoal() const { return _eraseRuntime && _eraseRuntime->goal.IsJamGoal(); }

// Null before Init has filled the list, and for any page index outside it; a negative index
// becomes a huge one through the cast and fails the same test.
QEraseMap* QEraseMapController::eraseMap() const {
    return static_cast<std::size_t>(_currentPage) < _eraseMaps.size()
               ? _eraseMaps[static_cast<std::size_t>(_currentPage)].get()
               : nullptr;
}

QEraseMapBoard* QEraseMapController::eraseMapBoard() const { return _eraseMapBoard.Get(); }

bool QEraseMapController::isWaitingForInput() const { return _eraseFlow && _eraseFlow->isWaitingForInput(); }

// --- Building the play ---

// The catalogue's flights aim at the HUD's counters and moves label, its added moves play the
// HUD's feedback and the column booster tucks the HUD's booster bar away; a flight that outlives the HUD aims
// at the origin.
void QEraseMapController::ConnectCatalogueToHud(QBoardPredefinedAnim& catalogue, QEraseGameDialog& hud) {
    // The functions below are kept by the catalogue, so they capture this reference and not the
    // HUD itself; each looks the HUD up again when it is called.
    engine::Ref<QEraseGameDialog> ref(&hud);
    catalogue.SetHudLookups({
        [ref](QLvTarget target) {
            const QEraseGameDialog* dialog = ref.Get();
            return dialog ? dialog->GetTargetPosition(target) : glm::vec3(0.0f);
        },
        [ref](QLvTarget target) {
            const QEraseGameDialog* dialog = ref.Get();
            return dialog && dialog->IsTargetDisplayFinished(target);
        },
        [ref] {
            const QEraseGameDialog* dialog = ref.Get();
            return dialog ? dialog->GetMoveOrTimePosition() : glm::vec3(0.0f);
        },
    });
    catalogue.SetHudActions({
        [ref](const std::string& audioName) {
            if (QEraseGameDialog* dialog = ref.Get()) dialog->PLayMoveOrTime(audioName);
        },
        [ref]() -> engine::Transform* {
            const QEraseGameDialog* dialog = ref.Get();
            engine::GameObject* parent = dialog ? dialog->Owner().Parent() : nullptr;
            return parent ? &parent->GetTransform() : nullptr;
        },
        // Bought moves fly from the continue offer while it is open, else from the origin.
        [] { return ContinueOfferMoveRoot(); },
        [ref](bool appear) {
            if (QEraseGameDialog* dialog = ref.Get()) dialog->SetBottomUI(appear);
        },
    });
}

// An empty result means that no continue offer is open or that it has no move root. That differs
// from a position of zero, so the caller can choose its own fallback.
std::optional<glm::vec3> QEraseMapController::ContinueOfferMoveRoot() {
    QUIManager* stack = QUIManager::Existing();
    const auto* offer =
        stack ? dynamic_cast<const QGameContinueDialog*>(stack->FindDialogByName("Main_Level_No_Move"))
              : nullptr;
    const engine::GameObject* root = offer ? offer->GetMoveRoot() : nullptr;
    if (!root) return std::nullopt;
    return root->GetTransform().Position();
}

void QEraseMapController::Init() {
    // The model asks after the play from here on; the combo clock counts the flow's fixed steps, so
    // a play on screen keeps the time a headless play of the same moves keeps.
    QEraseCurrentPlay::Set(this);
    // Time is derived from counted ticks and not from the frame clock: with 0.02 seconds per
    // segment, for example, 150 ticks read as 3 seconds however long the frames took.
    QEraseGameTime::SetSource(
        [this] { return static_cast<float>(_ticks) * QSegmentConfig::Current().SecPerSeg(); });
    // The third argument in the loop marks the last page: with three pages it is false, false,
    // true. At least one page is needed, since the first map is used right after the loop.
    const int pages = _eraseRuntime->totalPage();
    for (int i = 0; i < pages; ++i)
        _eraseMaps.push_back(std::make_shared<QEraseMap>(_eraseRuntime->mapDatas[static_cast<std::size_t>(i)],
                                                         _eraseRuntime->extraMapData, i + 1 == pages));
    _currentPage = 0;
    _eraseRuntime->LoadPage(0, *_eraseMaps.front());

    if (QEraseManager* manager = QEraseManager::Instance())
        _eraseMapBoard = manager->LoadMapBoard<QEraseMapBoard>();
    QEraseMapBoard* board = _eraseMapBoard.Get();
    // Remembers that a board once existed, so that Update can tell a play whose board has been
    // destroyed from one that ran without a board from the start.
    _hadBoard = board != nullptr;
    if (board) {
        board->InitMap(_eraseMaps);
        board->FullFillMap(_eraseMaps);
        QEraseGameDialog* hud = GameUI();
        // The board is fitted after the maps have been laid out on it, into the HUD's map area if
        // there is one and into the default rectangle otherwise.
        if (hud && hud->mapArea)
            board->FixBoardIntoRect(*hud->mapArea, hud->lilyHighLight.Get());
        else
            board->FixBoardIntoWorldRect(kDefaultAreaMin, kDefaultAreaMax);
        if (QEraseInputBoard* input = board->input())
            input->RegisterGesture({GestureType::TAP, GestureType::DOUBLE_TAP, GestureType::DRAG}, false);
    }
    // The board's catalogue shows the play; without a board the rules play against one that shows
    // nothing. Its effects draw from a random source of their own, seeded with the play.
    QBoardPredefinedAnim* boardCatalogue = board ? board->prefinedAnim() : nullptr;
    if (boardCatalogue) {
        boardCatalogue->Init(GameUI(), _eraseRuntime);
        if (QEraseGameDialog* hud = GameUI()) ConnectCatalogueToHud(*boardCatalogue, *hud);
        boardCatalogue->SeedPresentation(static_cast<std::uint32_t>(QEraseRandom::Seed()));
    }
    _predefinedAnim = boardCatalogue;
    if (!_predefinedAnim) {
        _ownCatalogue = std::make_unique<QEmptyPredefinedAnim>();
        _ownCatalogue->isEmptyAnim = board == nullptr;
        _predefinedAnim = _ownCatalogue.get();
    }
    if (board && board->dropDriver()) board->dropDriver()->Init(_eraseMaps.front(), board);

    if (board) {
        const auto& extra = _eraseRuntime->extraMapData;
        // The first match decides: the editor comes before the special modes, these before the
        // player's chosen background, and background 1 is left when there is no player.
        if (_isEditor)
            board->SetBackground(1);
        else if (extra && extra->greedyCaveCfg())
            board->SetBackground(std::string("greedy_cave_bg"));
        else if (extra && extra->saveLilyCfg())
            board->SetBackground(std::string("save_lily_bg"));
        else if (const QUserData* player = gamerules::Player())
            board->SetBackground(player->backgroundId());
        else
            board->SetBackground(1);
    }

    IEraseAnimPlayer* player = board ? board->animPlayer() : nullptr;
    // The flow is built after the catalogue has been settled, because it is handed the
    // dereferenced pointer and so cannot do without one. The animation player, by contrast, may be
    // null.
    _eraseFlow = std::make_unique<QEraseFlow>(_eraseRuntime, *_predefinedAnim, player, this);
    _noOperationTime = 0.0f;
    _eraseFlow->isEditor = _isEditor;
    // The HUD receives this controller last, when the maps, the board and the flow are in place
    // for it to ask about.
    if (QEraseGameDialog* hud = GameUI()) hud->Init(this);
}

// --- Start of the play and of each page ---

void QEraseMapController::StartPlay() { StartGame(); }

void QEraseMapController::StartGame() {
    _state = State::INIT;
    _eraseRuntime->Start();
    // Blocks input through canOperate until the start is over. GameStartAnimationAllDone releases
    // it on the last page, StartFlow on earlier ones.
    _animPlaying = true;
    auto alive = _alive;
    auto next = [this, alive] {
        if (*alive) ShowTarget();
    };
    // Without a board there is nothing to display, so the next step runs at once, within this
    // call.
    if (QEraseMapBoard* board = eraseMapBoard())
        board->DisplayMap(next);
    else
        next();
}

void QEraseMapController::ShowTarget() {
    auto alive = _alive;
    auto next = [this, alive] {
        if (*alive) StartFlow();
    };
    QUIManager* stack = QUIManager::Existing();
    // Coin goals get no goals dialog, and without a dialog stack none can be pushed; in both cases
    // the flow starts directly.
    if (_eraseRuntime->goal.IsCoinGoal() || !stack) {
        next();
        return;
    }
    QEraseTargetDisplayDialog* goals = nullptr;
    // A dialog that cannot be made must not stop the play: the error is logged, goals stays null
    // and the flow starts without the display. The same happens when the pushed dialog is of
    // another type.
    try {
        goals = dynamic_cast<QEraseTargetDisplayDialog*>(stack->PushDialog("match3ui", "Main_Level_Goals"));
    } catch (const std::invalid_argument& error) {
        base::Log::Error(std::string("The level goals cannot be shown: ") + error.what());
    }
    if (goals)
        goals->Init(_eraseRuntime, GameUI(), next);
    else
        next();
}

void QEraseMapController::StartFlow() {
    const bool lastPage = _eraseRuntime->isInMainPage();
    if (QEraseMapBoard* board = eraseMapBoard())
        if (QBoardPredefinedAnim* catalogue = board->prefinedAnim())
            catalogue->SetCurrentMap(_eraseMaps[static_cast<std::size_t>(_currentPage)]);
    _eraseFlow->Start(_eraseMaps[static_cast<std::size_t>(_currentPage)], lastPage);
    // A page before the last is played like any other once its goals have been shown: its moves
    // are the player's, or the page could never end. The boosters, the gift and the start
    // tutorial belong to the last page.
    if (!lastPage) {
        _animPlaying = false;
        return;
    }
    const auto& extra = _eraseRuntime->extraMapData;
    const std::vector<QElementName> gift =
        extra && extra->candyGiftBooster() ? *extra->candyGiftBooster() : std::vector<QElementName>{};
    if (_isEditor) {
        PreActions(gift, false);
        return;
    }
    auto alive = _alive;
    // Shared between this method and the callback, so that the boosters and the gift are placed
    // once. Whichever side comes first sets it; a second answer, or one that arrives after the
    // direct start, finds it set and returns.
    auto answered = std::make_shared<bool>(false);
    Send(GameEvents::IsIntroLevel::Create([this, alive, answered, gift](bool intro) {
        if (*answered || !*alive) return;
        *answered = true;
        if (!intro) {
            base::Log::Info("+++++PreActions direct");
            PreActions(gift, false);
            return;
        }
        // A start tutorial runs first: the start events come at once, the boosters and the gift
        // once it has ended.
        RemoveTempListener();
        // The handle is kept so that Release can drop the listener if the play ends during the
        // tutorial. The callback drops it too, so a later event of the same kind does not place
        // the boosters again.
        _tempListener = QEventManager::Instance()->Listen<GameEvents::EndIntroTemp>(
            [this, alive, gift](GameEvents::EndIntroTemp*) {
                if (!*alive) return;
                base::Log::Info("+++++PreActions from intro callback");
                RemoveTempListener();
                // Passing true tells PreActions that the start events have already been sent.
                PreActions(gift, true);
            });
        GameStartAnimationAllDone();
    }));
    if (!*answered) {
        // Without a tutorial to answer, the level has no start tutorial.
        *answered = true;
        static bool logged = false;
        if (!std::exchange(logged, true))
            base::Log::Info("No tutorial answered IsIntroLevel: the level starts directly");
        base::Log::Info("+++++PreActions direct");
        PreActions(gift, false);
    }
}

void QEraseMapController::RemoveTempListener() {
    // Without an event manager there is nothing to unregister from and only the handle is dropped.
    // Calling this without a listener does nothing.
    if (_tempListener)
        if (QEventManager* events = QEventManager::Existing()) events->RemoveListener(_tempListener);
    _tempListener.reset();
}

std::optional<std::vector<QCoordinate>> QEraseMapController::GetIntroPosition() const {
    // A level without a table row gives no value, while a known level whose tutorial claims no
    // cells gives an empty list.
    if (!QTableManager::Instance().GetLevelByID(_eraseRuntime->levelId)) return std::nullopt;
    std::vector<QCoordinate> cells;
    // The answer writes into a local list captured by reference, so it has to arrive while Send is
    // still running.
    Send(GameEvents::GetIntroLaterTriggered::Create(
        _eraseRuntime->levelId, [&cells](engine::Ref<QIntroBase> step) {
            if (!step) return;
            for (const auto* areas : {&step->clickableCoords, &step->inClickableCoords}) {
                if (!*areas) continue;
                for (const IntroArea& area : **areas) {
                    // The areas hold floating-point numbers. Rounding turns 1.9999 into 2, where a
                    // plain cast would cut it to 1 and shift the area by a cell.
                    const int x = static_cast<int>(std::lround(area.x));
                    const int y = static_cast<int>(std::lround(area.y));
                    const int width = static_cast<int>(std::lround(area.width));
                    const int height = static_cast<int>(std::lround(area.height));
                    // An area at (2, 3) with width 2 and height 1 adds the cells (2, 3) and (3,
                    // 3). Cells shared by overlapping areas are added once, and a width or height
                    // of 0 adds none.
                    for (int i = 0; i < width; ++i)
                        for (int j = 0; j < height; ++j)
                            if (std::find(cells.begin(), cells.end(), QCoordinate(x + i, y + j)) ==
                                cells.end())
                                cells.emplace_back(x + i, y + j);
                }
            }
        }));
    return cells;
}

void QEraseMapController::PreActions(const std::vector<QElementName>& constantWinBoosters,
                                     bool isIntroCallback) {
    std::optional<std::vector<QCoordinate>> except;
    // The player's boosters are placed before the gift, and the cells the tutorial needs are
    // passed along as cells to keep out of it.
    if (_eraseRuntime->boosterItems && !_eraseRuntime->boosterItems->empty()) {
        except = GetIntroPosition();
        const std::span<const QCoordinate> keep =
            except ? std::span<const QCoordinate>(*except) : std::span<const QCoordinate>();
        _eraseFlow->ReplaceBoosterItems(true, _eraseRuntime->usedItems ? &*_eraseRuntime->usedItems : nullptr,
                                        keep, false);
        for (const BoosterItem& item : *_eraseRuntime->boosterItems)
            Send(GameEvents::UseBoosterItemDone::Create(true, item.booster, item.isUnlimited));
    }
    auto alive = _alive;
    if (!constantWinBoosters.empty()) {
        const std::span<const QCoordinate> keep =
            except ? std::span<const QCoordinate>(*except) : std::span<const QCoordinate>();
        auto replace = _eraseFlow->GetConstantWinReplaceZCoordinate(keep, constantWinBoosters);
        // A gift for which the flow finds no places falls through to the ordinary start below.
        if (replace && !replace->empty()) {
            // The intro path has sent the start events before it came here. Sending them again
            // would start the HUD twice, so this step does nothing in that case.
            auto done = [this, alive, isIntroCallback] {
                if (*alive && !isIntroCallback) GameStartAnimationAllDone();
            };
            auto* dialog = dynamic_cast<QGameCandyGiftDialog*>(
                QEraseGameLogic::PushLevelDialog("otherui", "Game_CandyGift_Dialog"));
            if (dialog) {
                // The dialog places the pieces once its icons have lined up; the play goes on when it
                // has closed.
                auto map = std::make_shared<QEraseFlow::ConstantWinReplace>(*replace);
                dialog->Init(_eraseRuntime, *replace, [this, alive, map] {
                    if (*alive) _eraseFlow->ConstantWinBoosterReplace(*map);
                });
                dialog->ClosedEvent.Add([alive, done] {
                    if (*alive) done();
                });
            } else {
                // Without the dialog the pieces are placed at once and the start goes on, so a
                // missing dialog costs the presentation but not the gift.
                _eraseFlow->ConstantWinBoosterReplace(*replace);
                done();
            }
            return;
        }
    }
    // In the intro case _animPlaying has been released already, and nothing is left to do.
    if (isIntroCallback) return;
    engine::Tweens::DelayedCall(0.1f, [this, alive] {
        if (*alive) GameStartAnimationAllDone();
    });
}

void QEraseMapController::GameStartAnimationAllDone() {
    Send(GameEvents::EraseLevelStart::Create(_eraseRuntime->gameMode));
    // The tutorial and unlock events are sent in normal mode alone; the level start event, the
    // HUD's start and the release of input apply to every mode.
    if (_eraseRuntime->gameMode == QGameMode::NORMAL) {
        Send(GameEvents::EraseStartAnimationDone::Create(_eraseRuntime->levelId));
        // The HUD does not announce its own push: the tutorial hears it here, once the start is over.
        Send(QUIEvents::DialogPush::Create("Game_Dialog", nullptr));
        Send(QUIEvents::DialogPushFinish::Create("Game_Dialog"));
        if (auto booster = QIntroHelper::GetIntroBoosterByLevel(_eraseRuntime->levelId, false))
            Send(GameEvents::BoosterUnlockIntro::Create(*booster));
    }
    if (QEraseGameDialog* hud = GameUI()) hud->GameStart();
    // Input is released last, after the listeners and the HUD have heard of the start.
    _animPlaying = false;
}

// --- Input ---

bool QEraseMapController::canOperate() const {
    if (!_eraseFlow) return false;
    // Unless the flow allows moves during running segments, two or more segments on the timeline
    // refuse the operation; a single one does not.
    if (!_eraseFlow->operatableWhileSegmentsNotEmpty() && _eraseFlow->timeline().AllSegmentCount() >= 2) {
        base::Log::Warning("Operation check " + std::to_string(_eraseFlow->timeline().AllSegmentCount()));
        return false;
    }
    const QEraseMap* map = eraseMap();
    // On a map with several areas, input also stops once the area's goals are met and the
    // stability check agrees, even though the goals of the whole level may still be open.
    if (map && map->isBigMap() && _eraseRuntime->goal.IsTargetAreaFinished() &&
        QStableUtil::StablizeIsAreaFinish(*map, _eraseRuntime->goal))
        return false;
    const QEraseMapBoard* board = eraseMapBoard();
    // The remaining conditions hold together: goals open, flow running, no start or area change
    // under way, board at rest, level not ended, and the protection time after a continue run down
    // to zero.
    return !_eraseRuntime->goal.IsTargetFinished() && _eraseFlow->isRunning() && !_animPlaying &&
           !(board && board->isMoving()) && !_eraseRuntime->IsLevelEnded() && continueProtectTime <= 0.0f;
}

void QEraseMapController::HideTapEffect() {
    if (!_eraseFlow) return;
    _eraseFlow->lastTapCoordinate = QCoordinate::invalid;
    _predefinedAnim->HideTapEffect();
}

bool QEraseMapController::DragElement(QCoordinate co, QDirection dir) {
    HideTapEffect();
    // An armed booster takes the next tap for itself, so drags are refused as long as its button
    // is pressed.
    if (!canOperate() || _boosterButtonPressed) return false;
    const QCoordinate to = co + dir;
    // The map is asked first, and the answer of Swap is final: if the flow then refuses, the piece
    // is not nudged.
    if (eraseMap()->CanSwap(co, to)) return Swap(co, to);
    // A refused drag nudges the piece, unless it is empty, moving or being matched.
    if (!IsCellBusy(co, false))
        if (QEraseMapBoard* board = eraseMapBoard())
            if (QBoardPredefinedAnim* catalogue = board->prefinedAnim(); catalogue && board->animPlayer())
                board->animPlayer()->Add(catalogue->InValidMove(co, dir));
    return false;
}

// Answers for two gestures with different rules. A double tap also counts a blocked cell and a
// bouncing piece as busy and looks at the object layer; a drag looks at the topmost piece and
// counts a cell without a piece as busy.
bool QEraseMapController::IsCellBusy(QCoordinate co, bool forDoubleTap) const {
    QEraseCell* cell = eraseMap() ? eraseMap()->GetCell(co) : nullptr;
    if (!cell || cell->IsSwapping() || (forDoubleTap && cell->IsBlocked())) return true;
    const QEraseElement* element = forDoubleTap ? cell->GetOrEmpty(QElementLayer::OBJECT).get()
                                                : cell->GetTopElement(QElementLayer::BEAR);
    if (!element) return !forDoubleTap;
    if (!forDoubleTap && element->group() == QElementGroup::EMPTY) return true;
    if (element->view &&
        (element->view->isPlaySwapAnimation() || (forDoubleTap && element->view->isPlayBounceAnimation())))
        return true;
    // A piece that is falling, has a move pending or is being matched belongs to the flow for now;
    // acting on it would interfere with a step already begun.
    return element->GetCommonValue(QEraseElement::CommonIntKey::FALLING) > 0 ||
           element->dropInfo().hasMove() ||
           element->GetCommonValue(QEraseElement::CommonIntKey::MATCHING) != 0;
}

std::string QEraseMapController::BoardBeforeOperation() const {
    const QEraseMap* map = eraseMap();
    // The digest is computed only when someone listens, so ordinary play does not pay for it;
    // otherwise the text is empty.
    return Listener() && map ? HeadlessPlay::BoardDigest(*map, *_eraseRuntime) : std::string();
}

void QEraseMapController::ReportOperation(const std::string& boardBefore, const HeadlessMove& move) const {
    if (Listener()) Listener()(boardBefore, move);
}

bool QEraseMapController::Swap(QCoordinate from, QCoordinate to) {
    // Taken before the flow is called, because an accepted swap changes the board at once. The
    // listener thus gets the board on which the move was made, and refused swaps are not reported.
    const std::string before = BoardBeforeOperation();
    if (!_eraseFlow->Swap(from, to)) return false;
    ReportOperation(before, HeadlessMove{HeadlessMove::Kind::Swap, from, to});
    OnOperate();
    return true;
}

bool QEraseMapController::DoubleTapElement(QCoordinate co) {
    HideTapEffect();
    if (!canOperate() || _boosterButtonPressed) return false;
    return DoubleTap(co);
}

bool QEraseMapController::DoubleTap(QCoordinate co) {
    // Checks the flow and the cell itself, since this method can be called without going through
    // DoubleTapElement; canOperate is not asked here.
    if (!_eraseFlow || !_eraseFlow->isRunning() || IsCellBusy(co, true)) return false;
    const std::string before = BoardBeforeOperation();
    if (!_eraseFlow->DoubleTap(co)) return false;
    ReportOperation(before, HeadlessMove{HeadlessMove::Kind::Tap, co, QCoordinate::invalid});
    OnOperate();
    return true;
}

bool QEraseMapController::SingleTapElement(QCoordinate co) {
    // A tap outside the map returns without hiding the tap effect, while a tap inside that cannot
    // be used now hides it.
    if (!eraseMap() || !eraseMap()->IsInside(co)) return false;
    // Stricter than a drag or a double tap: the flow must also be waiting for input.
    if (canOperate() && !_boosterButtonPressed && isWaitingForInput()) return SingleTap(co);
    HideTapEffect();
    return false;
}

bool QEraseMapController::SingleTap(QCoordinate co) {
    if (!_eraseFlow->isRunning()) {
        HideTapEffect();
        return false;
    }
    if (!_eraseFlow->SingleTap(co)) return false;
    OnOperate();
    return true;
}

bool QEraseMapController::BoosterTapElement(QCoordinate co, std::string& boosterId, bool& showFailTip) {
    showFailTip = false;
    // The id is handed back even when the tap is refused, so the caller knows which booster was
    // armed.
    boosterId = _boosterId;
    const QEraseMap* map = eraseMap();
    if (!canOperate() || !map || !map->currentSubArea().Contains(co) || !_boosterButtonPressed) return false;
    // Disarmed before the booster runs, so one press serves one tap. A failed use therefore needs
    // OnBooster again before another attempt.
    _boosterButtonPressed = false;
    bool used = false;
    if (_boosterId == "in_one_erase")
        used = _eraseFlow->Spade(co, showFailTip);
    else if (_boosterId == "in_shuffle")
        used = _eraseFlow->Shuffle(co);
    else if (_boosterId == "in_arrow")
        used = _eraseFlow->ArrowBooster(co);
    else if (_boosterId == "in_cannon")
        used = _eraseFlow->CannonBooster(co);
    // An id that matches none of the four leaves used false, so it does not count as an operation.
    if (used) OnOperate();
    return used;
}

bool QEraseMapController::CanUserBooster() const {
    const QEraseMapBoard* board = eraseMapBoard();
    const QAnimationPlayer* player = board ? board->animPlayer() : nullptr;
    // Stricter than canOperate: animations must have finished, the flow must wait for input, and
    // at most two segments may be on the timeline.
    return canOperate() && !(player && player->isRunning()) && isWaitingForInput() &&
           _eraseFlow->timeline().AllSegmentCount() < 3;
}

void QEraseMapController::OnBooster(const std::string& boosterId, int itemIndex) {
    // The effects of an earlier tap and of a running hint are cleared first, so the board shows
    // nothing but the choice of a cell for the booster.
    HideTapEffect();
    HideHintEffect();
    _boosterId = boosterId;
    _itemIndex = itemIndex;
    _boosterButtonPressed = true;
}

void QEraseMapController::OnEndBooster() {
    HideTapEffect();
    // Sets back what OnBooster stored, so no old id or item index is left for a later tap.
    _itemIndex = 0;
    _boosterButtonPressed = false;
    _boosterId.clear();
}

void QEraseMapController::HideHintEffect() {
    QEraseMapBoard* board = eraseMapBoard();
    if (QBoardPredefinedAnim* catalogue = board ? board->prefinedAnim() : nullptr) catalogue->HideHint();
}

void QEraseMapController::OnOperate() {
    _noOperationTime = 0.0f;
    _eraseRuntime->OnOperate();
    HideHintEffect();
    // The first accepted operation moves the play from INIT to RUNNING. Update takes time off only
    // in RUNNING, so a timed play does not lose time while the player is still looking at the
    // board.
    if (_state == State::INIT) _state = State::RUNNING;
}

void QEraseMapController::Pause(bool disableInput) {
    QEraseMapBoard* board = eraseMapBoard();
    // Input is switched off before the state is checked, so it also takes effect in the bonus
    // time, which itself is not paused.
    if (disableInput && board && board->input()) board->input()->canOperation = false;
    // A second Pause must not overwrite the saved state: it would save PAUSED, and Resume could
    // then no longer leave the pause.
    if (_state == State::PAUSED || _state == State::BONUS_TIME) return;
    _stateBeforePause = _state;
    _state = State::PAUSED;
    HideHintEffect();
}

void QEraseMapController::Resume() {
    QEraseMapBoard* board = eraseMapBoard();
    // Input is switched back on whatever the state is, while the state changes only if the play
    // was paused.
    if (board && board->input()) board->input()->canOperation = true;
    if (_state == State::PAUSED) _state = _stateBeforePause;
}

// --- Frames and ticks ---

bool QEraseMapController::IsInHintState() const {
    const QEraseMapBoard* board = eraseMapBoard();
    const QAnimationPlayer* player = board ? board->animPlayer() : nullptr;
    // Hints need an idle board in the states before and during play, and no tutorial step on show,
    // so that a hint does not compete with the tutorial's pointer.
    return (_state == State::INIT || _state == State::RUNNING) && !(board && board->isMoving()) &&
           !(player && player->isRunning()) && !QIntroHelper::currentStep;
}

void QEraseMapController::Update(float frameSeconds) {
    // The last condition covers a board destroyed during the play, for instance by Release. A play
    // that began without a board is not stopped by it.
    if (_state == State::ENDED || _isSkipping || !_eraseFlow || (_hadBoard && !_eraseMapBoard)) return;
    if (_eraseRuntime->mode() == QMapMode::TIME && _state == State::RUNNING && !_boosterButtonPressed)
        _eraseFlow->DecreaseTime(frameSeconds);
    // The idle time grows only while the flow waits for input, so long cascades do not bring the
    // hint nearer.
    if (IsInHintState() && isWaitingForInput()) _noOperationTime += frameSeconds;
    // An armed booster holds the hint back but does not stop the idle time, so the hint may come
    // right after the booster is put away. _hintIntro asks for one hint at once and is cleared
    // when it is served.
    if (!_boosterButtonPressed && IsInHintState() && (_noOperationTime > _hintTime || _hintIntro)) {
        _hintIntro = false;
        _noOperationTime = 0.0f;
        HintErase();
    }
    // The countdown stops just below zero instead of running on for the whole play; canOperate
    // needs it to be no more than zero.
    if (continueProtectTime > -0.1f) continueProtectTime -= frameSeconds;
}

void QEraseMapController::HintErase() {
    if (!_isEditor) {
        const QUserData* player = gamerules::Player();
        // The player's setting can switch hints off; the editor skips this check and shows them
        // regardless.
        if (player && !player->m3UserData().isHintEnable()) return;
    }
    QEraseMap* map = eraseMap();
    QEraseMapBoard* board = eraseMapBoard();
    QBoardPredefinedAnim* catalogue = board ? board->prefinedAnim() : nullptr;
    if (!map || !catalogue) return;
    // The search draws from the board's sequence: a play whose player waits for the hint differs from
    // one whose player moves at once.
    std::vector<std::shared_ptr<HintMove>> moves = map->GetAllHintMoves();
    const std::shared_ptr<HintMove> hint = map->GetOneMoveInPosibleMove(moves, _eraseRuntime.get());
    if (!hint || hint->cos.empty()) return;
    // The number of cells picks the animation: one cell is a double tap, two a special pair, three
    // a plain match. Four or more go to the merge hint, so a hint of five cells ends in the
    // default case.
    switch (hint->cos.size()) {
        case 1:
            catalogue->HintDoubleTap(hint->cos.front());
            break;
        case 2:
            catalogue->HintSpecial(hint->cos, hint->from, hint->to);
            break;
        case 3:
            catalogue->HintNormal(hint->cos, hint->from, hint->to, false, true);
            break;
        default:
            catalogue->HintMerge(hint->cos, hint->from, hint->to);
            break;
    }
}

// Runs the flow's fixed steps, apart from the frame-based work in Update.
void QEraseMapController::FixedUpdate() {
    if (_state == State::ENDED || _isSkipping || !_eraseFlow) return;
    TickTimeline();
}

// --- Waits, sub-areas and pages ---

bool QEraseMapController::TriggerPraise() const {
    // The encouragement row of the chain's length is chosen; no text is shown for it.
    std::shared_ptr<const QTableM3Encourage::Entry> praise;
    for (const auto& row : QTableManager::Instance().GetM3Encourage().entries())
        if (row->Round() <= _eraseFlow->autoEraseRound() && (!praise || row->Round() > praise->Round()))
            praise = row;
    return false;
}

void QEraseMapController::WaitForInput() {
    TriggerPraise();
    Send(GameEvents::EraseWaitForInput::Create());
}

void QEraseMapController::AreaClear(bool doClear) {
    QEraseMap* map = eraseMap();
    // In the last area there is nowhere to move to, and returning here also keeps _animPlaying
    // from being set with nothing to release it.
    if (!map || map->isLastArea()) {
        base::Log::Info("Map is in last area!");
        return;
    }
    TriggerPraise();
    // Holds input from now until the board has arrived at the next area, across both the delay and
    // the movement.
    _animPlaying = true;
    auto alive = _alive;
    engine::Tweens::DelayedCall(doClear ? 1.5f : 0.5f, [this, alive] {
        if (*alive) MoveToNextArea();
    });
}

void QEraseMapController::MoveToNextArea() {
    QEraseMap* map = eraseMap();
    auto alive = _alive;
    auto done = [this, alive] {
        if (!*alive) return;
        // The flow changes area on arrival and not at the start of the movement, because the board
        // is still given the current and the next area of the old state. Input is released after
        // that, and the event follows last.
        _eraseFlow->NextArea(_eraseMaps[static_cast<std::size_t>(_currentPage)]);
        _animPlaying = false;
        Send(GameEvents::EraseGameAreaChanged::Create(_eraseRuntime));
    };
    if (QEraseMapBoard* board = eraseMapBoard())
        board->MoveToArea(_eraseFlow.get(), map->currentSubArea(), map->nextSubArea(), done);
    else
        done();
}

void QEraseMapController::NextPage() {
    if (!_eraseRuntime->HasNextPage()) return;
    // The index moves first, since the runtime is given the new page's map and eraseMap() answers
    // by this index from here on.
    ++_currentPage;
    _eraseRuntime->NextPage(*_eraseMaps[static_cast<std::size_t>(_currentPage)]);
    Send(GameEvents::EraseGamePageChanged::Create(_eraseRuntime));
    // The HUD stays hidden during the movement between pages.
    if (QEraseGameDialog* hud = GameUI()) hud->SetHide(true);
    auto alive = _alive;
    auto arrived = [this, alive] {
        if (!*alive) return;
        // Nothing else shows the HUD again: it comes back with the next page and that page's goals.
        if (QEraseGameDialog* hud = GameUI()) {
            hud->SetHide(false);
            hud->UpdateNewLevel();
        }
        if (QEraseMapBoard* board = eraseMapBoard())
            if (board->dropDriver())
                board->dropDriver()->Init(_eraseMaps[static_cast<std::size_t>(_currentPage)], board);
        // The new page goes through the same start as the first one. The state returns to INIT, so
        // on a timed page the clock waits again for the first operation.
        StartGame();
    };
    if (QEraseMapBoard* board = eraseMapBoard())
        board->MoveToPage(_currentPage, arrived);
    else
        arrived();
}

void QEraseMapController::Release() {
    // The listener goes first, so the end of a tutorial cannot place boosters on a board that is
    // being taken down.
    RemoveTempListener();
    if (QEraseMapBoard* board = eraseMapBoard()) engine::Destroy(board->Owner());
    // Cleared at once, so later calls take their path without a board instead of reaching for the
    // destroyed one.
    _eraseMapBoard = nullptr;
}

void QEraseMapController::MapClear() {
    auto alive = _alive;
    // The flow is told after 1.5 seconds, and both the controller and its flow are checked at that
    // moment, since the play may have been closed meanwhile.
    engine::Tweens::DelayedCall(1.5f, [this, alive] {
        if (*alive && _eraseFlow) _eraseFlow->MapClearDone();
    });
}

}  // namespace QMatch3
