// The greedy-cave and save-Lily dialogs as shipped, over the fixture's cave (levels 40 to 44) with a
// drop of five fixed prizes, and the win-streak gift's two dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltAssetLookups.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/UiText.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/candygift/QGameCandyGiftDialog.h"
#include "game/levelflow/candygift/QMainCandyGiftDialog.h"
#include "game/levelflow/dialogs/QGameCompleteDialog.h"
#include "game/levelflow/special/MainGreedyCaveDialog.h"
#include "game/levelflow/special/MainGreedyCaveRewardDialog.h"
#include "game/levelflow/special/MainSaveLilyRewardDialog.h"
#include "game/levelflow/special/MainSaveLilyStartDialog.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace levelflowtest {
namespace {

// Groups of one fixed item each (item ids 1 coin, 2 gem, 3 energy) with fixed counts, so that
// what a dialog shows can be read exactly; the cave's drop 601 holds one per cave level.
constexpr const char* kGroups = R"([
  {"id": 91, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 10, "max": 10},
  {"id": 92, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 2, "max": 2},
  {"id": 93, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 30, "max": 30},
  {"id": 94, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 4, "max": 4},
  {"id": 95, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 50, "max": 50}
])";
// Each drop_N column names a group id and feeds the prize view at the same position, so drop 601
// reads x10, x2, x30, x4, x50 from left to right. A zero column yields no item, and row 602 has
// three of them.
constexpr const char* kDrops = R"([
  {"id": 601, "note": "", "drop_1": 91, "drop_2": 92, "drop_3": 93, "drop_4": 94, "drop_5": 95},
  {"id": 602, "note": "a column without a group", "drop_1": 91, "drop_2": 0, "drop_3": 93, "drop_4": 0, "drop_5": 0}
])";

// Fixture shared by all the tests here. It loads the fixed drop tables and records every request
// to play a level, so a test can press a start button and read back what was sent. A test that
// needs other tables loads them again in its own body, after this setup has run.
class SpecialDialogs : public gametoolstest::GameToolsFixture {
protected:
    SpecialDialogs() {
        QDialogAssets::Reset();
        LoadTable("drop_group", kGroups);
        LoadTable("drop", kDrops);
        // The callback writes into this fixture through its captured pointer, so the registration
        // must not outlive it.
        listener_ = QEventManager::Instance()->Listen<GameEvents::ErasePlayLevel>(
            [this](GameEvents::ErasePlayLevel* e) { plays_.push_back(e->levelId); });
    }
    // Unregisters while plays_ is still alive, since members are destroyed only after this body
    // has run. Left registered, a later ErasePlayLevel would write into a dead fixture.
    ~SpecialDialogs() override { QEventManager::Instance()->RemoveListener(listener_); }

    // Opens a dialog by name from the "otherui" group and casts it to the expected type. The cast
    // gives null for a wrong type as well as for a failed push. ASSERT macros cannot be used in a
    // function that returns a value, so this only records the failure and each caller has to
    // assert before it dereferences the result.
    template <typename T>
    T* Push(const std::string& name) {
        auto* dialog = dynamic_cast<T*>(Manager().PushDialog("otherui", name));
        EXPECT_NE(dialog, nullptr) << name;
        return dialog;
    }
    // Reduces a row of objects to flags, keeping positions. An empty reference counts as hidden,
    // while a row of the wrong length still fails the comparison because the vectors differ in
    // size.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& object : objects) shown.push_back(object && object->ActiveSelf());
        return shown;
    }
    // Reads the count label of each prize view. A hidden view gives "-" instead of being skipped,
    // so a prize in the wrong place is noticed and leftover text in a hidden view is ignored. The
    // views must all be set, since none is checked for null.
    template <typename View>
    static std::vector<std::string> Prizes(const std::vector<engine::Ref<View>>& views) {
        std::vector<std::string> labels;
        for (const auto& view : views)
            labels.push_back(view->Owner().ActiveSelf() ? view->num->GetText() : "-");
        return labels;
    }
    // Returns the localization key rather than the displayed text, so the expectations do not
    // depend on a language. A label without the localizing component gives an empty string, which
    // fails against any expected key.
    static std::string Key(engine::UiText& label) {
        auto* localized = label.Owner().GetComponent<QLocalizeLabel>();
        return localized ? localized->orgText : "";
    }

    BuiltAssetLookups assets_;
    // Level ids in the order they were requested. Comparing with a one-element vector therefore
    // checks both the level and that it was sent once.
    std::vector<int> plays_;
    QEventManager::ListenerPtr listener_;
};

