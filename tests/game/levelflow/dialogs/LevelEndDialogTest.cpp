// The screens at the end of a play: the continue offer, the win banner and the complete dialog,
// each from its shipped template over the fixture's levels and the game's price and video rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/QEventLoseReward.h"
#include "game/levelflow/dialogs/QGameCompleteDialog.h"
#include "game/levelflow/dialogs/QGameConfirmDialog.h"
#include "game/levelflow/dialogs/QGameContinueDialog.h"
#include "game/levelflow/dialogs/QGameNextPageDialog.h"
#include "game/levelflow/dialogs/QGameSuccessDialog.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace levelflowtest {
namespace {

class LevelEndDialogs : public gametoolstest::GameToolsFixture {
protected:
    LevelEndDialogs() {
        QDialogAssets::Reset();
        for (const char* key : {"time_price", "ads_video", "m3_element", "m3_goal", "m3_swap"})
            LoadTable(key, ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json"));
        SetGroupAndLevel(3, 20);
        auto* bus = QEventManager::Instance();
        listeners_.push_back(
            bus->Listen<GameEvents::PurchaseContinue>([this](GameEvents::PurchaseContinue* e) {
                sent_.push_back("continue row " + std::to_string(e->entry ? e->entry->Id() : 0));
            }));
        listeners_.push_back(bus->Listen<GameEvents::EraseTryEndGame>([this](GameEvents::EraseTryEndGame* e) {
            sent_.push_back(std::string("end game") + (e->watchAd ? " with video" : ""));
            if (e->callback) e->callback(false);
        }));
        listeners_.push_back(
            bus->Listen<GameEvents::SuperSaleTrigger>([this](auto*) { sent_.push_back("sale"); }));
        listeners_.push_back(bus->Listen<GameEvents::PromptShowTip>(
            [this](GameEvents::PromptShowTip* e) { sent_.push_back("tip " + e->text); }));
        // The player-data logic's part: pays when the gems suffice.
        listeners_.push_back(
            bus->Listen<GameEvents::UserCheckAndCostItem>([this](GameEvents::UserCheckAndCostItem* e) {
                const bool paid = Player().GetGems() >= e->count;
                if (paid) Player().ModifyGems(-e->count);
                sent_.push_back("pay " + std::to_string(e->count) + (paid ? "" : " refused"));
                if (e->callback) e->callback(paid);
            }));
        listeners_.push_back(bus->Listen<GameEvents::UserAddItem>(
            [this](GameEvents::UserAddItem* e) { sent_.push_back("grant " + std::to_string(e->itemId)); }));
    }
    ~LevelEndDialogs() override {
        for (auto& listener : listeners_) QEventManager::Instance()->RemoveListener(listener);
    }

    std::shared_ptr<QEraseRuntimeData> Play(int continues = 0, bool candyGift = false) {
        QEraseMapData page = *QGameTools::LoadLevelMapDatas(20).front();
        auto extra = std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), 20, true);
        if (candyGift) extra->SetCandyGiftBooster(std::vector<QElementName>{QElementName::NORMAL_A});
        auto runtime = std::make_shared<QEraseRuntimeData>(20, std::vector<QEraseMapData>{page}, std::nullopt,
                                                           extra, QGameMode::NORMAL, false);
        QEraseMap map(page, extra, true);
        runtime->LoadPage(0, map);
        runtime->ContinueTimes = continues;
        return runtime;
    }

    QGameContinueDialog* Offer(const std::shared_ptr<QEraseRuntimeData>& runtime) {
        auto* dialog =
            dynamic_cast<QGameContinueDialog*>(Manager().PushDialog("otherui", "Main_Level_No_Move"));
        if (dialog) dialog->Init(runtime, [this](bool value) { answers_.push_back(value); });
        RunFrames(30);
        return dialog;
    }

