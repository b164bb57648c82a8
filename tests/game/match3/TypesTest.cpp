/*
 * Pins the names, numbers and sizes of a few small enums, so that renaming or renumbering a
 * checked enumerator fails a test.
 */
#include "game/core/types/QEraseActionType.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/core/types/QGameMode.h"
#include "game/core/types/QMapMode.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseEnums.h"

#include <gtest/gtest.h>

namespace {

// Events and files carry these by name or number; the names are the contract.
TEST(Match3ModelTypes, NamesAndNumbersOfTheLeafEnums) {
    // NULL is a macro, so the enumerator has a trailing underscore that its text must not show.
    EXPECT_EQ(base::EnumName(QEraseExitOption::NULL_), "NULL");
    EXPECT_EQ(base::EnumFromName<QEraseExitOption>("RESTART"), QEraseExitOption::RESTART);
    EXPECT_EQ(static_cast<int>(QEraseActionType::ALL), 15);
    EXPECT_EQ(base::EnumFromName<QEraseActionType>("DOUBLE_TAP"), QEraseActionType::DOUBLE_TAP);
    EXPECT_EQ(sizeof(QGameMode), 2u);
    EXPECT_EQ(base::EnumName(QGameMode::MASTER), "MASTER");
    // The exact lookup minds the case and answers nullopt on a miss.
    EXPECT_EQ(base::EnumFromName<QMapMode>("time"), std::nullopt);
    EXPECT_EQ(base::EnumFromNameIgnoreCase<QMapMode>("time"), QMapMode::TIME);
    EXPECT_EQ(base::EnumName(QDirection::RIGHT_BOTTOM), "RIGHT_BOTTOM");
    // Directions combine as bits, and the union is a named enumerator too.
    EXPECT_EQ((QDirection::LEFT | QDirection::TOP), QDirection::LEFT_TOP);
    EXPECT_EQ(base::EnumName(PatternName::FOUR_ONE_LINE_H), "FOUR_ONE_LINE_H");
    EXPECT_EQ(static_cast<int>(ColorMask::Purple), 1 << 6);
}

}  // namespace