TEST_F(SpecialDialogs, CaveStartShowsTheChestsTheRunOpenedAndEveryPrize) {
    // The run starts at 40, so a player on level 42 has won two of its levels: 42 - 40 = 2 open
    // chests out of five. The prizes do not depend on progress here, and all five are listed.
    SetGroupAndLevel(3, 42);
    auto* dialog = Push<MainGreedyCaveDialog>("Main_Greedy_Cave_Start_Dialog");
    ASSERT_NE(dialog, nullptr);
    dialog->Init(42);
    RunFrames(30);
    EXPECT_EQ(Key(*dialog->label), "TID_CODE_LEVEL_TITLE");
    EXPECT_EQ(Shown(dialog->chests), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Prizes(dialog->rewardItems), (std::vector<std::string>{"x10", "x2", "x30", "x4", "x50"}));

    ASSERT_TRUE(dialog->tip);
    // The tip starts hidden; the question button shows it and a tap on the mask takes it away
    // again, while the dialog itself stays.
    EXPECT_FALSE(dialog->tip->ActiveSelf());
    dialog->OnQuestion();
    EXPECT_TRUE(dialog->tip->ActiveSelf());
    dialog->OnMask();
    EXPECT_FALSE(dialog->tip->ActiveSelf());
}

TEST_F(SpecialDialogs, TheLevelRulesInitialiseTheCaveStartWithTheLevel) {
    SetGroupAndLevel(3, 40);
    // The logic component has to exist before the event is sent, because it is what answers
    // EraseLevelPrepare by opening the dialog. The test never calls Init itself.
    engine::GameObject::Create("levels").AddComponent<QMatch3::QEraseGameLogic>();
    QEventManager::Instance()->Send(GameEvents::EraseLevelPrepare::Create(40, false, false));
    RunFrames(30);
    auto* dialog = dynamic_cast<MainGreedyCaveDialog*>(Manager().GetTop());
    ASSERT_NE(dialog, nullptr);
    // On the first level of the run 40 - 40 = 0 chests are open.
    EXPECT_EQ(Shown(dialog->chests), (std::vector<bool>(5, false)));
    EXPECT_EQ(Prizes(dialog->rewardItems)[0], "x10");
    // Level 40 has a row in the fixture: play sends it, once.
    RunFrames(70);
    dialog->OnStart();
    // The second press must add nothing: a double tap may not start the level twice.
    dialog->OnStart();
    EXPECT_EQ(plays_, std::vector<int>{40});
}

