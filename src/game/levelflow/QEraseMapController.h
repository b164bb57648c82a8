#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/rules/IEraseFlowListener.h"

class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;
class QPredefinedAnim;
struct HeadlessMove;

namespace QMatch3 {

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
    void HideTapEffect();
    bool Swap(QCoordinate from, QCoordinate to);
    bool DoubleTap(QCoordinate co);
    bool SingleTap(QCoordinate co);
    // The input gate, checked in order: operations blocked while segments are queued, a big
    // board whose area is finished and stable, then goal, flow, animations, board, end, protection.
    bool canOperate() const;

    void Pause(bool disableInput);
    void Resume();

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
    QEraseGameDialog* GameUI() const { return _gameUI; }
    bool hasFinishGame() const { return _hasFinishGame; }
    float continueProtectTime = -1.0f;

private:
    void StartGame();
    void ShowTarget();
    void StartFlow();
    void GameStartAnimationAllDone();
    void OnOperate();
    bool IsInHintState() const;
    void HintErase();
    void MoveToNextArea();
    void NextPage();
    void EndStep(bool success);
    void TryContinueGame(std::function<void()> callback);
    void FinishGame(bool success);
    void ExitMap(bool success, std::uint32_t option);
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
    QEraseGameDialog* _gameUI = nullptr;
    bool _boosterButtonPressed = false;
    std::string _boosterId;
    int _itemIndex = 0;
    float _hintTime = 3.0f;
    float _noOperationTime = 0.0f;
    bool _hasFinishGame = false;
    bool _hintIntro = false;
    State _state = State::INIT;
    State _stateBeforePause = State::INIT;
    bool _animPlaying = false;
    bool _isEditor = false;
    bool _hadBoard = false;
    std::uint64_t _ticks = 0;  // fixed steps of the flow since the play was built
    // Callbacks that can run after the controller is gone hold this and check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QMatch3