    std::vector<std::string> sent_;
    std::vector<bool> answers_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

// The price rises with each continue bought in the play and stays at the last row.
TEST_F(LevelEndDialogs, TheOfferChargesTheRowOfTheNextContinue) {
    struct Case {
        int bought;
        int row;
        const char* price;
    };
    for (const Case c : {Case{0, 1, "90"}, Case{1, 2, "150"}, Case{4, 5, "400"}, Case{7, 5, "400"}}) {
        SCOPED_TRACE(c.bought);
        Manager().ClearDialogsTillLevel(0);
        RunFrames(30);
        QGameContinueDialog* offer = Offer(Play(c.bought));
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->priceRow(), nullptr);
        EXPECT_EQ(offer->priceRow()->Id(), c.row);
        EXPECT_EQ(offer->gemCost->GetText(), c.price);
    }
}

// A purchase pays, counts the continue and the gems spent in the play, announces the row and
// closes without answering; too few gems leave the offer open.
TEST_F(LevelEndDialogs, APurchaseContinuesThePlayOnlyWhenPaid) {
    Player().SetGems(100);
    auto runtime = Play();
    engine::Ref<QGameContinueDialog> offer(Offer(runtime));
    ASSERT_TRUE(offer);
    offer->OnPurchase();
    offer->OnPurchase();
    RunFrames(30);
    EXPECT_EQ(sent_, (std::vector<std::string>{"pay 90", "continue row 1"}));
    EXPECT_EQ(runtime->ContinueTimes, 1);
    EXPECT_EQ(runtime->gemCost, 90);
    EXPECT_FALSE(offer);
    EXPECT_TRUE(answers_.empty());

    sent_.clear();
    engine::Ref<QGameContinueDialog> second(Offer(runtime));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->gemCost->GetText(), "150");
    second->OnPurchase();
    RunFrames(30);
    EXPECT_EQ(sent_, (std::vector<std::string>{"pay 150 refused"}));
    EXPECT_TRUE(second);
    EXPECT_EQ(runtime->ContinueTimes, 1);
}

// The bought moves fly to the HUD from the offer's buy point: the offer is still open when the
// continue is announced; once it has gone (and with no offer at all) they fly from the origin.
TEST_F(LevelEndDialogs, BoughtMovesFlyFromTheOfferWhileItIsOpen) {
    EXPECT_FALSE(QMatch3::QEraseMapController::ContinueOfferMoveRoot());
    Player().SetGems(100);
    engine::Ref<QGameContinueDialog> offer(Offer(Play()));
    ASSERT_TRUE(offer);
    const glm::vec3 buy = offer->moveRootBuy->Owner().GetTransform().Position();
    std::optional<glm::vec3> atContinue;
    auto heard = QEventManager::Instance()->Listen<GameEvents::PurchaseContinue>(
        [&atContinue](auto*) { atContinue = QMatch3::QEraseMapController::ContinueOfferMoveRoot(); });
    offer->OnPurchase();
    QEventManager::Instance()->RemoveListener(heard);
    ASSERT_TRUE(atContinue);
    EXPECT_FLOAT_EQ(atContinue->x, buy.x);
    EXPECT_FLOAT_EQ(atContinue->y, buy.y);
    RunFrames(30);
    EXPECT_FALSE(offer);
    EXPECT_FALSE(QMatch3::QEraseMapController::ContinueOfferMoveRoot());
}

// Few targets left, nothing bought yet and too few gems: the super sale is offered, once.
TEST_F(LevelEndDialogs, TheSuperSaleIsOfferedOnlyToAPlayerShortOfGemsAtTheFirstOffer) {
    struct Case {
        int gems;
        int bought;
        int sales;
    };
    for (const Case c : {Case{10, 0, 1}, Case{500, 0, 0}, Case{10, 1, 0}}) {
        SCOPED_TRACE(c.gems * 10 + c.bought);
        Manager().ClearDialogsTillLevel(0);
        RunFrames(30);
        sent_.clear();
        Player().SetGems(c.gems);
        auto runtime = Play(c.bought);
        QLevelTargetData& target = runtime->goal.targets().front();
        target.current = target.totalNeed - 2;
        ASSERT_LE(runtime->goal.GetTargetLeftCount(), 3);
        ASSERT_NE(Offer(runtime), nullptr);
        EXPECT_EQ(std::count(sent_.begin(), sent_.end(), "sale"), c.sales);
    }
}