// At home, the pop-up queue asks whether the cave opens: only on the run's first level, and then
// with the run's chests and prizes filled in.
TEST_F(SpecialDialogs, TheCaveOpensAtHomeOnTheFirstLevelOfItsRun) {
    engine::GameObject::Create("levels").AddComponent<QMatch3::QEraseGameLogic>();
    for (int level : {40, 41}) {
        SCOPED_TRACE(level);
        SetGroupAndLevel(3, level);
        QGameDialogBase* answered = nullptr;
        // Counting the answers tells a null answer from no answer at all, as the pointer is null
        // in both cases. The queue must be answered exactly once even when the cave stays closed.
        int answers = 0;
        QEventManager::Instance()->Send(
            GameEvents::TryPopDialog::Create(PopCondition::m3_pass, PopEvent::greedy_cave, 0,
                                             [&](engine::Ref<QGameDialogBase> dialog) {
                                                 ++answers;
                                                 answered = dialog.Get();
                                             },
                                             {}));
        EXPECT_EQ(answers, 1);
        // Level 41 lies inside the run but is not its first level, so the reply is an empty
        // reference.
        if (level == 41) {
            EXPECT_EQ(answered, nullptr);
            continue;
        }
        auto* opened = dynamic_cast<MainGreedyCaveDialog*>(answered);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Owner().Name(), "Main_Greedy_Cave_Open_Dialog");
        RunFrames(30);
        EXPECT_EQ(Shown(opened->chests), (std::vector<bool>(5, false)));
        EXPECT_EQ(Prizes(opened->rewardItems), (std::vector<std::string>{"x10", "x2", "x30", "x4", "x50"}));
        RunFrames(40);
        opened->OnStart();
        EXPECT_EQ(plays_, std::vector<int>{40});
        // Closes the dialog before the next pass, so that level 41 is asked about without the cave
        // from level 40 still open.
        opened->CloseDialog();
        RunFrames(30);
    }
}

TEST_F(SpecialDialogs, ACaveRewardRevealsTheNewestPrizeAndWaitsBeforeContinuing) {
    SetGroupAndLevel(3, 43);  // level 42 was just won
    auto* dialog = Push<MainGreedyCaveRewardDialog>("Main_Greedy_Cave_Reward");
    ASSERT_NE(dialog, nullptr);
    int continued = 0;
    // Chests and prizes are deliberately out of step at first. The player's level 43 gives 43 - 40
    // = 3 open chests, but only the two earlier prizes are visible, as the third is revealed by
    // the animation.
    dialog->Init([&continued] { ++continued; }, QGameTools::GetGreedyCaveCfg(42));
    EXPECT_EQ(Shown(dialog->chests), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Prizes(dialog->rewardItems), (std::vector<std::string>{"x10", "x2", "-", "-", "-"}));
    // A press straight after Init is ignored, not remembered: nothing continues later on its
    // account.
    dialog->OnContinue();
    EXPECT_EQ(continued, 0);

    // Empties the trace so that the count below covers only the sound of the prize appearing.
    ClearTrace();
    RunFrames(20);  // 0.33 s
    EXPECT_EQ(Prizes(dialog->rewardItems), (std::vector<std::string>{"x10", "x2", "x30", "-", "-"}));
    EXPECT_EQ(CountInTrace("PlayAudio ui_bubble"), 1);
    // Each prize stands under its own chest while the later ones are hidden.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(dialog->rewardItems[i]->Owner().GetTransform().Position().x,
                    dialog->chests[i]->Parent()->GetTransform().Position().x, 0.5f)
            << i;
    dialog->OnContinue();
    EXPECT_EQ(continued, 0) << "continuing waits a second";
    // 20 + 45 = 65 frames, about 1.08 s since Init, which is just past the one-second wait.
    RunFrames(45);
    EXPECT_TRUE(dialog->canContinue());
    dialog->OnContinue();
    dialog->OnContinue();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Manager().GetTop(), dialog) << "no treasure before the fifth level";
}

