// Fixed-array accessors answer -1 or an empty text outside their arrays, negative indexes included.
#include "game/config/tables/QTableCandyGift.h"
#include "game/config/tables/QTableDrop.h"
#include "game/config/tables/QTableFriendsProperty.h"
#include "game/config/tables/QTableIapStore.h"
#include "game/config/tables/QTableTimePrice.h"

#include <gtest/gtest.h>

namespace {

template <typename Table>
std::shared_ptr<const typename Table::Entry> Row(const std::string& text) {
    static Table table;
    table.LoadTable(text);
    return table.entries().at(0);
}

TEST(TableAccessors, ArraysAnswerTheirElementsAndAFallbackOutside) {
    auto drop = Row<QTableDrop>(R"([{"id": 1, "drop_1": 5, "drop_2": 0, "drop_3": 5, "drop_5": 9}])");
    EXPECT_EQ(drop->DropCount(), 5);
    EXPECT_EQ(drop->GetDropByIndex(0), 5);
    EXPECT_EQ(drop->GetDropByIndex(3), 0);
    EXPECT_EQ(drop->GetDropByIndex(4), 9);
    EXPECT_EQ(drop->GetDropByIndex(5), -1);
    EXPECT_EQ(drop->GetDropByIndex(-1), -1);

    auto store = Row<QTableIapStore>(R"([{"id": 1, "purchase_dollar": "0.99", "drop_1": 3, "drop_2": 4}])");
    EXPECT_EQ(store->GetDropByIndex(1), 4);
    EXPECT_EQ(store->GetDropByIndex(2), -1);
    EXPECT_EQ(store->PurchaseDollar(), 0.99f);

    auto price = Row<QTableTimePrice>(R"([{"id": 1, "cost_gem": 60, "extra_booster_3": 2}])");
    EXPECT_EQ(price->GetExtraBoosterByIndex(2), 2);
    EXPECT_EQ(price->GetExtraBoosterByIndex(3), -1);
    EXPECT_EQ(price->GetExtraBoosterByIndex(-1), -1);

    auto gift = Row<QTableCandyGift>(R"([{"id": 1, "reward_1": "LINE_H"}])");
    EXPECT_EQ(gift->GetRewardByIndex(4), "");
    EXPECT_EQ(gift->GetRewardByIndex(-1), "");

    auto friends = Row<QTableFriendsProperty>(R"([{"id": 1, "attack_5": 8, "skill_probability_1": "0.25",
        "skill_probability_2": "0", "skill_probability_3": "0", "skill_probability_4": "0", "skill_probability_5": "1"}])");
    EXPECT_EQ(friends->GetAttackByIndex(4), 8);
    EXPECT_EQ(friends->GetAttackByIndex(5), -1);
    EXPECT_EQ(friends->GetSkillProbabilityByIndex(0), 0.25f);
    EXPECT_EQ(friends->GetSkillProbabilityByIndex(-1), -1.0f);
    EXPECT_EQ(friends->GetUpdateMaterialBByIndex(7), -1);
}

}  // namespace
