/*
 * Rolls rewards from small hand-written drop, group and avatar tables and checks what comes out.
 * The fixture constructor seeds the random source and loads the two drop tables before a test body
 * starts; tests that need avatars load their own candidate list first. A drop row names up to five
 * groups, each group yields one item or nothing, and the roll merges the items into a dictionary
 * whose order the tests rely on. Avatar picks are checked by frequency over many rolls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/TestLog.h"
#include "game/core/utils/QRandom.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/home/rewards/QDropHelper.h"

namespace rewardstest {
namespace {

// Item ids of the game's own "item" table.
constexpr int kCoin = 1;
constexpr int kGem = 2;
// Group 4 carries item_id 0, so the roll has to find this id from the kind AVATAR_F alone.
constexpr int kAvatarPiece = 34;

class DropHelper : public gametoolstest::GameToolsFixture {
protected:
    DropHelper() {
        // Each test gets a new fixture and so starts from the same seed, which keeps the random
        // counts and frequencies below repeatable.
        QRandom::Seed(20261229);
        // Groups: 1 gems 5..5, 2 gems 2..2, 3 coins 1..3, 4 one avatar piece, 5 a kind without items.
        LoadTable("drop_group", R"([
          {"id": 1, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 5, "max": 5},
          {"id": 2, "note": "", "item_type": "GEM", "item_id": 0, "drop_same": 0, "min": 2, "max": 2},
          {"id": 3, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 1, "max": 3},
          {"id": 4, "note": "", "item_type": "AVATAR_F", "item_id": 0, "drop_same": 0, "min": 1, "max": 1},
          {"id": 5, "note": "", "item_type": "GEM", "item_id": 999, "drop_same": 0, "min": 1, "max": 1}
        ])");
        // Slots holding 0 or -1 count as unused. Drop 11 puts the coins between two gem groups so
        // that merging and order can be told apart.
        LoadTable("drop", R"([
          {"id": 10, "note": "fixed", "drop_1": 1, "drop_2": 0, "drop_3": 0, "drop_4": 0, "drop_5": 0},
          {"id": 11, "note": "merged", "drop_1": 1, "drop_2": 3, "drop_3": 2, "drop_4": 0, "drop_5": -1},
          {"id": 12, "note": "empty", "drop_1": 0, "drop_2": 0, "drop_3": -1, "drop_4": 0, "drop_5": 0},
          {"id": 13, "note": "missing groups", "drop_1": 77, "drop_2": 5, "drop_3": 1, "drop_4": 0, "drop_5": 0},
          {"id": 14, "note": "a piece and gems", "drop_1": 4, "drop_2": 1, "drop_3": 0, "drop_4": 0, "drop_5": 0}
        ])");
    }

    // Each pair becomes one candidate row, its second number being the fragment count. A later
    // call replaces the candidates of an earlier one, as the exact match on avatar 4 below
    // requires.
    static void Avatars(const std::vector<std::pair<int, int>>& idsAndPieces) {
        std::string json = "[";
        for (const auto& [id, pieces] : idsAndPieces) {
            // The opening bracket alone has size 1, so the first row gets no comma and later ones
            // do.
            if (json.size() > 1) json += ",";
            json += "{\"id\": " + std::to_string(id) +
                    R"(, "icon": "a", "big_pic": "a", "puzzle_icon": "a", "can_drop": 1, "fragment": )" +
                    std::to_string(pieces) + R"(, "price": 10})";
        }
        LoadTable("player_avatar", json + "]");
    }

    // Item id and count of each entry, in the dictionary's order.
    static std::vector<std::pair<int, int>> Entries(const QDropHelper::DropDict& rewards) {
        std::vector<std::pair<int, int>> entries;
        for (const auto& [id, item] : rewards) entries.emplace_back(id, item.count);
        return entries;
    }

    static std::map<int, int> AvatarPicks(int rolls) {
        std::map<int, int> picks;
        for (int i = 0; i < rolls; ++i) ++picks[QDropHelper::DropPuzzleId(PuzzleType::Avatar, false, false)];
        return picks;
    }
};

TEST_F(DropHelper, RollsMergeEqualItemsInFirstSeenOrder) {
    struct Case {
        std::vector<int> dropIds;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {{10}, {{kGem, 5}}},
        {{10, 12}, {{kGem, 5}}},
        {{12}, {}},
        // An unknown group and a group without items are skipped; the rest still rolls.
        {{13}, {{kGem, 5}}},
        // A drop named twice is rolled twice.
        {{10, 10}, {{kGem, 10}}},
    };
    for (const Case& c : cases) {
        auto rewards = QDropHelper::GetDropItems(std::span<const int>(c.dropIds), false);
        ASSERT_TRUE(rewards.has_value());
        EXPECT_EQ(Entries(*rewards), c.expected) << "drop " << c.dropIds.front();
    }
    // Gems from two groups become one entry, ahead of the coins rolled between them.
    auto merged = QDropHelper::GetDropItems(11, false);
    ASSERT_TRUE(merged.has_value());
    auto entries = Entries(*merged);
    ASSERT_EQ(entries.size(), 2u);
    // Group 1 gives 5 gems and group 2 gives 2, together 7, although group 2 names its item by
    // kind with item_id 0. The coins vary from 1 to 3, so their count is left unchecked.
    EXPECT_EQ(entries[0], std::make_pair(kGem, 7));
    EXPECT_EQ(entries[1].first, kCoin);
}

TEST_F(DropHelper, AMissingDropFailsTheWholeRoll) {
    enginetest::TestLog log;
    const std::vector<int> ids{10, 404};
    // Drop 10 could be rolled by itself, yet the unknown 404 empties the whole result instead of
    // returning a partial one.
    EXPECT_FALSE(QDropHelper::GetDropItems(std::span<const int>(ids), false).has_value());
    EXPECT_TRUE(log.Contains("404"));
    EXPECT_EQ(log.Count(base::LogLevel::Error), 1);
}

TEST_F(DropHelper, CountsCoverBothBounds) {
    std::set<int> counts;
    // With 300 rolls over three values, missing one by chance is practically impossible. The
    // result is dereferenced unchecked because group 3 exists and has an item.
    for (int i = 0; i < 300; ++i) counts.insert(QDropHelper::CreateDropItem(3)->count);
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(QDropHelper::CreateDropItem(77), nullptr);
    EXPECT_EQ(QDropHelper::CreateDropItem(5), nullptr);
}

TEST_F(DropHelper, AvatarWeightsFavourTheFirstCandidate) {
    constexpr int kRolls = 10'000;
    Avatars({{1, 6}, {2, 6}, {3, 6}});
    auto picks = AvatarPicks(kRolls);
    EXPECT_EQ(picks.size(), 3u);
    // At 10,000 rolls the standard deviation is about 0.005, so a tolerance of 0.02 leaves some
    // four deviations of room.
    EXPECT_NEAR(picks[1] / double(kRolls), 0.30, 0.02);
    EXPECT_NEAR(picks[2] / double(kRolls), 0.35, 0.02);
    EXPECT_NEAR(picks[3] / double(kRolls), 0.35, 0.02);

    // Avatar 4 in front takes every piece.
    Avatars({{4, 6}, {5, 6}, {6, 6}});
    EXPECT_EQ(AvatarPicks(kRolls), (std::map<int, int>{{4, kRolls}}));

    // Preview and debug rolls look at the first candidate only.
    Avatars({{1, 6}, {2, 6}, {3, 6}});
    // A normal roll picks avatar 1 about three times in ten, so fifty hits in a row cannot be
    // luck.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(QDropHelper::DropPuzzleId(PuzzleType::Avatar, false, true), 1);
    EXPECT_EQ(QDropHelper::DropPuzzleId(PuzzleType::Avatar, true, false), 1);
}

TEST_F(DropHelper, APieceIsOneMissingPieceOrLeftOut) {
    Avatars({{2, 4}});
    auto rewards = QDropHelper::GetDropItems(14, false);
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 2u);
    // Drop 14 lists the piece's group first, so it is the first entry. The reference points into
    // this result and must not be used once rewards is assigned again below.
    const DropItem& piece = rewards->begin()->second;
    EXPECT_EQ(piece.itemId, kAvatarPiece);
    EXPECT_EQ(piece.count, 1);
    EXPECT_EQ(piece.param1, 2);
    // With 4 fragments the piece index runs from 0 to 3.
    EXPECT_GE(piece.param2, 0);
    EXPECT_LT(piece.param2, 4);

    // No avatar with pieces: the piece vanishes and the gems stay.
    Avatars({{2, 0}, {3, 0}});
    rewards = QDropHelper::GetDropItems(14, false);
    ASSERT_TRUE(rewards.has_value());
    EXPECT_EQ(Entries(*rewards), (std::vector<std::pair<int, int>>{{kGem, 5}}));
}

}  // namespace
}  // namespace rewardstest