TEST_F(SpecialDialogs, TheFifthCaveLevelShowsTheGrantedTreasureAndItsCloseLeadsOn) {
    SetGroupAndLevel(3, 45);
    auto* dialog = Push<MainGreedyCaveRewardDialog>("Main_Greedy_Cave_Reward");
    ASSERT_NE(dialog, nullptr);
    int continued = 0;
    QDropHelper::DropDict granted;
    // Seven gems cannot come from drop 601, whose gem groups give 2 and 4, so a dialog that rolled
    // the drop itself would be caught.
    granted.emplace(2, QDropHelper::CreateDropItem(2, 7));
    dialog->Init([&continued] { ++continued; }, QGameTools::GetGreedyCaveCfg(40), granted);
    RunFrames(80);  // 1.33 s
    EXPECT_EQ(Manager().GetTop(), dialog);
    // 80 frames are 1.33 s and 100 frames are 1.67 s, so the two checks bracket the 1.5 s delay,
    // which falls on frame 90.
    RunFrames(20);
    auto* treasure = dynamic_cast<QCommonRewardFullScreenDialog*>(Manager().GetTop());
    ASSERT_NE(treasure, nullptr) << "the treasure opens 1.5 s after the dialog";
    EXPECT_EQ(Shown(dialog->chests), std::vector<bool>(5, true));
    // What is shown is what the caller granted, not a second roll of the drop.
    ASSERT_EQ(treasure->rewards().size(), 1u);
    EXPECT_EQ(treasure->rewards().begin()->second.count, 7);
    RunFrames(60);
    // Closing the treasure is what runs the continuation here; the continue button of the dialog
    // below has not been pressed yet.
    treasure->OnClose();
    RunFrames(30);
    EXPECT_EQ(continued, 1);
    dialog->OnContinue();
    EXPECT_EQ(continued, 1) << "the continuation starts once";
}

TEST_F(SpecialDialogs, AfterTheCavesFifthLevelTheTreasureShownIsTheOneGranted) {
    SetGroupAndLevel(3, 45);
    // Groups of a random count: a second roll would most likely differ from the grant.
    LoadTable("drop_group", R"([
      {"id": 91, "note": "", "item_type": "COIN", "item_id": 1, "drop_same": 0, "min": 1, "max": 100000},
      {"id": 92, "note": "", "item_type": "GEM", "item_id": 2, "drop_same": 0, "min": 1, "max": 100000}
    ])");
    LoadTable(
        "drop",
        R"([{"id": 601, "note": "", "drop_1": 91, "drop_2": 92, "drop_3": 0, "drop_4": 0, "drop_5": 0}])");
    std::vector<std::pair<int, int>> grants;
    // Has to listen before DoSpecialLevel, since the grant happens inside that call. Every
    // UserAddItem is recorded, so a second grant would show up as extra entries.
    auto listener = QEventManager::Instance()->Listen<GameEvents::UserAddItem>(
        [&grants](GameEvents::UserAddItem* e) { grants.emplace_back(e->itemId, e->count); });
    auto main = std::make_shared<const QEraseMapData>();
    auto extra = std::make_shared<QEraseMapExtraData>(main, 45, true);
    extra->SetGreedyCaveCfg(QGameTools::GetGreedyCaveCfg(40));
    // The runtime carries level 44, the one just played, while the player has already moved on to
    // 45.
    auto runtime = std::make_shared<QEraseRuntimeData>(44, std::vector<QEraseMapData>{QEraseMapData()},
                                                       std::nullopt, extra, QGameMode::NORMAL, false);
    auto* complete =
        dynamic_cast<QGameCompleteDialog*>(Manager().PushDialog("match3ui", "Main_Level_Success"));
    ASSERT_NE(complete, nullptr);
    int answers = 0;
    complete->Init(runtime, {}, [&answers](bool) { ++answers; });
    // No frame runs between this call and the checks after it: the reward dialog must be on top
    // and the items granted by the time it returns.
    complete->DoSpecialLevel();
    auto* cave = dynamic_cast<MainGreedyCaveRewardDialog*>(Manager().GetTop());
    ASSERT_NE(cave, nullptr);
    // One grant for each of the two groups in the drop.
    ASSERT_EQ(grants.size(), 2u) << "granted once, by the complete dialog";
    RunFrames(100);
    auto* treasure = dynamic_cast<QCommonRewardFullScreenDialog*>(Manager().GetTop());
    ASSERT_NE(treasure, nullptr);
    std::vector<std::pair<int, int>> shown;
    // Compares ids, counts and order with the recorded events, so the treasure must list the items
    // in the order they were granted.
    for (const auto& [id, item] : treasure->rewards()) shown.emplace_back(item.itemId, item.count);
    EXPECT_EQ(shown, grants);
    EXPECT_EQ(grants.size(), 2u) << "nothing granted again";
    RunFrames(60);
    treasure->OnClose();
    RunFrames(30);
    // The callback given to the complete dialog is reached through the cave dialog's continuation,
    // and only once the treasure has closed.
    EXPECT_EQ(answers, 1);
    // The callback refers to the local grants vector, so it must be gone before the test returns.
    QEventManager::Instance()->RemoveListener(listener);
}

