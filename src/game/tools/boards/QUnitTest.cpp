/*
 * Plays a board test's stored actions into an erase flow, one per call, and then compares the
 * resulting map with the stored goals. The caller drives the order: each DoAction by index, then
 * IsTaskPassed with the outcome of the level. DescribeAction reads the same list by the same
 * index, so it can name the action that was just tried.
 */
#include "game/tools/boards/QUnitTest.h"

#include <fmt/format.h>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"

QUnitTest::QUnitTest(QUnitTestData taskData) : _taskData(std::move(taskData)) {}

bool QUnitTest::DoAction(QEraseFlow& flow, int actionIdx) {
    // The cast turns a negative index into a huge one, so at() throws std::out_of_range for it
    // just as for an index past the end.
    const auto& action = _taskData.actions.at(static_cast<std::size_t>(actionIdx));
    QCoordinate from{action.from.x, action.from.y};
    switch (action.action) {
        case QUnitTestData::ActionType::Tap:
            return flow.DoubleTap(from);
        case QUnitTestData::ActionType::Move:
            return flow.Swap(from, {action.to.x, action.to.y});
    }
    return false;
}

std::string QUnitTest::DescribeAction(int actionIdx) const {
    const auto& a = _taskData.actions.at(static_cast<std::size_t>(actionIdx));
    if (a.action == QUnitTestData::ActionType::Tap)
        return fmt::format("action {} Tap ({},{})", actionIdx + 1, a.from.x, a.from.y);
    return fmt::format("action {} Move ({},{})->({},{})", actionIdx + 1, a.from.x, a.from.y, a.to.x, a.to.y);
}

// With no goals the loop is skipped and the test passes, even when isSucceed is false.
bool QUnitTest::IsTaskPassed(const QEraseMap& map, bool isSucceed, std::string* reason) const {
    int index = 0;
    for (const auto& goal : _taskData.goals) {
        ++index;
        if (goal.type == QUnitTestData::GoalType::Success) {
            if (isSucceed) continue;
            if (reason) *reason = fmt::format("goal {} Success: the level was not won", index);
            return false;
        }
        auto row = QTableManager::Instance().GetM3Element().GetEntryByID(goal.element);
        std::string_view name = base::EnumName(goal.element);
        if (!row) {
            if (reason) *reason = fmt::format("goal {} ElementCount {}: no element row", index, name);
            return false;
        }
        int found = map.CountElementOfName(goal.element, row->Layer());
        // The count must match exactly: with 3 wanted, finding 4 fails just as finding 2 does.
        if (found == goal.elementCount) continue;
        if (reason)
            *reason = fmt::format("goal {} ElementCount {} wanted {}, found {}", index, name,
                                  goal.elementCount, found);
        return false;
    }
    return true;
}
