/*
 * Checks which ids the background and avatar pages list, and how progress is turned into a
 * percentage. The fixture loads small tables into the shared QTableManager, and the pages' static
 * functions read them from there, so no dialog or player is needed. The percentage test uses no
 * table at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/collection/pages/QMainAvatarPage.h"
#include "game/collection/pages/QMainBackgroundPage.h"
#include "game/config/QTableManager.h"

namespace {

// Ten backgrounds and five avatars, two of which are free (price 0) and one without pieces.
class CollectionLists : public ::testing::Test {
protected:
    // The avatar rows are out of id order on purpose, so that a list in table order can be told
    // from a sorted one.
    CollectionLists() {
        std::string backgrounds = "[";
        for (int id = 1; id <= 10; ++id)
            backgrounds += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                           ",\"note\":\"\",\"small_res\":\"s\",\"big_res\":\"b\",\"puzzle_icon\":\"i\","
                           "\"name\":\"TID_X\","
                           "\"fragment\":24,\"reward\":0,\"reward_test\":0}";
        QTableManager::Instance().FindTable("backgrounds")->LoadTable(backgrounds + "]");
        QTableManager::Instance().FindTable("player_avatar")->LoadTable(R"([
            {"id":7,"icon":"a","big_pic":"a","puzzle_icon":"a","can_drop":1,"fragment":24,"price":300},
            {"id":1,"icon":"a","big_pic":"a","puzzle_icon":"a","can_drop":0,"fragment":0,"price":0},
            {"id":3,"icon":"a","big_pic":"a","puzzle_icon":"a","can_drop":1,"fragment":35,"price":420},
            {"id":5,"icon":"a","big_pic":"a","puzzle_icon":"a","can_drop":1,"fragment":0,"price":420},
            {"id":2,"icon":"a","big_pic":"a","puzzle_icon":"a","can_drop":1,"fragment":24,"price":300}])");
    }
};

TEST_F(CollectionLists, TheBackgroundListShowsOneMoreThanTheLevelsFillAndAClosingEntry) {
    int firstNotOwned = -1;
    // Three gives ids 1 to 4, one more than asked, then 999 as the closing entry. Asking for 20
    // stops at the ten rows, so the list has 11 entries.
    EXPECT_EQ(QMainBackgroundPage::ListIds(3, firstNotOwned), (std::vector<int>{1, 2, 3, 4, 999}));
    EXPECT_EQ(firstNotOwned, 1) << "without a player nothing is owned";
    EXPECT_EQ(QMainBackgroundPage::ListIds(20, firstNotOwned).size(), 11u) << "all ten and the closing entry";
}

TEST_F(CollectionLists, AvatarsWonPieceByPieceAreListedInIdOrder) {
    // Only priced avatars with pieces; at most the count the levels fill, taken in table order.
    EXPECT_EQ(QMainAvatarPage::GridIds(10), (std::vector<int>{2, 3, 7}));
    // The rows that qualify are 7, 3 and 2 in table order. Two are taken, 7 and 3, and then sorted
    // to 3, 7; sorting before the cut would give 2, 3.
    EXPECT_EQ(QMainAvatarPage::GridIds(2), (std::vector<int>{3, 7}));
    EXPECT_LT(QMainAvatarPage::CompareAvatar(404, 2), 0) << "an id without a row sorts first";
    EXPECT_EQ(QMainAvatarPage::CompareAvatar(2, 404), 0);
}

TEST(CollectionProgress, PercentIsTruncated) {
    // 23 of 24 is 95.8 percent and gives 95, so a background one piece short never reads as 100. A
    // total of 0 gives 0 instead of dividing by it.
    EXPECT_EQ(QBackgroundItem::ProgressPercent(23, 24), 95);
    EXPECT_EQ(QBackgroundItem::ProgressPercent(22, 24), 91);
    EXPECT_EQ(QBackgroundItem::ProgressPercent(35, 35), 100);
    EXPECT_EQ(QBackgroundItem::ProgressPercent(3, 0), 0);
}

}  // namespace
