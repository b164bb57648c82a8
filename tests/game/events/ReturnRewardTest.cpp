// The welcome-back gift from the shipped template: granted as it shows, its text by the day of
// the return, and the queue's continuation carried over to the reward screen.

#include <gtest/gtest.h>

#include "DailyFixture.h"
#include "game/events/return_reward/QMainReturnRewardDialog.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace dailytest {
namespace {

// Opens the gift dialog from its template; the return counter on the player has to be set first
// because the text depends on it.
class ReturnReward : public DailyFixture {
protected:
    // Gives null when the dialog is missing or of another type, so callers check it before use.
    // The two frames let the dialog start up.
    QMainReturnRewardDialog* Push() {
        Canvas().SetActive(true);
        auto* dialog = dynamic_cast<QMainReturnRewardDialog*>(
            Manager().PushDialog("otherui", "Main_Return_Reward_Dialog"));
        RunFrames(2);
        return dialog;
    }
};

TEST_F(ReturnReward, TheFirstDayWelcomesBackAndLaterDaysSayMore) {
    // Counter 1 selects the first text. Both 2 and 0 select the second, so 0 is not treated as a
    // first day.
    for (auto [counter, key] : {std::pair{1, "TID_UI_SPECIAL_REWARD_DESC1"},
                                {2, "TID_UI_SPECIAL_REWARD_DESC2"},
                                {0, "TID_UI_SPECIAL_REWARD_DESC2"}}) {
        Player().SetReturnReward(counter);
        QMainReturnRewardDialog* dialog = Push();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Key(dialog->desc), key) << counter;
        // Removes the dialog, so the next round opens a new one that reads the changed counter.
        Manager().ClearDialogs();
        RunFrames(2);
    }
}

TEST_F(ReturnReward, TheGiftIsGrantedAtOnceAndTheQueueWaitsForTheRewardScreen) {
    Player().SetReturnReward(1);
    QMainReturnRewardDialog* dialog = Push();
    ASSERT_NE(dialog, nullptr);
    // Showing the dialog already grants the gift; claiming it afterwards just leads on to the
    // reward screen.
    EXPECT_TRUE(Player().energyData().isUnlimitedEnergy()) << "before any tap";
    int continued = 0;
    dialog->ClosedEvent.Add([&continued] { ++continued; });
    dialog->OnClaim();
    // The second tap must not open another reward screen or continue the queue twice.
    dialog->OnClaim();
    RunFrames(40);
    EXPECT_TRUE(Shows("Main_Get_Reward"));
    EXPECT_EQ(Manager().FindDialogByName("Main_Return_Reward_Dialog"), nullptr);
    // The dialog is already gone, yet its closing handler has not run: it now waits for the reward
    // screen to close.
    EXPECT_EQ(continued, 0) << "the queue waits for the reward screen";
    Manager().PopDialog("Main_Get_Reward");
    RunFrames(40);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace dailytest
