#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/JsonFields.h"
#include "game/core/types/QElementName.h"

// One board test as its ".unit" file states it: the level to play, whether pieces fall, the
// player's actions in order and the goals checked once the board has settled after the last one.
// The files carry both the readable names and the numbers of actions, goals and elements; the
// names win (Init).
class QUnitTestData {
public:
    POMVALE_NESTED_ENUM(ActionType, int, Move = 0, Tap = 1)
    POMVALE_NESTED_ENUM(GoalType, int, Success = 0, ElementCount = 1)

    struct Cell {
        int x = 0;
        int y = 0;
    };
    struct TestAction {
        std::string actionName;
        ActionType action = ActionType::Move;
        Cell from;
        Cell to;
    };
    struct TestGoal {
        std::string typeName;
        GoalType type = GoalType::Success;
        std::string elementName;
        QElementName element = QElementName::NULL_;
        int elementCount = 0;
    };

    std::string levelName;
    std::string description;
    bool canDrop = false;
    std::vector<TestAction> actions;
    std::vector<TestGoal> goals;

    // Sets every number from its name, ignoring letter case; false with the first unknown name in
    // error, which makes the whole file unreadable.
    bool Init(std::string* error = nullptr);

    // Reads a test file's text (a leading UTF-8 byte-order mark is skipped). With strict, a key
    // that no field has is refused, so that a misspelt "elementCount" does not silently ask for
    // none. False with the reason in error; the test is then not to be run.
    static bool FromJsonText(std::string_view text, QUnitTestData& out, bool strict, std::string& error);
};

const base::FieldTable<QUnitTestData::Cell>& JsonFields(const QUnitTestData::Cell*);
const base::FieldTable<QUnitTestData::TestAction>& JsonFields(const QUnitTestData::TestAction*);
const base::FieldTable<QUnitTestData::TestGoal>& JsonFields(const QUnitTestData::TestGoal*);
const base::FieldTable<QUnitTestData>& JsonFields(const QUnitTestData*);
