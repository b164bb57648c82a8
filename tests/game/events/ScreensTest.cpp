// The live events' widgets and screens: the home button's countdown, the info loader, the garden's
// panel and dialog, and the candy shop's counter.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/davi_shop/QEventDaviShopLogic.h"
#include "game/events/davi_shop/QMainDaviShopDialog.h"
#include "game/events/live/QEventInfoLoader.h"
#include "game/events/live/QEventUIButton.h"
#include "game/events/mini_garden/QMainMiniGardenDialog.h"
#include "game/events/mini_garden/QMiniGardenEventInfo.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/playerdata/records/QMiniGardenData.h"

namespace eventstest {
namespace {

using base::DateTime;

// Each test starts at the first second of a two-day period in which both the shop and the garden
// have a row. The small prize and flower tables supply the numbers the tests expect on the labels:
// prices of 30 and 50 candies, flowers that need 3 and 4 wins.
class Screens : public EventsFixture {
protected:
    Screens() {
        LoadTable("event", R"([
          {"id": 1, "name": "shop", "type": "DaviShop", "need_level": 1, "min_interval": 0, "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 2},
          {"id": 2, "name": "garden", "type": "MiniGarden", "need_level": 1, "min_interval": 0, "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 2}])");
        LoadTable("mini_garden",
                  R"([{"id": 1, "name": "daisy", "drop": 3101, "win_times": 3, "reward_id": 1, "ab_group": 1},
                                     {"id": 2, "name": "tulip", "drop": 3102, "win_times": 4, "reward_id": 2, "ab_group": 1}])");
        LoadTable("event_davi_shop", R"([{"id": 1, "name": "coins", "drop": 3101, "candy_count": 30},
                                         {"id": 2, "name": "coins and gems", "drop": 3102, "candy_count": 50}])");
        // The clock is moved before Scheduler() is called, so whatever that call reads of the time
        // is the start of the period. kStart can be used here although it is declared further
        // down, since member initialisers run before the constructor body.
        At(kStart);
        Scheduler();
    }
    // Hangs a new text object under the parent and returns its component, which the test then
    // assigns to the widget's own label field. The label therefore lives in the scene, and the
    // widget only refers to it.
    static engine::UiText& Label(engine::GameObject& parent) {
        auto& label = engine::GameObject::Create("label", &parent);
        label.AddComponent<engine::RectTransform>();
        return label.AddComponent<engine::UiText>();
    }
    static constexpr std::int64_t kHour = 3600;
    // The period of both rows began at 05:00 and lasts two days.
    const DateTime kStart = DateTime::FromCivil(2024, 3, 5, 5, 0, 0);
};

TEST_F(Screens, TheHomeButtonShowsTheOpenFamilyWithItsTimeLeft) {
    auto& object = engine::GameObject::Create("button");
    auto& button = object.AddComponent<QEventUIButton>();
    // The family and the label are set before the first frame, so the button already has both when
    // that frame runs.
    button.eventName = EventName::DaviShop;
    engine::UiText& label = Label(object);
    button.countdownLabel = &label;
    RunFrames(1);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden before the opening pop-up";
    Player().DaviShopData().SetIsPopStart(true);
    // No frame runs between setting the flag and the check, so it is this direct call that makes
    // the hidden object active again.
    button.InitVisible();
    ASSERT_TRUE(object.ActiveSelf());

    struct Case {
        std::int64_t left;  // seconds to the end of the period
        const char* shown;
    };
    // Hours are not folded into days (30 hours stay "30:00:00"), and the hour part disappears
    // below one hour. The label holds at "00:00" until one second past the end; the end text's key
    // appears at two seconds past it.
    const Case cases[] = {{30 * kHour, "30:00:00"},
                          {3 * kHour + 5 * 60 + 2, "03:05:02"},
                          {59, "00:59"},
                          {0, "00:00"},
                          {-1, "00:00"},
                          {-2, "TID_UI_EVENT_END"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The period ends 48 hours after kStart, so the clock is set back from there. With 3:05:02
        // left, that is 172800 - 11102 = 161698 seconds after the start; with -2 left it is
        // 172802.
        At(kStart.AddSeconds(48 * kHour - c.left));
        button.UpdateOneSecond();
        EXPECT_EQ(label.GetText(), c.shown);
    }
}

TEST_F(Screens, TheInfoLoaderLoadsTheOpenGardensPanelOnce) {
    UseShippedLevels();
    auto& holder = engine::GameObject::Create("holder");
    holder.AddComponent<engine::RectTransform>();
    auto& loader = holder.AddComponent<QEventInfoLoader>();
    loader.eventName = EventName::MiniGarden;
    loader.Disable();
    EXPECT_EQ(loader.ManualLoad(), nullptr) << "the garden is not open before its pop-up";

    // A fresh loader on its own holder serves the open case, so nothing the refused load above
    // left in the first one can affect the result.
    auto& second = engine::GameObject::Create("second");
    second.AddComponent<engine::RectTransform>();
    auto& again = second.AddComponent<QEventInfoLoader>();
    again.eventName = EventName::MiniGarden;
    again.Disable();
    Player().miniGardenData().SetIsPopStart(true);
    engine::GameObject* panel = again.ManualLoad();
    ASSERT_NE(panel, nullptr);
    // The panel hangs under the loader's own object, so its place on the screen follows from where
    // the holder stands.
    EXPECT_EQ(panel->Parent(), &second);
    EXPECT_NE(panel->GetComponent<QMiniGardenEventInfo>(), nullptr);
    // Null here means that no new panel was made, not that the garden is shut. A caller that needs
    // the panel later must keep the pointer from the first call.
    EXPECT_EQ(again.ManualLoad(), nullptr) << "a second load gives nothing";
}

TEST_F(Screens, TheGardenPanelWatersUpToAFullFlowerOnce) {
    auto& object = engine::GameObject::Create("panel");
    auto& info = object.AddComponent<QMiniGardenEventInfo>();
    engine::UiText& label = Label(object);
    info.waterLabel = &label;
    for (int i = 0; i < 2; ++i) info.flowers.emplace_back(&engine::GameObject::Create("flower", &object));
    // Flower 1 with one win so far: the table's win_times of 3 gives "1/3". Had the second Init()
    // counted, the label would follow flower 2 and read "3/4".
    info.Init(1, 1);
    info.Init(2, 3);  // only the first call counts
    EXPECT_EQ(label.GetText(), "1/3");
    // AddWater() answers true just at the step that fills the flower: 1 to 2 is false, 2 to 3 is
    // true, and a call at 3 is false again. A caller can thus tie the filling to that one answer
    // without its being repeated.
    EXPECT_FALSE(info.AddWater());
    EXPECT_TRUE(info.AddWater()) << "2 of 3 watered once more fills the flower";
    EXPECT_EQ(label.GetText(), "3/3");
    EXPECT_FALSE(info.AddWater()) << "a flower full before is not filled again";
}

TEST_F(Screens, TheGardenDialogShowsOnlyTheCurrentFlower) {
    // The record is brought to its state by the game's own steps: opening starts at flower 1,
    // claiming moves on to flower 2, and one won level then counts for the new flower. Its row
    // needs 4 wins, hence "1/4" below.
    Player().miniGardenData().Open();
    Player().miniGardenData().ClaimReward();  // flower 2
    Player().miniGardenData().LevelSuccess();
    auto& object = engine::GameObject::Create("garden");
    object.AddComponent<engine::RectTransform>();
    auto& dialog = object.AddComponent<QMainMiniGardenDialog>();
    // Three objects stand against a table of two flowers, so the dialog must also hide one that
    // has no row. Flower 2 is at index 1, as ids start at 1.
    for (int i = 0; i < 3; ++i) dialog.flowers.emplace_back(&engine::GameObject::Create("flower", &object));
    engine::UiText& water = Label(object);
    dialog.waterLabel = &water;
    // The dialog gets no explicit call here; it must fill itself during its first frame, after the
    // fields above are set.
    RunFrames(1);
    EXPECT_FALSE(dialog.flowers[0]->ActiveSelf());
    EXPECT_TRUE(dialog.flowers[1]->ActiveSelf());
    EXPECT_FALSE(dialog.flowers[2]->ActiveSelf());
    EXPECT_EQ(water.GetText(), "1/4");
}

TEST_F(Screens, TheShopShowsItsPrizeWithAPlusAfterTheFirstItemAndRefusesTooFewCandies) {
    Adds<QEventDaviShopLogic>();
    Player().DaviShopData().SetIsPopStart(true);
    auto& object = engine::GameObject::Create("shop");
    object.AddComponent<engine::RectTransform>();
    auto& dialog = object.AddComponent<QMainDaviShopDialog>();
    auto& grid = engine::GameObject::Create("grid", &object);
    dialog.rewardGrid = &grid.AddComponent<engine::RectTransform>();
    // The plus starts outside the grid, under the shop's object, so the grid's child count of 1
    // below is the prize's item alone.
    auto& plus = engine::GameObject::Create("plus", &object);
    dialog.plus = &plus;
    engine::UiText& price = Label(object);
    dialog.candyPriceLabel = &price;

    dialog.Init();
    EXPECT_EQ(dialog.rewardId(), 1);
    EXPECT_EQ(price.GetText(), "30");
    EXPECT_EQ(grid.ChildCount(), 1u) << "one item, no plus";
    EXPECT_FALSE(plus.ActiveSelf());

    // The listeners write to these locals by reference, so no event may reach them once the test
    // body has returned.
    int claims = 0;
    std::string tip;
    Keep(QEventManager::Instance()->Listen<GameEvents::DaviShopClaimedReward>(
        [&](GameEvents::DaviShopClaimedReward*) { ++claims; }));
    Keep(QEventManager::Instance()->Listen<GameEvents::PromptShowTip>(
        [&](GameEvents::PromptShowTip* e) { tip = e->text; }));
    // One candy short of the price of 30. The refused buy must also leave the 29 untouched,
    // because the single candy added below has to reach the price exactly.
    Player().DaviShopData().AddCandyCount(29);
    dialog.OnBuy();
    EXPECT_EQ(claims, 0);
    EXPECT_FALSE(tip.empty()) << "the not-enough tip";

    Player().DaviShopData().AddCandyCount(1);
    dialog.OnBuy();
    // The new prize is checked after a full frame, by which time the first prize's item must have
    // left the grid: two items and the plus make 3 children, and a leftover would make 4.
    RunFrames(1);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(dialog.rewardId(), 2) << "the next prize once the claim went through";
    ASSERT_EQ(grid.ChildCount(), 3u) << "two items with the plus between them";
    // The address is compared, so the shop has to move its one plus object into the grid between
    // the items and not use a copy.
    EXPECT_EQ(&grid.Child(1), &plus);
    EXPECT_TRUE(plus.ActiveSelf());
}

}  // namespace
}  // namespace eventstest