TEST_F(SpecialDialogs, ACaveDropColumnWithoutAGroupLeavesItsPrizeViewEmpty) {
    // Points the cave at drop 602. The row is keyed by level 40, the start of the run, and still
    // serves level 44.
    LoadTable("greedy_cave", R"([{"id": 1, "note": "", "level": 40, "reward": 602}])");
    SetGroupAndLevel(3, 44);
    auto* dialog = Push<MainGreedyCaveDialog>("Main_Greedy_Cave_Start_Dialog");
    ASSERT_NE(dialog, nullptr);
    dialog->Init(44);
    // The empty columns keep their places: x30 stays in the third view instead of moving up beside
    // x10.
    EXPECT_EQ(Prizes(dialog->rewardItems), (std::vector<std::string>{"x10", "-", "x30", "-", "-"}));
}

TEST_F(SpecialDialogs, SaveLilyStartDescribesThePlayersLevel) {
    // This dialog gets no Init call and takes its level from the player's data, so the level must
    // be set before the push.
    SetGroupAndLevel(3, 50);
    auto* dialog = Push<GameEvents::MainSaveLilyStartDialog>("Main_Save_Lily_Open_Dialog");
    ASSERT_NE(dialog, nullptr);
    RunFrames(5);
    EXPECT_EQ(dialog->levelId(), 50);
    EXPECT_EQ(Key(*dialog->titleLabel), "TID_CODE_LEVEL_TITLE");
    EXPECT_EQ(Key(*dialog->descLabel), "TID_CODE_SAVE_LILY_OPEN");
    QEventManager::Instance()->Send(GameEvents::FillEnergy::Create());
    dialog->OnStart();
    EXPECT_TRUE(plays_.empty()) << "a refill a moment ago holds play back";
    // 70 frames are about 1.17 s, enough for the hold after the refill to run out. The same press
    // then goes through.
    RunFrames(70);
    dialog->OnStart();
    EXPECT_EQ(plays_, std::vector<int>{50});
}

TEST_F(SpecialDialogs, SaveLilyRewardShowsWhatWasGrantedAndLilyDancing) {
    SetGroupAndLevel(3, 56);
    auto* dialog = Push<MainSaveLilyRewardDialog>("Main_Save_Lily_Reward_Dialog");
    ASSERT_NE(dialog, nullptr);
    int continued = 0;
    QDropHelper::DropDict granted;
    granted.emplace(1, QDropHelper::CreateDropItem(1, 40));
    granted.emplace(2, QDropHelper::CreateDropItem(2, 3));
    // Cleared before Init because the reward sound is played during that call.
    ClearTrace();
    dialog->Init(
        QGameTools::GetSaveLilyCfg(55), [&continued] { ++continued; }, granted);
    EXPECT_EQ(CountInTrace("PlayAudio ui_get_reward"), 1);
    // One child for each granted item, two in all.
    EXPECT_EQ(dialog->rewardRoot->Owner().Children().size(), 2u);
    ASSERT_TRUE(dialog->skeleton);
    EXPECT_NE(dialog->skeleton->Data(), nullptr);
    EXPECT_EQ(dialog->skeleton->AnimationName(), "animation");
    EXPECT_TRUE(dialog->skeleton->Loops());
    dialog->OnContinue();
    EXPECT_EQ(continued, 0) << "not before the dialog has opened";
    RunFrames(40);
    dialog->OnContinue();
    dialog->OnContinue();
    EXPECT_EQ(continued, 1);
    // The next screen replaces the stack: the close does not lead on a second time.
    dialog->CloseDialog();
    RunFrames(30);
    EXPECT_EQ(continued, 1);
}

