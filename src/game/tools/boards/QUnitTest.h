#pragma once

#include <string>

#include "game/tools/boards/QUnitTestData.h"

class QEraseFlow;
class QEraseMap;

// The checking half of a board test: it hands the test's actions to the flow one at a time and
// judges the settled board against the goals.
class QUnitTest {
public:
    explicit QUnitTest(QUnitTestData taskData);

    int actionCount() const { return static_cast<int>(_taskData.actions.size()); }
    const QUnitTestData& taskData() const { return _taskData; }

    // Whether the flow took the action; an action kind other than a move or a tap is refused.
    bool DoAction(QEraseFlow& flow, int actionIdx);
    // The goals in order; the first that does not hold fails the test and says why in reason.
    bool IsTaskPassed(const QEraseMap& map, bool isSucceed, std::string* reason = nullptr) const;
    // The action as a failure line names it: "action 2 Move (1,0)->(1,1)".
    std::string DescribeAction(int actionIdx) const;

private:
    QUnitTestData _taskData;
};
