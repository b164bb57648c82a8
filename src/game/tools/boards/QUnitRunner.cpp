#include "game/tools/boards/QUnitRunner.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"

// The play the model asks about while a test runs: an editor play with this runner's flow.
class QUnitRunner::Play : public QEraseCurrentPlay {
public:
    Play(const QEraseMapData& mapData, QEraseFlow* flow) : _flow(flow) {
        for (const auto& target : mapData.targets) _jamGoal = _jamGoal || target.name == "JAM";
        _previous = QEraseCurrentPlay::Get();
        QEraseCurrentPlay::Set(this);
    }
    ~Play() override { QEraseCurrentPlay::Set(_previous); }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;
    bool IsJamGoal() const override { return _jamGoal; }
    bool IsEditor() const override { return true; }
    QEraseFlow* Flow() const override { return _flow; }

private:
    QEraseFlow* _flow;
    QEraseCurrentPlay* _previous = nullptr;
    bool _jamGoal = false;
};

namespace {

// The match-3 manager's animation clock when the game has a manager; a bare run has none. The
// empty catalogue hands it nothing either way.
IEraseAnimPlayer* ManagerAnimPlayer() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->animPlayer() : nullptr;
}

}  // namespace

// One catalogue for every runner, made without a board: nothing is drawn.
QPredefinedAnim& QUnitRunner::SharedCatalogue() {
    static QEmptyPredefinedAnim catalogue;
    return catalogue;
}

QUnitRunner::QUnitRunner(QEraseMapData mapData, QUnitTestData taskData)
    : _mapData(std::move(mapData)), _unitTask(std::move(taskData)) {
    _eraseMap = std::make_shared<QEraseMap>(_mapData, nullptr, true);
    _runtimeData = std::make_shared<QEraseRuntimeData>(1, std::vector<QEraseMapData>{_mapData}, std::nullopt,
                                                       nullptr, QGameMode::NORMAL, true);
    _runtimeData->LoadPage(0, *_eraseMap);
    _eraseFlow = std::make_unique<QEraseFlow>(_runtimeData, SharedCatalogue(), ManagerAnimPlayer(), this);
    _eraseFlow->isEditor = true;
    if (!_unitTask.taskData().canDrop) _eraseFlow->DisableDrop();
    _play = std::make_unique<Play>(_mapData, _eraseFlow.get());
}

QUnitRunner::~QUnitRunner() = default;

bool QUnitRunner::Run() {
    _runtimeData->Start();
    _eraseFlow->Start(_eraseMap, true);
    _isEnded = false;
    int nextAction = 0;
    std::uint32_t ticksThisAction = 0;
    while (!_isEnded) {
        _eraseFlow->timeline().Tick();
        // A swap that makes no match is undone and leaves the flow waiting as before, so it does
        // not announce the wait again: once the swap back has played out, the board is waiting.
        if (!_isWaitingForInput && nextAction > 0 && _eraseFlow->isWaitingForInput() &&
            _eraseFlow->timeline().AllSegmentCount() <= 1)
            _isWaitingForInput = true;
        if (!_isWaitingForInput) {
            // A board that never settles would hold the whole test run.
            if (++ticksThisAction > TickBudget) {
                _failure =
                    nextAction == 0
                        ? fmt::format("the board did not settle within {} ticks of the start", TickBudget)
                        : fmt::format("the board did not settle within {} ticks of {}", TickBudget,
                                      _unitTask.DescribeAction(nextAction - 1));
                return false;
            }
            continue;
        }
        if (nextAction >= _unitTask.actionCount()) break;
        if (!_unitTask.DoAction(*_eraseFlow, nextAction)) {
            base::Log::Error("操作失败！");
            _failure = _unitTask.DescribeAction(nextAction) + " was refused";
            return false;
        }
        _isWaitingForInput = false;
        ticksThisAction = 0;
        ++nextAction;
    }
    return _unitTask.IsTaskPassed(*_eraseMap, _isSuccess, &_failure);
}

void QUnitRunner::EraseEnd(bool success) {
    _isEnded = true;
    _isSuccess = success;
}

// The bonus phase is not played: reaching it is the win.
void QUnitRunner::WaitForEnterBonusMode() {
    _isEnded = true;
    _isSuccess = true;
}

void QUnitRunner::WaitForInput() { _isWaitingForInput = true; }

void QUnitRunner::AreaClear(bool /*doClear*/) { _eraseFlow->NextArea(_eraseMap); }
