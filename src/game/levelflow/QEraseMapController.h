#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/rules/IEraseFlowListener.h"

class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;
class QEventListener;
class QPredefinedAnim;
struct HeadlessMove;

namespace QMatch3 {

class QBoardPredefinedAnim;
class QEraseGameDialog;
class QEraseMapBoard;

// Runs one play of one level: builds the board model and view of every page, starts the rules
// flow, turns gestures into flow operations, counts the clock of a timed level, moves the board
// between sub-areas and pages, and reports the end of the play once with EraseGameFinish. The play
// logic makes one per play and drives it every frame and every fixed step. While it lives it is the
// model's current play, and the flow's combo clock runs with its fixed steps.
class QEraseMapController : public IEraseFlowListener, public QEraseCurrentPlay {
public:
    // Hears every operation the flow takes, with the board's wait line (HeadlessPlay::BoardDigest)
    // as it stood just before: the play trace compares a play on screen with a headless one.
    using OperationListener = std::function<void(const std::string& boardBefore, const HeadlessMove& move)>;
    static void SetOperationListener(OperationListener listener);

    POMVALE_NESTED_ENUM(State, std::int32_t, INIT = 0, RUNNING = 1, PAUSED = 2, BONUS_TIME = 3, ENDED = 4)

    static constexpr float kAppearAnimTime = 0.8f;

    QEraseMapController(std::shared_ptr<QEraseRuntimeData> runtime, QEraseGameDialog* gameUI, bool isEditor);
    ~QEraseMapController() override;
    QEraseMapController(const QEraseMapController&) = delete;
    QEraseMapController& operator=(const QEraseMapController&) = delete;

    // Builds the models, the board view and the flow.
    void Init();
    // Starts the play once the loading overlay has gone.
    void StartPlay();
    void Update(float frameSeconds);
    void FixedUpdate();
    // Destroys the board view.
    void Release();

    // Board input.
    bool DragElement(QCoordinate co, QDirection dir);
    bool DoubleTapElement(QCoordinate co);
    bool SingleTapElement(QCoordinate co);
    // Uses the armed booster on a cell. boosterId is the armed id even when the tap is refused
    // before the booster is used, so that the HUD can end the selection; showFailTip asks for the
    // booster's failure tip.
    bool BoosterTapElement(QCoordinate co, std::string& boosterId, bool& showFailTip);
    void HideTapEffect();
    bool Swap(QCoordinate from, QCoordinate to);
    bool DoubleTap(QCoordinate co);
    bool SingleTap(QCoordinate co);
    // The input gate, checked in order: operations blocked while segments are queued, a big
    // board whose area is finished and stable, then goal, flow, animations, board, end, protection.
    bool canOperate() const;

    // The booster buttons: whether a booster may be armed now, arming one, and disarming.
    bool CanUserBooster() const;
    void OnBooster(const std::string& boosterId, int itemIndex);
    void OnEndBooster();

    void Pause(bool disableInput);
    void Resume();

    // A continue after the moves ran out: the play runs on with the boosters placed, and input
    // is refused while the added moves or time are shown.
    void Continue(const std::vector<std::string>& boosters, bool boosterBeside, bool isMove, int moveAdd);
    // Give-up or restart (option MANUALLY_EXIT or RESTART): the flow stops and the end is reported.
    void EndGame(std::uint32_t option);
    // The skip of the bonus time, for the win banner to start on the manager's object: the rest of
    // the bonus chain is simulated without animations while the banner closes, and the end is
    // reported once.
    engine::Routine SkipBonusMode();
    bool isSkipping() const { return _isSkipping; }
    // Timeline steps the last skip simulated.
    int skipTicks() const { return _skipTicks; }

    // The win banner and the board's way out.
    void ShowLevelSuccess(std::function<void()> callback);
    void MapDisappear(std::function<void()> callback);
    // The board's appearance (not used by the level road): content hidden first, then each piece
    // comes in with a delay from one of the three patterns.
    void HideBoardForAppear();
    void MapAppear(std::function<void()> callback);
    float Spread(QCoordinate cell) const;
    float Gather(QCoordinate cell) const;
    float ObliqueBelow(QCoordinate cell) const;
    // Resumes the flow 1.5 s after the board was cleared (not used by the level road).
    void MapClear();