TEST_F(SpecialDialogs, APrizeScreenClosedBeforeContinuingStillLeadsOnOnce) {
    SetGroupAndLevel(3, 43);
    auto* dialog = Push<MainGreedyCaveRewardDialog>("Main_Greedy_Cave_Reward");
    ASSERT_NE(dialog, nullptr);
    int continued = 0;
    dialog->Init([&continued] { ++continued; }, QGameTools::GetGreedyCaveCfg(42));
    // Five frames are too few for the continue button to work, so the close is the only thing that
    // can run the callback.
    RunFrames(5);
    dialog->CloseDialog();
    RunFrames(40);
    EXPECT_EQ(continued, 1);
}

TEST_F(SpecialDialogs, TheGiftExplanationShowsTheBoxOfTheStreakAndWhenTheOfferEnds) {
    // One row of the table: the wins in a row, the player's level, the index of the one box
    // expected to be visible, and the key of the tip.
    struct Case {
        int streak;
        int level;
        int box;
        const char* tip;
    };
    for (const Case& c :
         {Case{0, 30, 0, "TID_CODE_CANDY_GIFT_DESC2"}, Case{5, 30, 3, "TID_CODE_CANDY_GIFT_DESC2"},
          Case{0, 150, 0, "TID_CODE_CANDY_GIFT_OPEN_AGAIN"}}) {
        SCOPED_TRACE(c.streak);
        SetGroupAndLevel(3, c.level);
        QM3UserData& data = Player().m3UserData();
        // The player's data carries over from case to case. Without the reset the third case would
        // begin with the five wins of the second.
        data.ClearComboWin();
        for (int i = 0; i < c.streak; ++i) data.IncreaseWinCount();
        auto* dialog = Push<QMainCandyGiftDialog>("Main_Candy_Gift_Dialog");
        ASSERT_NE(dialog, nullptr);
        RunFrames(2);
        // Exactly one of the four boxes may be visible; a streak of five shows the last, index 3.
        std::vector<bool> expected(4, false);
        expected[static_cast<std::size_t>(c.box)] = true;
        EXPECT_EQ(Shown(dialog->boxArray), expected);
        EXPECT_EQ(Key(*dialog->tipLabel), c.tip);
        // Leaves the dialog and gives it half a second before the next case pushes the same one
        // again.
        dialog->OnPlay();
        RunFrames(30);
    }
}

