// The level-chest page of the home strip from the shipped template: which chest it shows, the
// reduced roll, the free opening, the video opening and the skip.

#include <gtest/gtest.h>

#include "DailyFixture.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/events/level_chest/QMainLevelChestDialog.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "sdk/native/local/LocalNative.h"

namespace dailytest {
namespace {

// Chests on levels 5 and 10: 9 gems and 10 coins each.
constexpr const char* kLevels = R"([
  {"id": 4, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.8", "drop_fragment": 0},
  {"id": 5, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 9001, "win_rate": "0.8", "drop_fragment": 0},
  {"id": 10, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 9001, "win_rate": "0.8", "drop_fragment": 0},
  {"id": 11, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.8", "drop_fragment": 0}
])";

// Works on the page as the home strip shows it. A chest is opened once free and a second time by
// video or by skipping, and the claimed count of its level records how far that went.
class LevelChest : public DailyFixture {
protected:
    // The drop groups have equal minimum and maximum, so the full reward is fixed and a changed
    // count can come only from the reduction.
    LevelChest() {
        LoadTable("level", kLevels);
        LoadTable(
            "drop",
            R"([{"id": 9001, "note": "", "drop_1": 91, "drop_2": 92, "drop_3": 0, "drop_4": 0, "drop_5": 0}])");
        LoadTable("drop_group", R"([
          {"id": 91, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 9, "max": 9},
          {"id": 92, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 10, "max": 10}])");
        Native().SetReachable(true);
        // No video is played. The finish callback is kept, so a test decides when the video ends
        // and whether it succeeded.
        listener_ = QEventManager::Instance()->Listen<GameEvents::ShowRewardVideoAd>(
            [this](GameEvents::ShowRewardVideoAd* event) {
                if (event) videos.push_back(event->onFinish);
            });
    }
    // Puts the player just past the given finished level and opens the page. Chests at or below
    // that level count as reached, so 7 makes the one on level 5 ready and 12 makes both ready.
    QMainLevelChestDialog& Page(int finished) {
        Player().SetFinishedLevel(finished);
        Player().SetLevel(finished + 1);
        Canvas().SetActive(true);
        auto* page =
            dynamic_cast<QMainLevelChestDialog*>(Manager().PushDialog("home", "Main_Level_Chest_Dialog"));
        // Throws because a gtest ASSERT cannot be used in a function that returns a value; the
        // exception fails the test before the null page is used.
        if (!page) throw std::runtime_error("no chest page");
        RunFrames(2);
        return *page;
    }
    // A missing object counts as not shown, so a false result does not prove that the template has
    // it.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    int Count(int level) { return Player().levelChestData().GetChestClaimedCount(level); }