    void HideHintEffect();
    bool IsInHintState() const;

    // The model's questions about the play in progress.
    bool IsJamGoal() const override;
    bool IsEditor() const override { return _isEditor; }
    QEraseFlow* Flow() const override { return _eraseFlow.get(); }

    // The flow's calls.
    void EraseEnd(bool success) override;
    void WaitForEnterBonusMode() override;
    void WaitForInput() override;
    void AreaClear(bool doClear) override;

    State state() const { return _state; }
    bool AnimPlaying() const { return _animPlaying; }
    bool hintIntro() const { return _hintIntro; }
    void SetHintIntro(bool value) { _hintIntro = value; }
    bool isEditor() const { return _isEditor; }
    bool boosterButtonPressed() const { return _boosterButtonPressed; }
    bool isWaitingForInput() const;
    bool IsInBonusTime() const { return _state == State::BONUS_TIME; }
    const std::shared_ptr<QEraseRuntimeData>& eraseRuntime() const { return _eraseRuntime; }
    QEraseMap* eraseMap() const;
    QEraseFlow* eraseFlow() const { return _eraseFlow.get(); }
    QEraseMapBoard* eraseMapBoard() const;
    QEraseGameDialog* GameUI() const;
    bool hasFinishGame() const { return _hasFinishGame; }
    float continueProtectTime = -1.0f;

private:
    void StartGame();
    void ShowTarget();
    void StartFlow();
    void PreActions(const std::vector<QElementName>& constantWinBoosters, bool isIntroCallback);
    // Cells a start tutorial keeps clickable, where no pre-level booster may land; none without a
    // level row.
    std::optional<std::vector<QCoordinate>> GetIntroPosition() const;
    void GameStartAnimationAllDone();
    void OnOperate();
    void HintErase();
    static void ConnectCatalogueToHud(QBoardPredefinedAnim& catalogue, QEraseGameDialog& hud);
    void MoveToNextArea();
    void ShowNextPageDialog();
    void NextPage();
    void EndStep(bool success);
    void TryContinueGame(std::function<void()> callback);
    void FinishGame(bool success);
    void ExitMap(bool success, std::uint32_t option);
    void DoSkipBonusMode();
    void CheckSkipEnd();
    // Seconds Lily's climb takes on a save-Lily board, 0 elsewhere.
    float LilyClimbSeconds() const;
    void RemoveTempListener();
    // One step of the rules timeline, counted by the combo clock.
    void TickTimeline();
    // Picks the encouragement of the chain just played; nothing is shown, so it answers false.
    bool TriggerPraise() const;
    bool IsCellBusy(QCoordinate co, bool forDoubleTap) const;
    std::string BoardBeforeOperation() const;
    void ReportOperation(const std::string& boardBefore, const HeadlessMove& move) const;

    int _currentPage = 0;
    std::vector<std::shared_ptr<QEraseMap>> _eraseMaps;
    std::shared_ptr<QEraseRuntimeData> _eraseRuntime;
    engine::Ref<QEraseMapBoard> _eraseMapBoard;
    std::unique_ptr<QPredefinedAnim> _ownCatalogue;
    QPredefinedAnim* _predefinedAnim = nullptr;
    std::unique_ptr<QEraseFlow> _eraseFlow;
    engine::Ref<QEraseGameDialog> _gameUI;
    bool _boosterButtonPressed = false;
    std::string _boosterId;
    int _itemIndex = 0;
    float _hintTime = 3.0f;
    float _noOperationTime = 0.0f;
    bool _hasFinishGame = false;
    bool _hintIntro = false;
    State _state = State::INIT;
    State _stateBeforePause = State::INIT;
    bool _isSkipping = false;
    bool _isSkipEnded = false;
    bool _animPlaying = false;
    bool _isEditor = false;
    // The listener on EndIntroTemp while a start tutorial runs.
    std::shared_ptr<QEventListener> _tempListener;
    bool _skipSimFinished = false;
    bool _skipAnimFinished = false;
    int _skipTicks = 0;  // timeline steps the last skip made
    bool _hadBoard = false;
    std::uint64_t _ticks = 0;  // fixed steps of the flow since the play was built
    // Callbacks that can run after the controller is gone hold this and check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QMatch3
