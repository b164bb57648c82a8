#include "game/levelflow/QEraseMapController.h"

#include "base/Log.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/levelflow/QEraseManager.h"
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

namespace QMatch3 {

namespace {

void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }

// Until the HUD gives its map area, the board fits the screen between a top and a bottom bar.
constexpr glm::vec3 kDefaultAreaMin{-510.0f, -700.0f, 0.0f};
constexpr glm::vec3 kDefaultAreaMax{510.0f, 620.0f, 0.0f};

QEraseMapController::OperationListener& Listener() {
    static QEraseMapController::OperationListener listener;
    return listener;
}

}  // namespace

QEraseMapController::QEraseMapController(std::shared_ptr<QEraseRuntimeData> runtime, QEraseGameDialog* gameUI,
                                         bool isEditor)
    : _eraseRuntime(std::move(runtime)), _gameUI(gameUI), _isEditor(isEditor) {}

QEraseMapController::~QEraseMapController() {
    *_alive = false;
    if (QEraseCurrentPlay::Get() == this) {
        QEraseCurrentPlay::Set(nullptr);
        QEraseGameTime::SetSource({});
    }
}

void QEraseMapController::SetOperationListener(OperationListener listener) {
    Listener() = std::move(listener);
}

bool QEraseMapController::IsJamGoal() const { return _eraseRuntime && _eraseRuntime->goal.IsJamGoal(); }

QEraseMap* QEraseMapController::eraseMap() const {
    return static_cast<std::size_t>(_currentPage) < _eraseMaps.size()
               ? _eraseMaps[static_cast<std::size_t>(_currentPage)].get()
               : nullptr;
}

QEraseMapBoard* QEraseMapController::eraseMapBoard() const { return _eraseMapBoard.Get(); }

bool QEraseMapController::isWaitingForInput() const { return _eraseFlow && _eraseFlow->isWaitingForInput(); }

// --- Building the play ---

void QEraseMapController::Init() {
    // The model asks after the play from here on; the combo clock counts the flow's fixed steps, so
    // a play on screen keeps the time a headless play of the same moves keeps.
    QEraseCurrentPlay::Set(this);
    QEraseGameTime::SetSource(
        [this] { return static_cast<float>(_ticks) * QSegmentConfig::Current().SecPerSeg(); });
    const int pages = _eraseRuntime->totalPage();
    for (int i = 0; i < pages; ++i)
        _eraseMaps.push_back(std::make_shared<QEraseMap>(_eraseRuntime->mapDatas[static_cast<std::size_t>(i)],
                                                         _eraseRuntime->extraMapData, i + 1 == pages));
    _currentPage = 0;
    _eraseRuntime->LoadPage(0, *_eraseMaps.front());

    if (QEraseManager* manager = QEraseManager::Instance())
        _eraseMapBoard = manager->LoadMapBoard<QEraseMapBoard>();
    QEraseMapBoard* board = _eraseMapBoard.Get();
    _hadBoard = board != nullptr;
    if (board) {
        board->InitMap(_eraseMaps);
        board->FullFillMap(_eraseMaps);
        // TODO(feature): the HUD's map area; until the HUD lands the board fits a fixed area.
        board->FixBoardIntoWorldRect(kDefaultAreaMin, kDefaultAreaMax);
        if (QEraseInputBoard* input = board->input())
            input->RegisterGesture({GestureType::TAP, GestureType::DOUBLE_TAP, GestureType::DRAG}, false);
    }
    // The board's catalogue shows the play; without a board the rules play against one that shows
    // nothing. Its effects draw from a random source of their own, seeded with the play.
    QBoardPredefinedAnim* boardCatalogue = board ? board->prefinedAnim() : nullptr;
    if (boardCatalogue) {
        boardCatalogue->Init(_gameUI, _eraseRuntime);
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
        if (_isEditor)
            board->SetBackground(1);
        else if (extra && extra->greedyCaveCfg())
            board->SetBackground(std::string("greedy_cave_bg"));
        else if (extra && extra->saveLilyCfg())
            board->SetBackground(std::string("save_lily_bg"));
        // TODO(feature): the player's chosen background id comes with the player's record.
        else
            board->SetBackground(1);
    }

    IEraseAnimPlayer* player = board ? board->animPlayer() : nullptr;
    _eraseFlow = std::make_unique<QEraseFlow>(_eraseRuntime, *_predefinedAnim, player, this);
    _noOperationTime = 0.0f;
    _eraseFlow->isEditor = _isEditor;
    // TODO(feature): the HUD is initialised with this controller.
}

// --- Start of the play and of each page ---

void QEraseMapController::StartPlay() { StartGame(); }

void QEraseMapController::StartGame() {
    _state = State::INIT;
    _eraseRuntime->Start();
    _animPlaying = true;
    auto alive = _alive;
    auto next = [this, alive] {
        if (*alive) ShowTarget();
    };
    if (QEraseMapBoard* board = eraseMapBoard())
        board->DisplayMap(next);
    else
        next();
}