// Closing walks the lose tips first (the candy gift's here), then gives up once: the offer goes,
// the level rules hear the end without a video and the answer comes once.
TEST_F(LevelEndDialogs, ClosingShowsWhatIsLostThenGivesUpOnce) {
    engine::Ref<QGameContinueDialog> offer(Offer(Play(0, true)));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->targetRoot->ActiveSelf());
    EXPECT_FALSE(offer->candyGiftLoseTip->ActiveSelf());
    offer->OnClose();
    RunFrames(30);
    EXPECT_FALSE(offer->targetRoot->ActiveSelf());
    EXPECT_TRUE(offer->candyGiftLoseTip->ActiveSelf());
    EXPECT_TRUE(sent_.empty());
    offer->OnClose();
    offer->OnClose();
    RunFrames(30);
    EXPECT_FALSE(offer);
    EXPECT_EQ(sent_, (std::vector<std::string>{"end game"}));
    EXPECT_EQ(answers_, (std::vector<bool>{false}));
}

// Without a video the buy button takes the middle and the video button goes; the videos left today
// still show for A/B group 2 and above; a tap on the video button says there is none.
TEST_F(LevelEndDialogs, WithoutAVideoTheBuyButtonIsCentred) {
    QGameContinueDialog* offer = Offer(Play());
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->watchBtn->ActiveSelf());
    EXPECT_FALSE(offer->bg2->ActiveSelf());
    EXPECT_TRUE(offer->bg1->ActiveSelf());
    EXPECT_FLOAT_EQ(offer->continueBtn->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(offer->moveRootBuy->AnchoredPosition().x, 0.0f);
    EXPECT_TRUE(offer->moveRVLeftLabel->Owner().ActiveSelf());
    auto* left = offer->moveRVLeftLabel->Owner().GetComponent<QLocalizeLabel>();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Key(), "TID_CODE_VIDEO_REMAINING");
    EXPECT_EQ(offer->videoAddStepLabel->GetText(), "+5");
    offer->OnWatch();
    RunFrames(10);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_TRUE(sent_[0].starts_with("tip ")) << sent_[0];
    EXPECT_EQ(offer->GetMoveRoot(), &offer->moveRootBuy->Owner());
}

// The moves a continue adds set off from the open offer's move root, and from nowhere once the
// offer has gone.
TEST_F(LevelEndDialogs, AddedMovesSetOffFromTheOpenOffersMoveRoot) {
    EXPECT_FALSE(QMatch3::QEraseMapController::ContinueOfferMoveRoot());
    QGameContinueDialog* offer = Offer(Play());
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->GetMoveRoot(), nullptr);
    offer->GetMoveRoot()->GetTransform().SetPosition(glm::vec3(120.0f, -340.0f, 0.0f));
    const std::optional<glm::vec3> root = QMatch3::QEraseMapController::ContinueOfferMoveRoot();
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->x, 120.0f, 1e-3f);
    EXPECT_NEAR(root->y, -340.0f, 1e-3f);
    Manager().ClearDialogsTillLevel(0);
    RunFrames(30);
    EXPECT_FALSE(QMatch3::QEraseMapController::ContinueOfferMoveRoot());
}

