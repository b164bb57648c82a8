// The in-level booster buttons of the shipped HUD over the game's booster table: what each shows
// on its first and later displays, the unlock that holds taps, and arming and disarming.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltAssetLookups.h"
#include "base/EnumNames.h"
#include "base/Preferences.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/levelflow/boosters/QBuyBoosterDialog.h"
#include "game/levelflow/hud/QBoosterBtn.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace levelflowtest {
namespace {

using QMatch3::QBoosterBtn;
using QMatch3::QEraseGameDialog;

// Opens the HUD on demand and logs both unlock events as text in order of arrival. A test sets the
// player's boosters and seen flags before OpenHud, because the first display already acts on them.
class BoosterButton : public gametoolstest::GameToolsFixture {
protected:
    BoosterButton() {
        QDialogAssets::Reset();
        LoadTable("m3_booster", ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/m3_booster.json"));
        auto* bus = QEventManager::Instance();
        listeners_.push_back(bus->Listen<GameEvents::PlayBoosterUnlockAnimation>(
            [this](GameEvents::PlayBoosterUnlockAnimation* e) {
                events_.push_back("unlock " + e->boosterId);
            }));
        listeners_.push_back(bus->Listen<GameEvents::BoosterUnlockAnimationDone>(
            [this](GameEvents::BoosterUnlockAnimationDone* e) {
                events_.push_back("done " + e->boosterId);
            }));
    }
    // The listeners capture this, so they have to leave the shared bus before the event log is
    // destroyed. Those a test adds to the same list are removed here too.
    ~BoosterButton() override {
        for (auto& listener : listeners_) QEventManager::Instance()->RemoveListener(listener);
    }

    // The HUD with its booster bar built, as a play shows it.
    QEraseGameDialog* OpenHud() {
        // The cast gives null if the template carries another dialog type. EXPECT records that and
        // carries on, hence the check before the HUD is used.
        hud_ = dynamic_cast<QEraseGameDialog*>(Manager().PushDialog("match3ui", "Game_Dialog"));
        EXPECT_NE(hud_, nullptr);
        if (hud_) hud_->SetHide(false);
        RunFrames(2);
        return hud_;
    }
    // Needs a successful OpenHud first, as the lookup goes through the open HUD.
    QBoosterBtn& Button(const std::string& id) {
        QBoosterBtn* button = hud_ ? hud_->GetBoosterBtnById(id) : nullptr;
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
    // An empty reference counts as hidden, so a false result does not prove that the object
    // exists.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // Gives 0 both for a stored 0 and for a booster with no stored value.
    static int Seen(const std::string& id) {
        return base::Preferences::Shared().GetInt(QBoosterBtn::SeenKey(id), 0);
    }

    // As a member it installs the clip and skeleton lookups before the constructor body runs and
    // clears them after the destructor body, so clips named in the templates resolve for the whole
    // test.
    BuiltAssetLookups assets_;
    // Not owned here: the dialog manager creates the HUD, and this stays null until OpenHud
    // succeeds.
    QEraseGameDialog* hud_ = nullptr;
    std::vector<std::string> events_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(BoosterButton, TheFirstDisplayOfAnUnlockedBoosterPlaysItsUnlockOnce) {
    SetGroupAndLevel(3, 30);
    QM3UserData& data = Player().m3UserData();
    data.UnlockBooster("in_cannon");
    data.AddBoosterCount("in_cannon", 2);
    OpenHud();
    QBoosterBtn& cannon = Button("in_cannon");
    EXPECT_TRUE(cannon.ani->IsPlaying(QBoosterBtn::kUnlockClip));
    EXPECT_TRUE(cannon.isAnimationPlaying());
    EXPECT_FALSE(cannon.button->Interactable());
    EXPECT_FALSE(Shown(cannon.buy));
    // The flag is stored while the clip is still playing, not when it ends, so an interrupted
    // unlock still counts as seen.
    EXPECT_EQ(Seen("in_cannon"), 1);
    EXPECT_EQ(events_, std::vector<std::string>{"unlock in_cannon"});

    RunFrames(100);  // 1.67 s: still held
    EXPECT_FALSE(cannon.button->Interactable());
    // With the two frames of OpenHud, taps were still held at frame 102. They must be free by
    // frame 122, about 2.03 s, so the release falls between the two.
    RunFrames(20);
    EXPECT_TRUE(cannon.button->Interactable());
    EXPECT_FALSE(cannon.isAnimationPlaying());
    EXPECT_EQ(events_, (std::vector<std::string>{"unlock in_cannon", "done in_cannon"}));

    // Shown once: the next display only counts.
    events_.clear();
    // Stopped first, so that a clip found playing afterwards could only have been started by
    // UpdateBooster.
    cannon.ani->Stop();
    cannon.UpdateBooster();
    EXPECT_FALSE(cannon.ani->IsPlaying());
    EXPECT_EQ(cannon.num->GetText(), "x2");
    EXPECT_TRUE(cannon.num->Owner().ActiveSelf());
    EXPECT_TRUE(events_.empty());
}

TEST_F(BoosterButton, CountsLocksAndTheBuyBadge) {
    SetGroupAndLevel(3, 30);
    QM3UserData& data = Player().m3UserData();
    // in_arrow: unlocked, none held. in_shuffle: locked, twelve held. in_one_erase: seen before, twelve.
    data.UnlockBooster("in_arrow");
    // Adding to the count does not unlock the booster, which is how a locked one can hold twelve.
    data.AddBoosterCount("in_shuffle", 12);
    data.UnlockBooster("in_one_erase");
    data.AddBoosterCount("in_one_erase", 12);
    base::Preferences::Shared().SetInt(QBoosterBtn::SeenKey("in_one_erase"), 1);
    OpenHud();

    // Unlocked with none held: it is marked as seen without playing the unlock, and the buy badge
    // replaces the number and its background.
    QBoosterBtn& arrow = Button("in_arrow");
    EXPECT_EQ(Seen("in_arrow"), 1);
    EXPECT_FALSE(arrow.ani->IsPlaying(QBoosterBtn::kUnlockClip));
    EXPECT_TRUE(Shown(arrow.buy));
    EXPECT_FALSE(arrow.num->Owner().ActiveSelf());
    EXPECT_FALSE(arrow.numImageBg->Enabled());

    // A locked booster shows the bare count, "12" and not "x12", and stays unseen, so its unlock
    // is not used up before it opens.
    QBoosterBtn& shuffle = Button("in_shuffle");
    EXPECT_EQ(shuffle.num->GetText(), "12");
    EXPECT_TRUE(shuffle.ani->IsPlaying(QBoosterBtn::kLockClip));
    EXPECT_EQ(Seen("in_shuffle"), 0);

    QBoosterBtn& single = Button("in_one_erase");
    EXPECT_EQ(single.num->GetText(), "x12");
    EXPECT_FALSE(Shown(single.buy));
    // No unlock is announced: the arrow has none held, the shuffle is locked and the single erase
    // was marked as seen beforehand.
    EXPECT_TRUE(events_.empty());
}

TEST_F(BoosterButton, ArmingShowsTheFrameAndTheGuideAndDisarmingPutsThemAway) {
    SetGroupAndLevel(3, 30);
    QM3UserData& data = Player().m3UserData();
    data.UnlockBooster("in_cannon");
    data.AddBoosterCount("in_cannon", 3);
    // Marked as seen so that the unlock clip neither holds the button nor competes with the select
    // clip checked below.
    base::Preferences::Shared().SetInt(QBoosterBtn::SeenKey("in_cannon"), 1);
    OpenHud();
    QBoosterBtn& cannon = Button("in_cannon");

    hud_->SetBoosterGuidPage(*QTableManager::Instance().GetM3BoosterByID("in_cannon"), true);
    cannon.StartBooster(0);
    EXPECT_TRUE(cannon.isArmed());
    EXPECT_TRUE(Shown(cannon.choose));
    EXPECT_TRUE(cannon.ani->IsPlaying(QBoosterBtn::kSelectClip));
    EXPECT_EQ(hud_->boosterId(), "in_cannon");
    EXPECT_NE(cannon.Owner().GetComponent<engine::Canvas>(), nullptr) << "highlighted above the mask";
    // This pointer is read again after disarming, so the guide page has to be deactivated and
    // kept, not destroyed.
    QMatch3::QBoosterGuidPage* guide = hud_->guidPage.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->Owner().ActiveSelf());
    auto* name = guide->boosterName->Owner().GetComponent<QLocalizeLabel>();
    ASSERT_NE(name, nullptr);
    // Compares the label's source text with the title of item 25, which keeps the check
    // independent of the translated text on screen.
    EXPECT_EQ(name->orgText, QTableManager::Instance().GetItemByID(25)->Title());

    cannon.FinishBooster();
    EXPECT_FALSE(cannon.isArmed());
    EXPECT_FALSE(Shown(cannon.choose));
    EXPECT_EQ(hud_->boosterId(), "");
    // The armed state, the frame and the HUD's booster id clear within the call; the canvas and
    // the guide are checked only after these frames.
    RunFrames(30);
    EXPECT_EQ(cannon.Owner().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_FALSE(guide->Owner().ActiveSelf());
    // Disarming without a use spends nothing, so the count is still three.
    EXPECT_EQ(cannon.num->GetText(), "x3");
}

// The pack dialog: filled from the booster's rows; a payment that fails leaves it open with nothing
// bought; a payment adds the pack, answers success once and closes; closing it answers failure once.
TEST_F(BoosterButton, ThePackDialogAnswersOnceForAPurchaseOrAClose) {
    SetGroupAndLevel(3, 30);
    // Captured by reference below, so the test can turn the same listener from refusing to paying
    // between two taps.
    bool paymentSucceeds = false;
    std::vector<std::string> charges, grants;
    auto* bus = QEventManager::Instance();
    listeners_.push_back(
        bus->Listen<GameEvents::UserCheckAndCostItem>([&](GameEvents::UserCheckAndCostItem* e) {
            charges.push_back(std::string(base::EnumName(e->itemType)) + " " + std::to_string(e->count));
            // Answers during the dispatch, which is why the results of OnBuy3 can be checked
            // straight after the call, with no frames run.
            e->callback(paymentSucceeds);
        }));
    listeners_.push_back(bus->Listen<GameEvents::UserAddItem>([&](GameEvents::UserAddItem* e) {
        // Builds one line per grant, such as "24 x3 BuyBooster sync"; a wrong slot or a missing
        // sync drops its word and fails the comparison.
        grants.push_back(std::to_string(e->itemId) + " x" + std::to_string(e->count) +
                         (e->slot == ResourceSlot::BuyBooster ? " BuyBooster" : "") +
                         (e->sync ? " sync" : ""));
    }));
    std::vector<std::string> answers;
    auto answer = [&answers](bool success, int gems) {
        answers.push_back((success ? "bought " : "closed ") + std::to_string(gems));
    };

    QBuyBoosterDialog* dialog = QBuyBoosterDialog::Show("in_one_erase", answer);
    ASSERT_NE(dialog, nullptr);
    RunFrames(30);
    EXPECT_EQ(dialog->num->GetText(), "x3");
    EXPECT_EQ(dialog->price->GetText(), "105");
    auto* title = dialog->title->Owner().GetComponent<QLocalizeLabel>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->orgText, QTableManager::Instance().GetItemByID(24)->Title());

    dialog->OnBuy3();
    EXPECT_EQ(charges, std::vector<std::string>{"GEM 105"});
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Manager().GetTop(), dialog) << "a refused payment leaves the dialog open";

    paymentSucceeds = true;
    dialog->OnBuy3();
    // One grant after two attempts shows that the refused payment left nothing behind to be
    // granted later.
    EXPECT_EQ(grants, std::vector<std::string>{"24 x3 BuyBooster sync"});
    EXPECT_EQ(answers, std::vector<std::string>{"bought 105"});
    RunFrames(30);
    // Looked up by name, because the old pointer may no longer be valid once the dialog has
    // closed.
    EXPECT_EQ(Manager().FindDialogByName("Main_Buy_Booster"), nullptr);

    answers.clear();
    dialog = QBuyBoosterDialog::Show("in_arrow", answer);
    ASSERT_NE(dialog, nullptr);
    RunFrames(30);
    dialog->OnClose();
    // A purchase result that arrives after the close must not answer again: a second answer would
    // add "bought 1" to the list, which has to stay at "closed 0".
    dialog->FinishBuy(true, 1);
    EXPECT_EQ(answers, std::vector<std::string>{"closed 0"});
}

}  // namespace
}  // namespace levelflowtest