void QEraseMapController::ShowTarget() {
    // TODO(feature): the goals dialog ("Main_Level_Goals") shows first on a level without a coin goal.
    StartFlow();
}

void QEraseMapController::StartFlow() {
    const bool lastPage = _eraseRuntime->isInMainPage();
    if (QEraseMapBoard* board = eraseMapBoard())
        if (QBoardPredefinedAnim* catalogue = board->prefinedAnim())
            catalogue->SetCurrentMap(_eraseMaps[static_cast<std::size_t>(_currentPage)]);
    _eraseFlow->Start(_eraseMaps[static_cast<std::size_t>(_currentPage)], lastPage);
    // A page before the last runs with input refused until the flow ends it.
    if (!lastPage) return;
    // TODO(feature): pre-level boosters, the win-streak gift and the tutorial's answer to
    // IsIntroLevel come with the level flow; until then the play starts as a direct one.
    base::Log::Info("+++++PreActions direct");
    auto alive = _alive;
    engine::Tweens::DelayedCall(0.1f, [this, alive] {
        if (*alive) GameStartAnimationAllDone();
    });
}

void QEraseMapController::GameStartAnimationAllDone() {
    Send(GameEvents::EraseLevelStart::Create(_eraseRuntime->gameMode));
    // TODO(feature): in normal mode the start events of the HUD and the booster tutorial.
    _animPlaying = false;
}

// --- Input ---

bool QEraseMapController::canOperate() const {
    if (!_eraseFlow) return false;
    if (!_eraseFlow->operatableWhileSegmentsNotEmpty() && _eraseFlow->timeline().AllSegmentCount() >= 2) {
        base::Log::Warning("Operation check " + std::to_string(_eraseFlow->timeline().AllSegmentCount()));
        return false;
    }
    const QEraseMap* map = eraseMap();
    if (map && map->isBigMap() && _eraseRuntime->goal.IsTargetAreaFinished() &&
        QStableUtil::StablizeIsAreaFinish(*map, _eraseRuntime->goal))
        return false;
    const QEraseMapBoard* board = eraseMapBoard();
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
    if (!canOperate() || _boosterButtonPressed) return false;
    const QCoordinate to = co + dir;
    if (eraseMap()->CanSwap(co, to)) return Swap(co, to);
    // TODO(feature): a refused drag nudges the piece (the catalogue's InValidMove) unless the cell
    // is outside, swapping, empty, falling, still dropping or matching (IsCellBusy).
    return false;
}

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
    return element->GetCommonValue(QEraseElement::CommonIntKey::FALLING) > 0 ||
           element->dropInfo().hasMove() ||
           element->GetCommonValue(QEraseElement::CommonIntKey::MATCHING) != 0;
}

std::string QEraseMapController::BoardBeforeOperation() const {
    const QEraseMap* map = eraseMap();
    return Listener() && map ? HeadlessPlay::BoardDigest(*map, *_eraseRuntime) : std::string();
}

void QEraseMapController::ReportOperation(const std::string& boardBefore, const HeadlessMove& move) const {
    if (Listener()) Listener()(boardBefore, move);
}

bool QEraseMapController::Swap(QCoordinate from, QCoordinate to) {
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
    if (!_eraseFlow || !_eraseFlow->isRunning() || IsCellBusy(co, true)) return false;
    const std::string before = BoardBeforeOperation();
    if (!_eraseFlow->DoubleTap(co)) return false;
    ReportOperation(before, HeadlessMove{HeadlessMove::Kind::Tap, co, QCoordinate::invalid});
    OnOperate();
    return true;
}

