/*
 * Pins the lookups from item kinds and booster names to item ids, and from a table row to its
 * kind. Kinds without a fixed item give 0, while an unknown booster name gives -1 and logs an
 * error.
 */
#include "game/core/utils/QItemIds.h"

#include "engine/TestLog.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemIds, FixedItemIdOfEachKind) {
    // Kind number -> item id, over every number from below the range to above it.
    const std::vector<std::pair<int, int>> table = {
        {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 0}, {6, 0},
        {7, 4}, {8, 0}, {9, 33}, {10, 34}, {11, 10}, {12, 0}, {1000, 0},
    };
    // The cast lets the table also try numbers such as -1 and 1000, which must give 0.
    for (auto [kind, id] : table)
        EXPECT_EQ(QItemIds::GetItemIdOfType(static_cast<ItemType>(kind)), id) << "kind " << kind;
    // In the table only kind 7 gives 4 and only kind 11 gives 10, so these checks tie the two
    // names to those numbers.
    EXPECT_EQ(QItemIds::GetItemIdOfType(ItemType::UNLIMITED_ENERGY), 4);
    EXPECT_EQ(QItemIds::GetItemIdOfType(ItemType::CANDY), 10);
}

TEST(ItemIds, BoosterNamesMatchWithExactCase) {
    // The log has to exist before the lookups, since the error counts below are read from it.
    enginetest::TestLog log;
    const std::vector<std::pair<const char*, int>> table = {
        {"pre_line_erase", 20}, {"pre_small_erase", 21}, {"pre_bomb_erase", 22}, {"pre_color_erase", 23},
        {"in_one_erase", 24},   {"in_cannon", 25},       {"in_arrow", 26},       {"in_shuffle", 27},
    };
    for (auto [name, id] : table) EXPECT_EQ(QItemIds::GetBoosterItemId(name), id) << name;
    EXPECT_EQ(log.Count(base::LogLevel::Error), 0);

    EXPECT_EQ(QItemIds::GetBoosterItemId("IN_SHUFFLE"), -1);
    EXPECT_EQ(QItemIds::GetBoosterItemId(""), -1);
    EXPECT_EQ(log.Count(base::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("无效的bossterId"));
}

TEST(ItemIds, SubTypeIsTheRowsKind) {
    QTableItem table;
    table.LoadTable(R"([{"id": 20, "type": "BOOSTER", "type_param": "pre_line_erase"}, {"id": 34, "type": "AVATAR_F"}])");
    EXPECT_EQ(QItemIds::GetSubType(*table.GetEntryByID(20)), ItemType::BOOSTER);
    EXPECT_EQ(QItemIds::GetSubType(*table.GetEntryByID(34)), ItemType::AVATAR_F);
}

}  // namespace
