/*
 * Opens the reward and energy pop-ups from their packed templates and drives them through their
 * own methods, as buttons and data changes would. Tests push a dialog, let frames run so that
 * opening, closing and countdowns progress, then read back which objects are active, which text
 * keys are set and which events were sent. Player data is shared between a test and its dialog, so
 * a record has to be set before the Init, tick or button call that reads it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/home/QGameEnergyDialog.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace rewardstest {
namespace {

// The shipped templates of the reward and energy pop-ups, pushed from the built bundles.
class RewardDialogs : public gametoolstest::GameToolsFixture {
protected:
    RewardDialogs() { QDialogAssets::Reset(); }

    template <typename T>
    T* Push(const std::string& name) {
        // Null comes back both when nothing was pushed and when the dialog is of another class, so
        // each test asserts on the pointer before using it.
        return dynamic_cast<T*>(Manager().PushDialog("otherui", name));
    }
    // Inactive children are left out, so cells that are merely switched off do not count as
    // rewards.
    static std::size_t Children(const engine::Ref<engine::RectTransform>& grid) {
        std::size_t count = 0;
        for (engine::GameObject* child : grid->Owner().Children())
            if (child->ActiveSelf()) ++count;
        return count;
    }
    // An unset reference counts as not shown, so a false result does not prove that the template
    // has the object. The object's own flag is read, not its parents'.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    static std::string Key(const engine::Ref<engine::UiText>& label) {
        // A missing label or component yields an empty key, which makes a comparison fail instead
        // of crashing the test.
        auto* localized = label ? label->Owner().GetComponent<QLocalizeLabel>() : nullptr;
        return localized ? localized->orgText : "";
    }
    // The count must not exceed the nine ids. Amounts start at 10 and rise by one: Rewards(3)
    // gives 10 coins, 11 gems and 12 energy.
    static QDropHelper::DropDict Rewards(int count) {
        // Coins, gems, energy, then boosters: all rows of the game's item table.
        const int ids[] = {1, 2, 3, 20, 21, 22, 23, 24, 25};
        QDropHelper::DropDict rewards;
        for (int i = 0; i < count; ++i) rewards.emplace(ids[i], DropItem{ids[i], 10 + i});
        return rewards;
    }
};

TEST_F(RewardDialogs, OneRowUpToFourTwoRowsBeyond) {
    auto* dialog = Push<QCommonRewardFullScreenDialog>("Main_Get_Reward");
    ASSERT_NE(dialog, nullptr);
    dialog->Init(Rewards(4), "TID_GET_REWARD_DESC", "");
    EXPECT_EQ(Children(dialog->rewardGrid1), 4u);
    EXPECT_FALSE(dialog->rewardGrid2->Owner().ActiveSelf());
    EXPECT_EQ(dialog->rewardGrid1->AnchoredPosition(), glm::vec2(0.0f, 90.0f));
    EXPECT_FLOAT_EQ(dialog->rewardGrid1->GetTransform().LocalScale().x, 1.25f);
    // Init was given one empty text, and the title block belonging to it stays hidden while the
    // description shows.
    EXPECT_FALSE(Shown(dialog->titleRoot));
    EXPECT_TRUE(Shown(dialog->descRoot));
    // The screen can be closed only once its opening has ended.
    EXPECT_FALSE(Shown(dialog->maskCloseBtn));
    RunFrames(40);
    EXPECT_TRUE(Shown(dialog->maskCloseBtn));

    // The first row takes half the rewards, rounded up, and the second the rest: 5 splits into 3
    // and 2, 9 into 5 and 4.
    for (auto [count, top] : {std::pair{5, 3u}, {6, 3u}, {7, 4u}, {9, 5u}}) {
        // The same dialog is filled again each time, so cells left over from the previous set
        // would raise the counts.
        dialog->ShowReward(Rewards(count));
        RunFrames(1);
        EXPECT_EQ(Children(dialog->rewardGrid1), top) << count << " rewards";
        EXPECT_EQ(Children(dialog->rewardGrid2), count - top) << count << " rewards";
    }
}

TEST_F(RewardDialogs, EnergyFormsFollowTheRecord) {
    EnergyData& energy = Player().energyData();
    auto* dialog = Push<QGameEnergyDialog>("Game_Energy");
    ASSERT_NE(dialog, nullptr);
    RunFrames(2);
    // The player-data logic's energy value runs Init when it arrives; here there is none.
    energy.IncreaseUnlimitedTimeStamp(3600, false);
    dialog->Init();
    EXPECT_EQ(Key(dialog->title), "TID_CODE_ENERGY_UNLIMITED_TITLE");
    EXPECT_TRUE(Shown(dialog->energyUnlimited));
    EXPECT_TRUE(Shown(dialog->playBtn));
    EXPECT_FALSE(Shown(dialog->fillBtn));

    // The zero end time cancels the unlimited hour granted above, and 0 of 5 then leads to the
    // refill form.
    energy.FromJson(base::Json{{"unlimitedEnergyEndTime", 0}, {"curValue", 0}, {"maxValue", 5}});
    dialog->Init();
    EXPECT_EQ(Key(dialog->title), "TID_CODE_ENERGY_REFILL_TITLE");
    EXPECT_TRUE(Shown(dialog->fillBtn));
    EXPECT_TRUE(Shown(dialog->imageEnergyEmpty));
    EXPECT_FALSE(Shown(dialog->imageEnergyNormal));
    EXPECT_FALSE(dialog->energyNum->Owner().ActiveSelf());
    EXPECT_EQ(dialog->energyPrice->GetText(), "90");

    // Full again while open: the countdown's next tick shows the full form.
    energy.FromJson(base::Json{{"curValue", 5}});
    RunFrames(15);
    EXPECT_EQ(Key(dialog->title), "TID_CODE_ENERGY_FULL_TITLE");
    EXPECT_TRUE(Shown(dialog->playBtn));
    EXPECT_FALSE(Shown(dialog->countDownRoot));
}

TEST_F(RewardDialogs, RefillPaysWithExactlyThePriceAndTellsWaitersOnce) {
    int fills = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::FillEnergy>([&](auto*) { ++fills; });
    Player().energyData().FromJson(base::Json{{"unlimitedEnergyEndTime", 0}, {"curValue", 1}});

    // Exactly the price shown by the dialog, which pins the boundary: 90 is enough and 89 below is
    // not.
    Player().SetGems(90);
    auto* dialog = Push<QGameEnergyDialog>("Game_Energy");
    ASSERT_NE(dialog, nullptr);
    RunFrames(30);
    dialog->OnFillFull();
    RunFrames(30);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(Manager().FindDialogByName("Game_Energy"), nullptr);

    // Too few gems: the gem shop opens, and whoever waits for the pop-up hears once the shop closes.
    Player().SetGems(89);
    dialog = Push<QGameEnergyDialog>("Game_Energy");
    ASSERT_NE(dialog, nullptr);
    int told = 0;
    dialog->ClosedEvent.Add([&] { ++told; });
    RunFrames(30);
    dialog->OnFillFull();
    RunFrames(30);
    QGameDialogBase* shop = Manager().FindDialogByName("Main_Iap_Store_Dialog");
    ASSERT_NE(shop, nullptr);
    // The energy pop-up has given way to the shop, but its closed event is held back until the
    // shop closes too.
    EXPECT_EQ(told, 0);
    shop->CloseDialog();
    RunFrames(30);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(fills, 1);
    // The listener refers to local variables of the test, so it has to go before they do.
    QEventManager::Instance()->RemoveListener(listener);
}

TEST_F(RewardDialogs, PlayAsksForTheCurrentLevel) {
    std::vector<int> prepared;
    auto listener = QEventManager::Instance()->Listen<GameEvents::EraseLevelPrepare>(
        [&](GameEvents::EraseLevelPrepare* event) { prepared.push_back(event->levelId); });
    SetGroupAndLevel(3, 12);
    auto* dialog = Push<QGameEnergyDialog>("Game_Energy");
    ASSERT_NE(dialog, nullptr);
    RunFrames(30);
    dialog->OnPlay();
    RunFrames(30);
    // Comparing the whole list also proves that one tap sends one request. The event carries level
    // 12, not the group.
    EXPECT_EQ(prepared, (std::vector<int>{12}));
    QEventManager::Instance()->RemoveListener(listener);
}

}  // namespace
}  // namespace rewardstest