// Leaving by choice walks what would be lost, one tap at a time: the event rewards (candies of an
// open shop), then the candy gift with the warning moved under it; only then the play is left,
// once. With unlimited energy the energy warning stays hidden until a lose tip takes the label.
TEST_F(LevelEndDialogs, TheExitConfirmationWalksTheLoseTipsBeforeLeaving) {
    auto runtime = Play(0, true);
    runtime->extraMapData->SetIsDaviShopOpen(true);
    runtime->extraMapData->SetIsUnlimitedEnergy(true);
    runtime->EraseStatisticsData.candyCount = 3;
    QMatch3::QEraseMapController controller(runtime, nullptr, false);
    struct InPlay {
        explicit InPlay(QMatch3::QEraseMapController* c) {
            QMatch3::QEraseManager::Instance()->SetEraseController(c);
        }
        ~InPlay() { QMatch3::QEraseManager::Instance()->SetEraseController(nullptr); }
    } inPlay(&controller);
    engine::Ref<QGameConfirmDialog> confirm(
        dynamic_cast<QGameConfirmDialog*>(Manager().PushDialog("otherui", "Main_Level_Exit_Notice")));
    ASSERT_TRUE(confirm);
    int left = 0;
    confirm->Init([&left] { ++left; }, nullptr);
    RunFrames(30);
    ASSERT_TRUE(confirm->eventLoseReward);
    auto* desc = confirm->energyLoseDesc.Get();
    auto* descRect = desc->Owner().GetComponent<engine::RectTransform>();
    const float descX = descRect->AnchoredPosition().x;
    EXPECT_TRUE(confirm->targetRoot->ActiveSelf());
    EXPECT_FALSE(confirm->energyTip->ActiveSelf());
    EXPECT_FALSE(desc->Owner().ActiveSelf());
    EXPECT_FALSE(confirm->eventLoseReward->Owner().ActiveSelf());

    confirm->OnYes();
    EXPECT_FALSE(confirm->targetRoot->ActiveSelf());
    EXPECT_TRUE(confirm->eventLoseReward->Owner().ActiveSelf());
    EXPECT_FALSE(confirm->candyGiftLoseTip->ActiveSelf());
    EXPECT_FALSE(desc->Owner().ActiveSelf());

    confirm->OnYes();
    EXPECT_TRUE(confirm->candyGiftLoseTip->ActiveSelf());
    EXPECT_TRUE(desc->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(descRect->AnchoredPosition().y, QGameConfirmDialog::kLoseDescY);
    EXPECT_FLOAT_EQ(descRect->AnchoredPosition().x, descX);
    EXPECT_EQ(desc->Owner().GetComponent<QLocalizeLabel>()->Key(), "TID_UI_LOSE_REWARD");
    RunFrames(30);
    EXPECT_EQ(left, 0);

    confirm->OnYes();
    RunFrames(40);
    EXPECT_FALSE(confirm);
    EXPECT_EQ(left, 1);
}

// The banner runs its step once its open clip has played, not before; closing it runs the
// callback once it is gone; with no play of its own a tap skips nothing.
TEST_F(LevelEndDialogs, TheBannerWaitsForItsOpeningAndClosesOnFinish) {
    engine::Ref<QGameSuccessDialog> banner(
        dynamic_cast<QGameSuccessDialog*>(Manager().PushDialog("match3ui", "Main_Level_Win")));
    ASSERT_TRUE(banner);
    const float open = banner->openSeconds();
    ASSERT_GT(open, 1.0f);
    int ran = 0;
    banner->Init(nullptr, [&ran] { ++ran; });
    EXPECT_TRUE(banner->isIgnoreMask());
    RunFrames(static_cast<int>(open * 60.0f) - 6);
    EXPECT_EQ(ran, 0);
    RunFrames(12);
    EXPECT_EQ(ran, 1);
    banner->OnSkip();
    EXPECT_FALSE(banner->skipTapped());
    int closed = 0;
    banner->Finish([&closed] { ++closed; });
    RunFrames(40);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(banner);
}

// The sign between two pages needs no tap: it closes itself once its opening has played, and its
// close, which moves the board on, is told once.
TEST_F(LevelEndDialogs, ThePageSignClosesItselfOnceAfterItsOpening) {
    engine::Ref<QGameDialogBase> sign(Manager().PushDialog("match3ui", "Game_image_Next_Page_Dialog"));
    ASSERT_TRUE(dynamic_cast<QGameNextPageDialog*>(sign.Get()));
    EXPECT_TRUE(sign->isIgnoreMask());
    int closed = 0;
    sign->ClosedEvent.Add([&closed] { ++closed; });
    RunFrames(60);
    EXPECT_EQ(closed, 0) << "gone before its opening had played";
    EXPECT_EQ(Manager().GetTop(), sign.Get());
    RunFrames(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sign);
}

// Continue answers "on at once" up to the direct-start level and "home" after it; next always
// answers on; the two buttons answer once between them, and not while the dialog opens.
TEST_F(LevelEndDialogs, TheCompleteDialogAnswersOnceByTheDirectStartLevel) {
    struct Case {
        int playerLevel;
        bool next;
        bool answer;
    };
    // The fixture's m3_direct_enter_next is 5.
    for (const Case c : {Case{5, false, true}, Case{6, false, false}, Case{30, true, true}}) {
        SCOPED_TRACE(c.playerLevel);
        Manager().ClearDialogsTillLevel(0);
        RunFrames(30);
        SetGroupAndLevel(3, c.playerLevel);
        std::vector<bool> answers;
        engine::Ref<QGameCompleteDialog> dialog(
            QGameCompleteDialog::Open(Play(), {DropItem{QGameTools::GetItemIdOfType(ItemType::GEM), 12}},
                                      [&answers](bool next) { answers.push_back(next); }));
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->continueBreak());
        dialog->OnContinue();
        RunFrames(40);
        EXPECT_TRUE(answers.empty());
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->continueBreak());
        EXPECT_EQ(dialog->rewardRoot->Owner().Children().size(), 1u);
        if (c.next) dialog->OnNext();
        dialog->OnContinue();
        dialog->OnNext();
        RunFrames(40);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

// A greedy-cave win grants the run's treasure once, after the run's fifth level only, before the
// prize screen; the answer follows the screen.
TEST_F(LevelEndDialogs, TheCaveTreasureIsGrantedAfterTheFifthCaveLevelOnly) {
    LoadTable("drop_group", R"([
      {"id": 1, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 7, "max": 7}
    ])");
    LoadTable("drop", R"([
      {"id": 601, "note": "", "drop_1": 1, "drop_2": 0, "drop_3": 0, "drop_4": 0, "drop_5": 0}
    ])");
    auto cave = QTableManager::Instance().GetGreedyCaveByID(1);
    ASSERT_NE(cave, nullptr);
    ASSERT_EQ(cave->Level(), 40);
    struct Case {
        int playerLevel;
        std::vector<std::string> grants;
    };
    for (const Case& c : {Case{45, {"grant 2"}}, Case{43, {}}}) {
        SCOPED_TRACE(c.playerLevel);
        Manager().ClearDialogsTillLevel(0);
        RunFrames(30);
        sent_.clear();
        SetGroupAndLevel(3, c.playerLevel);
        auto runtime = Play();
        runtime->extraMapData->SetGreedyCaveCfg(cave);
        std::vector<bool> answers;
        engine::Ref<QGameCompleteDialog> dialog(
            QGameCompleteDialog::Open(runtime, {}, [&answers](bool next) { answers.push_back(next); }));
        ASSERT_TRUE(dialog);
        RunFrames(40);
        dialog->OnContinue();
        RunFrames(40);
        EXPECT_EQ(sent_, c.grants);
        // The answer follows the prize screen (at once where it cannot be shown): home, past the
        // direct-start levels.
        if (QGameDialogBase* prize = Manager().FindDialogByName("Main_Greedy_Cave_Reward")) {
            EXPECT_TRUE(answers.empty());
            prize->CloseDialog();
            RunFrames(40);
        }
        EXPECT_EQ(answers, std::vector<bool>{false});
    }
}

// A save-Lily win opens Lily's prize screen and answers when it closes, except on level 1, which
// opens none and answers at once.
TEST_F(LevelEndDialogs, ASaveLilyWinOnLevelOneOpensNoPrizeScreen) {
    auto lily = QGameTools::GetSaveLilyCfg(55);
    ASSERT_NE(lily, nullptr);
    for (const int level : {1, 55}) {
        SCOPED_TRACE(level);
        Manager().ClearDialogsTillLevel(0);
        RunFrames(30);
        auto runtime = Play();
        runtime->levelId = level;
        runtime->extraMapData->SetSaveLilyCfg(lily);
        std::vector<bool> answers;
        engine::Ref<QGameCompleteDialog> dialog(
            QGameCompleteDialog::Open(runtime, {}, [&answers](bool next) { answers.push_back(next); }));
        ASSERT_TRUE(dialog);
        RunFrames(40);
        dialog->OnContinue();
        RunFrames(40);
        QGameDialogBase* prize = Manager().FindDialogByName("Main_Save_Lily_Reward_Dialog");
        EXPECT_EQ(prize != nullptr, level != 1);
        EXPECT_EQ(answers.size(), level == 1 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace levelflowtest