TEST_F(SpecialDialogs, AGiftOfThreePiecesLinesItsIconsUpAndHandsOverAfterTheSequence) {
    auto* dialog = Push<QGameCandyGiftDialog>("Game_CandyGift_Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isIgnoreMask());
    int placed = 0;
    ClearTrace();
    dialog->Init(
        nullptr,
        {{{1, 1}, QElementName::BOMB}, {{2, 1}, QElementName::SQUARE_ERASE}, {{3, 1}, QElementName::LINE_H}},
        [&placed] { ++placed; });
    EXPECT_EQ(CountInTrace("PlayAudio ui_candy_gift"), 1);
    EXPECT_EQ(QGameCandyGiftDialog::instance.Get(), dialog);
    // Of the three layouts only the second is active for a gift of three pieces.
    EXPECT_FALSE(dialog->reward1Root->ActiveSelf());
    EXPECT_TRUE(dialog->reward2Root->ActiveSelf());
    EXPECT_FALSE(dialog->reward3Root->ActiveSelf());
    // A kind that is not part of the gift has no icon, and the lookup answers null.
    EXPECT_EQ(dialog->GetBoosterTransform(QElementName::COLOR_ERASE), nullptr);
    engine::Transform* bomb = dialog->GetBoosterTransform(QElementName::BOMB);
    ASSERT_NE(bomb, nullptr);
    // Each icon carries the sparkle that fades as the board flies it to its cell.
    for (QElementName kind : {QElementName::BOMB, QElementName::SQUARE_ERASE, QElementName::LINE_H}) {
        engine::GameObject* shine = dialog->GetBoosterTransform(kind)->Owner().Find("Shine");
        EXPECT_TRUE(shine && shine->GetComponent<engine::Graphic>()) << static_cast<int>(kind);
    }

    // After the open clip the icons set off 0.1 s apart, each for 0.5 s; the hand-over comes 0.8 s
    // after the first set off, once the last has landed.
    ASSERT_TRUE(RunUntil([&] { return bomb->Owner().Parent() == dialog->fxRoot.Get(); }, 150));
    // The bomb joins fxRoot as it lands, 0.5 s after setting off. The last icon lands at 0.7 s, 12
    // frames later, and the hand-over comes at 0.8 s, 18 frames later. Waiting 14 frames falls
    // between the two: every icon is in place and nothing has been handed over.
    RunFrames(14);
    const engine::Transform& row = dialog->fxRoot->GetTransform();
    // Measures in the row's own space, so the expected numbers hold wherever the row stands on the
    // screen. Three icons 200 apart and centred on zero give -200, 0 and 200, in the order the
    // pieces were passed.
    auto rowPoint = [&](const engine::Transform& icon) { return row.InverseTransformPoint(icon.Position()); };
    EXPECT_NEAR(rowPoint(*bomb).x, -200.0f, 0.5f);
    EXPECT_NEAR(rowPoint(*dialog->GetBoosterTransform(QElementName::SQUARE_ERASE)).x, 0.0f, 0.5f);
    EXPECT_NEAR(rowPoint(*dialog->GetBoosterTransform(QElementName::LINE_H)).x, 200.0f, 0.5f);
    EXPECT_NEAR(rowPoint(*bomb).y, 425.0f, 0.5f);
    EXPECT_NEAR(bomb->LocalScale().x, 1.15f, 1e-3f);
    EXPECT_EQ(bomb->LocalRotation(), 0.0f);
    EXPECT_EQ(placed, 0);
    // 14 + 8 = 22 frames, past the hand-over at 18.
    RunFrames(8);
    EXPECT_EQ(placed, 1);
}

// The board flies the gift pieces from the icons after the hand-over, 0.06 s apart: the dialog,
// which holds the icons, closes once the last has landed.
TEST_F(SpecialDialogs, TheGiftDialogStaysUntilItsLastPieceHasFlown) {
    auto* dialog = Push<QGameCandyGiftDialog>("Game_CandyGift_Dialog");
    ASSERT_NE(dialog, nullptr);
    // The loop below keeps asking about the dialog while it closes, so it is held by a Ref instead
    // of relying on the raw pointer.
    const engine::Ref<QGameCandyGiftDialog> shown(dialog);
    bool placed = false;
    dialog->Init(nullptr, {{{1, 1}, QElementName::BOMB}, {{2, 1}, QElementName::SQUARE_ERASE}},
                 [&placed] { placed = true; });
    ASSERT_TRUE(RunUntil([&] { return placed; }, 300));
    // Two pieces have one gap between them: 0.06 s, then 0.4 s of flight and 0.05 s on top, 0.51 s
    // in all.
    EXPECT_NEAR(QGameCandyGiftDialog::FlightSeconds(2), 0.06f + 0.4f + 0.05f, 1e-5f);
    int frames = 0;
    // The limit of 120 frames ends the loop if the dialog never closes; the comparison after it
    // then fails, as 2 s is far from 0.51 s.
    while (Manager().FindDialogIndex(shown.Get()) >= 0 && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    // 0.51 s is 30.6 frames, and the tolerance of 2.5 frames accepts a close after 29 to 33 of
    // them.
    EXPECT_NEAR(frames / 60.0f, QGameCandyGiftDialog::FlightSeconds(2), 2.5f / 60.0f);
}

}  // namespace
}  // namespace levelflowtest