    // One entry for each video requested, oldest first. Calling an entry with true or false ends
    // that video.
    std::vector<std::function<void(bool)>> videos;
    QEventManager::ListenerPtr listener_;
};

// Halves go to the even neighbour: 4.5 becomes 4 and 2.5 becomes 2, but 1.5 becomes 2. A result of
// 0, as from 1 x 0.5, is raised to 1 so that no reward vanishes.
TEST_F(LevelChest, ReducedCountsHalveToEvenAndNeverFallBelowOne) {
    const struct {
        int count;
        float factor;
        int expected;
    } cases[] = {{9, 0.25f, 2}, {9, 0.5f, 4},  {5, 0.5f, 2},   {3, 0.5f, 2},
                 {1, 0.5f, 1},  {2, 0.25f, 1}, {100, 0.5f, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(QMainLevelChestDialog::ReducedCount(c.count, c.factor), c.expected)
            << c.count << " x " << c.factor;
    Player().SetAbTestGroup(9);
    // Rewards are keyed by item id, 2 for gems and 1 for coins. Group 9 gets 9 x 0.25 = 2.25,
    // which rounds to 2.
    EXPECT_EQ(QMainLevelChestDialog::GetRewards(5).at(2).count, 2) << "a quarter of the gems in group 9";
    Player().SetAbTestGroup(1);
    // Group 1 gets half: 4.5 gems round to 4, and 10 coins become 5.
    EXPECT_EQ(QMainLevelChestDialog::GetRewards(5).at(2).count, 4);
    EXPECT_EQ(QMainLevelChestDialog::GetRewards(5).at(1).count, 5);
}

// Follows one chest through both openings, then checks that the page turns to the next chest.
TEST_F(LevelChest, TheEarlierChestOpensFreeThenByVideoAndThePageMovesOn) {
    QMainLevelChestDialog& page = Page(12);
    EXPECT_EQ(page.openChestLevel(), 5) << "two chests behind: the first in table order";
    EXPECT_EQ(Key(page.desc), "TID_CODE_LEVELBOX_DESC2");
    EXPECT_TRUE(Shown(page.btnOpen));
    EXPECT_FALSE(Shown(page.btnAd));
    EXPECT_TRUE(Shown(page.rewardBubble));

    const auto gems = Player().GetGems();
    page.OnOpen();
    EXPECT_EQ(Count(5), 1);
    // The chest holds 9 gems and the page grants the halved count, 4. The amount is paid at once,
    // before the opening has finished.
    EXPECT_EQ(Player().GetGems() - gems, 4);
    EXPECT_TRUE(page.isOpening());
    page.OnOpen();
    EXPECT_EQ(Count(5), 1) << "one opening at a time";
    // Long enough for the opening to run out, after which the reward screen is up and the page
    // accepts input again.
    RunFrames(70);
    EXPECT_TRUE(Shows("Main_Get_Reward"));
    EXPECT_FALSE(page.isOpening());
    Manager().PopDialog("Main_Get_Reward");
    // With the reward screen gone the page needs some frames to switch from the free button and
    // bubble to the video ones.
    RunFrames(30);
    EXPECT_FALSE(Shown(page.btnOpen));
    EXPECT_TRUE(Shown(page.btnAd));
    EXPECT_TRUE(Shown(page.btnNext));
    EXPECT_FALSE(Shown(page.rewardBubble));
    EXPECT_TRUE(Shown(page.rewardBubbleForAd));

    // Two taps while a video runs start one video; a failed one opens nothing.
    page.OnWatchAd();
    page.OnWatchAd();
    // The second tap sends no request while the first video is still unanswered.
    ASSERT_EQ(videos.size(), 1u);
    // A failed video leaves the count at 1 but ends the wait, so the next tap can request another
    // one.
    videos[0](false);
    EXPECT_EQ(Count(5), 1);
    page.OnWatchAd();
    ASSERT_EQ(videos.size(), 2u);
    // Success makes this the second opening, which finishes the chest.
    videos[1](true);
    EXPECT_EQ(Count(5), 2);
    RunFrames(70);
    Manager().PopDialog("Main_Get_Reward");
    RunFrames(30);
    // Level 10 is also behind the player, so the page moves to its chest and the button keeps its
    // notification.
    EXPECT_EQ(page.chestLevel(), 10);
    EXPECT_TRUE(QMenuButtonManager::Instance().GetState(MenuButtonId::Level_Chest).notify);
}

TEST_F(LevelChest, SkippingTheVideoRecordsTheSecondOpeningWithoutAReward) {
    QMainLevelChestDialog& page = Page(7);
    // Opens the chest directly with its level and the bubble, without going through the button.
    // This uses up the free opening and leaves the video one.
    page.OpenChest(5, page.rewardBubble.Get());
    RunFrames(70);
    Manager().PopDialog("Main_Get_Reward");
    RunFrames(30);
    const auto gems = Player().GetGems();
    // Skipping raises the count to 2 just as a video would, so the chest is finished, but the gems
    // stay as they were.
    page.OnNext();
    EXPECT_EQ(Count(5), 2);
    EXPECT_EQ(Player().GetGems(), gems);
    EXPECT_FALSE(QMenuButtonManager::Instance().GetState(MenuButtonId::Level_Chest).notify);
    // No chest is ready: the page names the next one, and its button leads to the next level.
    EXPECT_EQ(page.openChestLevel(), -1);
    // The two levels differ here: openChestLevel is -1 because nothing can be opened, while
    // chestLevel still names the chest on level 10 that lies ahead.
    EXPECT_EQ(page.chestLevel(), 10);
    EXPECT_EQ(Key(page.desc), "TID_CODE_LEVELBOX_DESC1");
    EXPECT_EQ(Key(page.btnDesc), "TID_CODE_LEVELBOX_BUTTON1");
    // With no chest to open the same button must not touch the record of the finished one.
    page.OnNext();
    EXPECT_EQ(Count(5), 2) << "a done chest takes no more";
}

// Both chests are behind the player and no row above level 10 has one, so finishing them leaves
// the page nothing to point to.
TEST_F(LevelChest, WithNoChestAheadThePageSaysSoAndHidesItsButtons) {
    QMainLevelChestDialog& page = Page(11);
    page.OnNext();
    page.OnNext();
    Player().levelChestData().ClaimChest(5);
    Player().levelChestData().ClaimChest(5);
    Player().levelChestData().ClaimChest(10);
    Player().levelChestData().ClaimChest(10);
    // The claims above went straight to the player's record, so the page has to be told to read it
    // again.
    page.UpdateUI();
    // 0 stands for no chest ahead at all, unlike the -1 of openChestLevel, which means that none
    // is ready.
    EXPECT_EQ(page.chestLevel(), 0);
    EXPECT_EQ(Key(page.desc), "TID_CODE_LEVELBOX_DESC3");
    EXPECT_FALSE(Shown(page.btnRoot));
    EXPECT_FALSE(Shown(page.rewardBubble));
}

}  // namespace
}  // namespace dailytest