bool QEraseMapController::SingleTapElement(QCoordinate co) {
    if (!eraseMap() || !eraseMap()->IsInside(co)) return false;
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

void QEraseMapController::OnOperate() {
    _noOperationTime = 0.0f;
    _eraseRuntime->OnOperate();
    // TODO(feature): the hint animation is hidden here once the catalogue shows it.
    if (_state == State::INIT) _state = State::RUNNING;
}

void QEraseMapController::Pause(bool disableInput) {
    QEraseMapBoard* board = eraseMapBoard();
    if (disableInput && board && board->input()) board->input()->canOperation = false;
    if (_state == State::PAUSED || _state == State::BONUS_TIME) return;
    _stateBeforePause = _state;
    _state = State::PAUSED;
}

void QEraseMapController::Resume() {
    QEraseMapBoard* board = eraseMapBoard();
    if (board && board->input()) board->input()->canOperation = true;
    if (_state == State::PAUSED) _state = _stateBeforePause;
}

// --- Frames and ticks ---

bool QEraseMapController::IsInHintState() const {
    const QEraseMapBoard* board = eraseMapBoard();
    // TODO(feature): also the animation player idle and no tutorial step current.
    return (_state == State::INIT || _state == State::RUNNING) && !(board && board->isMoving());
}

void QEraseMapController::Update(float frameSeconds) {
    if (_state == State::ENDED || !_eraseFlow || (_hadBoard && !_eraseMapBoard)) return;
    if (_eraseRuntime->mode() == QMapMode::TIME && _state == State::RUNNING && !_boosterButtonPressed)
        _eraseFlow->DecreaseTime(frameSeconds);
    if (IsInHintState() && isWaitingForInput()) _noOperationTime += frameSeconds;
    if (!_boosterButtonPressed && IsInHintState() && (_noOperationTime > _hintTime || _hintIntro)) {
        _hintIntro = false;
        _noOperationTime = 0.0f;
        HintErase();
    }
    if (continueProtectTime > -0.1f) continueProtectTime -= frameSeconds;
}

void QEraseMapController::HintErase() {
    // TODO(feature): the hint's animations (a double tap, a special, a normal move or a merge) come
    // with the catalogue; the hint search itself draws from the board's sequence, so it waits for them.
}

void QEraseMapController::FixedUpdate() {
    if (_state == State::ENDED || !_eraseFlow) return;
    _eraseFlow->timeline().Tick();
    ++_ticks;
}

// --- Waits, sub-areas and pages ---

void QEraseMapController::WaitForInput() {
    // TODO(feature): the praise hook picks its encouragement row here.
    Send(GameEvents::EraseWaitForInput::Create());
}

void QEraseMapController::AreaClear(bool doClear) {
    QEraseMap* map = eraseMap();
    if (!map || map->isLastArea()) {
        base::Log::Info("Map is in last area!");
        return;
    }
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
    ++_currentPage;
    _eraseRuntime->NextPage(*_eraseMaps[static_cast<std::size_t>(_currentPage)]);
    Send(GameEvents::EraseGamePageChanged::Create(_eraseRuntime));
    // TODO(feature): the HUD hides until the next page starts.
    auto alive = _alive;
    auto arrived = [this, alive] {
        if (!*alive) return;
        if (QEraseMapBoard* board = eraseMapBoard())
            if (board->dropDriver())
                board->dropDriver()->Init(_eraseMaps[static_cast<std::size_t>(_currentPage)], board);
        StartGame();
    };
    if (QEraseMapBoard* board = eraseMapBoard())
        board->MoveToPage(_currentPage, arrived);
    else
        arrived();
}

// --- The end of a page ---

void QEraseMapController::EraseEnd(bool success) {
    HideTapEffect();
    Send(GameEvents::GameMatchWaitForInput::Create());
    if (success && _eraseRuntime->HasNextPage()) {
        // TODO(feature): the page dialog ("Game_image_Next_Page_Dialog") shows before the switch.
        NextPage();
        return;
    }
    const bool coinGoal = _eraseRuntime->goal.HasTarget(QLvTarget::COIN);
    if (success || coinGoal) {
        EndStep(success);
        return;
    }
    auto alive = _alive;
    TryContinueGame([this, alive, success] {
        if (*alive) EndStep(success);
    });
}

void QEraseMapController::TryContinueGame(std::function<void()> callback) {
    // A question nobody answers counts as refused, so the end is still reported once.
    auto answered = std::make_shared<bool>(false);
    auto refuse = std::make_shared<std::function<void()>>(std::move(callback));
    Send(GameEvents::EraseTryContinueGame::Create(_eraseRuntime, [answered, refuse](bool continued) {
        if (*answered) return;
        *answered = true;
        if (!continued && *refuse) (*refuse)();
    }));
    if (!*answered) {
        *answered = true;
        if (*refuse) (*refuse)();
    }
}

void QEraseMapController::EndStep(bool success) {
    success = success || _eraseRuntime->goal.HasTarget(QLvTarget::COIN);
    // TODO(feature): a win shows the win banner (and Lily's success) before the board leaves.
    _state = State::ENDED;
    FinishGame(success);
}

void QEraseMapController::WaitForEnterBonusMode() {
    HideTapEffect();
    _state = State::BONUS_TIME;
    // TODO(feature): bonus time and its skip; until then the win ends the play at once.
    EndStep(true);
}

void QEraseMapController::FinishGame(bool success) {
    ExitMap(success, static_cast<std::uint32_t>(QEraseExitOption::NULL_));
}

void QEraseMapController::ExitMap(bool success, std::uint32_t option) {
    if (_hasFinishGame) return;
    _hasFinishGame = true;
    // TODO(feature): a win first lets the HUD and the board disappear.
    Send(GameEvents::EraseGameFinish::Create(_eraseRuntime, success, static_cast<QEraseExitOption>(option)));
}

void QEraseMapController::Release() {
    if (QEraseMapBoard* board = eraseMapBoard()) engine::Destroy(board->Owner());
    _eraseMapBoard = nullptr;
}

}  // namespace QMatch3
