#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/IEraseFlowListener.h"
#include "game/tools/boards/QUnitTest.h"

class QEraseFlow;
class QEraseMap;
class QEraseRuntimeData;
class QPredefinedAnim;

// Plays one board test headless, without animations: the level is built, the test's actions are
// made whenever the board waits for input, and the settled board after the last action is judged
// against the goals. A runner plays its test once.
class QUnitRunner : public IEraseFlowListener {
public:
    // Ticks a single action may take to settle; a board that still moves after that never will.
    static constexpr std::uint32_t TickBudget = 20000;

    QUnitRunner(QEraseMapData mapData, QUnitTestData taskData);
    ~QUnitRunner() override;
    QUnitRunner(const QUnitRunner&) = delete;
    QUnitRunner& operator=(const QUnitRunner&) = delete;

    // True when the test passed; otherwise failure() says why.
    bool Run();
    const std::string& failure() const { return _failure; }

    void EraseEnd(bool success) override;
    void WaitForEnterBonusMode() override;
    void WaitForInput() override;
    void AreaClear(bool doClear) override;

private:
    class Play;
    static QPredefinedAnim& SharedCatalogue();

    QEraseMapData _mapData;
    QUnitTest _unitTask;
    std::shared_ptr<QEraseMap> _eraseMap;
    std::shared_ptr<QEraseRuntimeData> _runtimeData;
    std::unique_ptr<QEraseFlow> _eraseFlow;
    std::unique_ptr<Play> _play;
    bool _isWaitingForInput = false;
    bool _isEnded = false;
    bool _isSuccess = false;
    std::string _failure;
};
