// The tutorial controller: which tutorial wins a trigger, steps that wait for a dialog or a
// booster animation, delays, the record or its deferral until the level is won, skips, chains,
// tutorial levels, and the handlers that serve a running level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntroFixture.h"
#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/intro/QIntroLogic.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QIntroData.h"
#include "game/playerdata/records/QM3UserData.h"

namespace introtest {
namespace {

using Trigger = QIntroTrigger;
using Lines = std::vector<std::string>;

// A step answering a trigger of that type and parameter, named after it.
IntroFixture::StepSetup On(std::string name, std::string type, std::string param,
                           std::function<void(QIntroBase&)> more = {}) {
    // Captures by copy, because the setup runs later, when the controller loads the tutorial and
    // the arguments of On are gone. The extra function goes last, so it can override the three
    // fields set here.
    return [=](QIntroBase& step) {
        step.stepName = name;
        step.triggerType = type;
        step.triggerParam = param;
        if (more) more(step);
    };
}

// Adds shortcuts for the tests below. Those that go through logic_ or the current step need
// StartLogic, and for Tap a running step, first.
class IntroLogic : public IntroFixture {
protected:
    // This method shares its name with the alias above. Trigger::EraseStartAnimationDone still
    // finds the type, since a lookup before :: passes over functions, but the parameter has to
    // spell out QIntroTrigger.
    bool Trigger(const QIntroTrigger& trigger) { return logic_->TriggerOneIntroStep(trigger, false); }
    // Reads the player's record alone; a tutorial that is finished but still waiting for its level
    // to be won gives false.
    bool Recorded(IntroName name) { return player_->introData().IsIntroFinished(name); }
    // Ends the current step as a tap on its target does.
    void Tap() {
        // Frames pass first, so the click does not arrive in the same frame in which the step
        // began.
        RunFrames(40);
        Send(GameEvents::IntroTargetClicked::Create(QIntroHelper::currentStep));
    }
};

TEST_F(IntroLogic, TutorialsLoadInNumericOrderAndTheFirstLoadedWins) {
    // Added in a different order from the one expected below, to show that the order of adding
    // does not decide. Nor does the level number: 1361 comes before 26.
    AddIntro(IntroName::Intro_Level_26, {On("l26", "EraseStartAnimationDone", "5")});
    AddIntro(IntroName::Intro_Level_1361, {On("l1361", "EraseStartAnimationDone", "5")});
    AddIntro(IntroName::Intro_Level_5, {On("l5", "EraseStartAnimationDone", "6")});
    // Has to be recorded before StartLogic, because the record is consulted when the tutorials are
    // loaded.
    player_->introData().FinishIntro(IntroName::Intro_Level_5);
    StartLogic();
    std::vector<std::string> order;
    for (const auto& [name, group] : logic_->IntroGroups()) order.emplace_back(base::EnumName(name));
    EXPECT_EQ(order, (Lines{"Intro_Level_1361", "Intro_Level_26"})) << "a recorded tutorial is not loaded";
    TakeEvents();

    // Both loaded tutorials answer this trigger with the parameter 5, so only their order can pick
    // the winner.
    Send(GameEvents::EraseStartAnimationDone::Create(5));
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->stepName, "l1361");
    // The start of a tutorial's first step shows up as StartIntro; StartOneStepIntro is the line
    // of steps that follow in a chain.
    EXPECT_EQ(TakeEvents(), (Lines{"EraseSetActionAllowed 15", "DebugLog Intro Execute l1361",
                                   "StartIntro Intro_Level_1361"}));
    EXPECT_FALSE(Trigger(Trigger::EraseStartAnimationDone(5))) << "a trigger during a step is dropped";
}

TEST_F(IntroLogic, ADialogStepWaitsForItsDialogAndIsCheckedAgainThen) {
    AddDialog("otherui", "Game_Dialog");
    AddDialog("otherui", "Other_Dialog");
    // The parameter is written in lower case and the event below says "Game_Dialog", so the match
    // has to ignore case. topDialogName also ties the step to the real dialog stack, which is why
    // the dialog is pushed there and not just announced.
    AddIntro(IntroName::Intro_Level_2, {On("shop", "DialogPush", "game_dialog",
                                           [](QIntroBase& s) { s.topDialogName = "Game_Dialog"; })});
    // The stack's push tells the game after the fact; the open clip's end is sent by hand.
    Manager().PushDialog("otherui", "Game_Dialog");
    StartLogic();
    Send(QUIEvents::DialogPush::Create("Game_Dialog", nullptr));
    EXPECT_EQ(QIntroHelper::prepareStep.Get(), &Step(IntroName::Intro_Level_2, 0));
    EXPECT_FALSE(Current()) << "the step waits for the dialog to finish opening";
    EXPECT_EQ(logic_->WaitingCount(), 1u);
    // The end of another dialog's opening must not release the step.
    Send(QUIEvents::DialogPushFinish::Create("Other_Dialog"));
    EXPECT_EQ(logic_->WaitingCount(), 1u);
    Send(QUIEvents::DialogPushFinish::Create("Game_Dialog"));
    EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_2, 0));
    EXPECT_EQ(logic_->WaitingCount(), 0u);

    // Released while another dialog is on top: dropped.
    QIntroHelper::currentStep = nullptr;
    Send(QUIEvents::DialogPush::Create("Game_Dialog", nullptr));
    // Game_Dialog was on top when the step was prepared but is covered by the time its opening
    // ends. The second check then fails, and the step leaves the waiting list without running.
    Manager().PushDialog("otherui", "Other_Dialog");
    Send(QUIEvents::DialogPushFinish::Create("Game_Dialog"));
    EXPECT_FALSE(Current());
    EXPECT_EQ(logic_->WaitingCount(), 0u);
}

TEST_F(IntroLogic, ABoosterStepWaitsForTheUnlockAnimationUnlessTheBoosterIsUnlimited) {
    AddIntro(IntroName::Intro_Level_7, {On("spade", "BoosterUnlock", "in_one_erase")});
    StartLogic();
    // This event comes first to make the step wait. Without it the step starts at once on
    // BoosterUnlockIntro, as the tests of deferred recording rely on.
    Send(GameEvents::PlayBoosterUnlockAnimation::Create("in_one_erase"));
    Send(GameEvents::BoosterUnlockIntro::Create("in_one_erase"));
    EXPECT_FALSE(Current());
    // StartIntro is already sent while the step is only prepared, before there is a current step.
    EXPECT_EQ(TakeEvents(), (Lines{"TriggerBoosterUnlockIntro in_one_erase", "StartIntro Intro_Level_7"}));

    // With unlimited time on the booster, the end of the animation does not release the step, and
    // the step is not discarded either.
    player_->m3UserData().IncreaseBoosterUnlimitedTimeStamp("in_one_erase", 600);
    Send(GameEvents::BoosterUnlockAnimationDone::Create("in_one_erase"));
    EXPECT_FALSE(Current());
    EXPECT_EQ(logic_->WaitingCount(), 1u) << "an unlimited booster keeps its step waiting";

    // Takes off far more than the 600 added above, so the booster no longer counts as unlimited.
    player_->m3UserData().IncreaseBoosterUnlimitedTimeStamp("in_one_erase", -100000);
    // The id in capitals still matches the step's lower-case parameter.
    Send(GameEvents::BoosterUnlockAnimationDone::Create("IN_ONE_ERASE"));
    EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_7, 0));
}

TEST_F(IntroLogic, ADelayOfMoreThanAHundredthHoldsTheStepWhileItIsAlreadyCurrent) {
    // A delay of 0.01 is not more than a hundredth, so this step has to execute inside Send, with
    // no frame run.
    AddIntro(IntroName::Intro_Level_1, {On("now", "ManualTrigger", "Intro_Level_1",
                                           [](QIntroBase& s) { s.delayExecuteTime = 0.01f; })});
    AddIntro(IntroName::Intro_Level_2, {On("later", "ManualTrigger", "Intro_Level_2",
                                           [](QIntroBase& s) { s.delayExecuteTime = 0.2f; })});
    StartLogic();
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_1));
    EXPECT_TRUE(Step(IntroName::Intro_Level_1, 0).IsExecuted());
    QIntroHelper::currentStep = nullptr;
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_2));
    QIntroBase& later = Step(IntroName::Intro_Level_2, 0);
    // The delayed step takes the current place at once, so that no other trigger can slip in while
    // it waits.
    EXPECT_EQ(Current(), &later);
    EXPECT_FALSE(later.IsExecuted());
    // Six frames must stay below the 0.2 second delay, and the eighteen run by the second check
    // must exceed it. A change of the test's frame length can upset this.
    RunFrames(6);
    EXPECT_FALSE(later.IsExecuted());
    RunFrames(12);
    EXPECT_TRUE(later.IsExecuted());
}

// Follows the deferred record through a lost level, a level ended in the middle of a step, a win
// on the wrong level and a win on the right one.
TEST_F(IntroLogic, ABoardTutorialIsRecordedOnlyWhenItsLevelIsWon) {
    auto board = [](QIntroBase& s) {
        s.isOnMapboard = true;
        s.clickableCoords = std::vector<IntroArea>{{3, 4, 2, 1}};
    };
    AddIntro(IntroName::Intro_Level_1,
             {On("l1_swap", "EraseStartAnimationDone", "1",
                 [board](QIntroBase& s) {
                     board(s);
                     // Only the first step asks for the repeat, yet the record of the whole
                     // tutorial is held back until the win.
                     s.repeatWhenLevelFail = true;
                 }),
              On("l1_goal", "StepFinish", "l1_swap", [](QIntroBase& s) { s.tapContinue = false; })});
    StartLogic();
    // Runs the tutorial from its trigger to its last step. The first step is finished directly,
    // which brings on the second through StepFinish. The trace is emptied before the tap, so what
    // remains are the lines of the last step's end.
    auto play = [this] {
        Send(GameEvents::EraseStartAnimationDone::Create(1));
        EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_1, 0));
        logic_->FinishOneIntroStep(*Current());
        EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_1, 1));
        TakeEvents();
        Tap();
    };
    play();
    // The sequence closes with EndIntroTemp and has no EndIntro: the tutorial is over for this
    // attempt but not recorded.
    EXPECT_EQ(TakeEvents(), (Lines{"DebugLog IntroTargetClicked l1_goal",
                                   "DebugLog FinishOneIntroStep l1_goal", "FinishOneStepIntro l1_goal",
                                   "EraseSetActionAllowed 15", "EndIntroTemp Intro_Level_1"}));
    EXPECT_FALSE(Recorded(IntroName::Intro_Level_1));
    // A lost level throws the deferred tutorial away, which is what lets the retry show it again.
    Send(GameEvents::EraseGameFail::Create());
    EXPECT_FALSE(logic_->TempFinishedIntro());

    // A step still current when the level ends is forgotten, and the board takes every action.
    Send(GameEvents::EraseStartAnimationDone::Create(1));
    TakeEvents();
    Send(GameEvents::EraseGameFail::Create());
    EXPECT_FALSE(Current());
    EXPECT_EQ(TakeEvents(), Lines{"EraseSetActionAllowed 15"});

    play();  // the retry runs it again
    // The win is on level 2 while the deferred tutorial belongs to level 1, so it may not be
    // recorded.
    Send(GameEvents::EraseGameSuccess::Create(2));
    EXPECT_FALSE(Recorded(IntroName::Intro_Level_1)) << "won another level";

    play();
    Send(GameEvents::EraseGameSuccess::Create(1));
    EXPECT_TRUE(Recorded(IntroName::Intro_Level_1));
    EXPECT_FALSE(logic_->TempFinishedIntro());
}

TEST_F(IntroLogic, ABoosterTutorialDeferredIsRecordedOnItsLevelsBooster) {
    // The booster in_one_erase has unlock_level 7 in the fixture's table. That row, and not the
    // number in the tutorial's name, is what the test means to tie the record to.
    AddIntro(IntroName::Intro_Level_7, {On("spade_btn", "BoosterUnlock", "in_one_erase",
                                           [](QIntroBase& s) { s.repeatWhenLevelFail = true; })});
    StartLogic();
    // No unlock animation was announced, so the step becomes current at once and Current() may be
    // dereferenced on the next line.
    Send(GameEvents::BoosterUnlockIntro::Create("in_one_erase"));
    logic_->FinishOneIntroStep(*Current());
    Send(GameEvents::EraseGameSuccess::Create(8));  // level 8 unlocks a "pre" booster, not this one
    EXPECT_FALSE(Recorded(IntroName::Intro_Level_7));
    // The tutorial can be started a second time because the win on level 8 recorded nothing.
    Send(GameEvents::BoosterUnlockIntro::Create("in_one_erase"));
    logic_->FinishOneIntroStep(*Current());
    Send(GameEvents::EraseGameSuccess::Create(7));
    EXPECT_TRUE(Recorded(IntroName::Intro_Level_7));
}

TEST_F(IntroLogic, ChainsWalkRecordedTutorialsAndForceRecordRecordsMidway) {
    // Step a forces the record while b and c are still to come; each of these names the step
    // before it as its trigger.
    AddIntro(IntroName::Intro_Level_3,
             {On("a", "ManualTrigger", "Intro_Level_3", [](QIntroBase& s) { s.forceRecord = true; }),
              On("b", "StepFinish", "a"), On("c", "StepFinish", "b")});
    StartLogic();
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_3));
    TakeEvents();
    logic_->FinishOneIntroStep(*Current());
    EXPECT_TRUE(Recorded(IntroName::Intro_Level_3));
    EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_3, 1)) << "the next step follows a recorded tutorial";
    // The record is written and its events are sent before the chain moves on: EndIntro and
    // EndIntroTemp come ahead of the StartOneStepIntro line of step b.
    EXPECT_EQ(TakeEvents(),
              (Lines{"DebugLog FinishOneIntroStep a", "FinishOneStepIntro a", "EraseSetActionAllowed 15",
                     "EndIntro Intro_Level_3", "EndIntroTemp Intro_Level_3", "EraseSetActionAllowed 15",
                     "DebugLog TriggerNextIntroStep Intro Execute b", "StartOneStepIntro b"}));
    logic_->FinishOneIntroStep(*Current());
    logic_->FinishOneIntroStep(*Current());
    EXPECT_FALSE(Current());
    // Finishing step c ends the tutorial once more, but its name is in the record a single time.
    EXPECT_EQ(player_->introData().FinishedIntroList(), Lines{"Intro_Level_3"});
}

TEST_F(IntroLogic, AStepThatEntersTheLevelStartsItAndChainsNothing) {
    // Step "after" names home_play as its trigger and would normally follow it. It is there to
    // show that entering the level suppresses the chain.
    AddIntro(IntroName::Intro_Level_1_1,
             {On("home_play", "ToHome", "", [](QIntroBase& s) { s.enterLevelWhenFinished = true; }),
              On("after", "StepFinish", "home_play")});
    QTableManager::Instance().FindTable("level")->LoadTable(
        R"([{"id": 6, "note": "", "level_file": "level_0006", "fail_count": 0, "box_reward": 0, "win_rate": "0.9", "drop_fragment": 0}])");
    // Set to the id of the only row in the level table; the level started at the end is this one.
    player_->SetLevel(6);
    StartLogic();
    Send(GameEvents::ShowHomeDone::Create());
    ASSERT_TRUE(Current());
    TakeEvents();
    logic_->FinishOneIntroStep(*Current());
    const Lines events = TakeEvents();
    // ErasePlayLevel has to be the last line, so no later step may announce itself after the level
    // was asked to start.
    EXPECT_EQ(events.back(), "ErasePlayLevel 6");
    EXPECT_FALSE(Current());
}

TEST_F(IntroLogic, SkippingRecordsTheTutorialAndEndsNoStep) {
    AddIntro(IntroName::Intro_Level_4, {On("one", "ManualTrigger", "Intro_Level_4",
                                           [](QIntroBase& s) { s.repeatWhenLevelFail = true; }),
                                        On("two", "StepFinish", "one")});
    // This tutorial is for the second half, where the skip comes while a step is prepared but none
    // is current.
    AddIntro(IntroName::Intro_Level_5, {On("wait", "DialogPush", "Game_Dialog")});
    StartLogic();
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_4));
    TakeEvents();
    Send(GameEvents::SkipIntro::Create());
    EXPECT_TRUE(Recorded(IntroName::Intro_Level_4)) << "recorded at once, though it would wait for a win";
    EXPECT_FALSE(Current());
    // No FinishOneStepIntro line appears, since the step is not finished but dropped, and EndIntro
    // comes without the EndIntroTemp of a normal end.
    EXPECT_EQ(TakeEvents(), (Lines{"EndIntro Intro_Level_4", "EraseSetActionAllowed 15"}));

    Send(QUIEvents::DialogPush::Create("Game_Dialog", nullptr));  // prepared, waiting
    EXPECT_FALSE(Current());
    EXPECT_EQ(logic_->WaitingCount(), 1u);
    // With no current step, the skip falls on the prepared one: its tutorial is recorded and
    // prepareStep is cleared.
    Send(GameEvents::SkipIntro::Create());
    EXPECT_TRUE(Recorded(IntroName::Intro_Level_5));
    EXPECT_FALSE(QIntroHelper::prepareStep);
}

TEST_F(IntroLogic, AReplacedRecordEndsTheStepUnlessTheDeviceCopyWasKept) {
    AddIntro(IntroName::Intro_Level_2, {On("x", "ManualTrigger", "Intro_Level_2")});
    AddIntro(IntroName::Intro_Level_3, {On("y", "ManualTrigger", "Intro_Level_3")});
    // Recorded before the start, so at first only level 2's tutorial is loaded and the group count
    // is 1.
    player_->introData().FinishIntro(IntroName::Intro_Level_3);
    StartLogic();
    EXPECT_EQ(logic_->IntroGroups().size(), 1u);
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_2));
    // Empties the record in place. The controller does not react until UserDataLoaded tells it to
    // compare its groups with the record again; level 3's tutorial then joins and the count goes
    // from 1 to 2.
    player_->introData().DebugClearData();
    Send(GameEvents::UserDataLoaded::Create());
    EXPECT_FALSE(Current());
    EXPECT_EQ(logic_->IntroGroups().size(), 2u) << "tutorials unfinished in the new record are added";
}

// Works from the fixture's booster rows alone and needs no controller. The second argument picks
// the kind: true for ids beginning with "pre", false for those beginning with "in". Level 30 has
// one of each, level 8 has only pre_line_erase, and level 9 has none.
TEST_F(IntroLogic, TheBoosterOfALevelIsTheFirstRowOfItsKind) {
    EXPECT_EQ(QIntroHelper::GetIntroBoosterByLevel(30, false), "in_arrow");
    EXPECT_EQ(QIntroHelper::GetIntroBoosterByLevel(30, true), "pre_bomb_erase");
    EXPECT_EQ(QIntroHelper::GetIntroBoosterByLevel(8, false), std::nullopt);
    EXPECT_EQ(QIntroHelper::GetIntroBoosterByLevel(9, true), std::nullopt);
}

// The level's side -------------------------------------------------------------------------------

TEST_F(IntroLogic, DragsStayInsideTheStepsCells) {
    AddIntro(IntroName::Intro_Level_1, {On("cells", "ManualTrigger", "Intro_Level_1",
                                           [](QIntroBase& s) {
                                               // An area is x, y, width and height: this one covers
                                               // the cells (3,4) and (4,4).
                                               s.clickableCoords = std::vector<IntroArea>{{3, 4, 2, 1}};
                                           }),
                                        On("none", "ManualTrigger", "Intro_Level_2", [](QIntroBase& s) {
                                            // This step is second in level 1's tutorial but
                                            // answers a manual trigger for level 2, so the test
                                            // can start it directly without finishing the first.
                                            s.clickableCoords = std::vector<IntroArea>{};
                                        })});
    StartLogic();
    // The reply is written through a reference to a local, so it has to arrive during Send. If no
    // handler replied, value() would throw rather than pass for a refusal.
    auto allowed = [this](std::vector<QCoordinate> coords) {
        std::optional<bool> answer;
        Send(GameEvents::IsCoordsValidInFTE::Create(std::move(coords),
                                                    [&answer](bool valid) { answer = valid; }));
        return answer.value();
    };
    EXPECT_TRUE(allowed({{8, 8}, {8, 7}})) << "no step: every drag";
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_1));
    EXPECT_TRUE(allowed({{3, 4}, {4, 4}}));
    // One cell outside is enough to refuse the drag: (4,4) belongs to the step, but x = 5 lies
    // past its two columns.
    EXPECT_FALSE(allowed({{4, 4}, {5, 4}}));
    // A drag without cells has none outside the area, so it is allowed.
    EXPECT_TRUE(allowed({}));
    QIntroHelper::currentStep = nullptr;
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_2));
    EXPECT_FALSE(allowed({{0, 0}})) << "an empty list refuses every cell";
    // An absent list and an empty list mean opposite things: no restriction against no cell at
    // all.
    Current()->clickableCoords.reset();
    EXPECT_TRUE(allowed({{0, 0}})) << "no list allows every cell";
}

TEST_F(IntroLogic, AfterTheOperationABlockingStepAllowsNothingUntilItEnds) {
    AddIntro(IntroName::Intro_Level_1, {On("swap", "ManualTrigger", "Intro_Level_1", [](QIntroBase& s) {
                 // The two tutorials cover the same cells, so the different outcome comes from
                 // blockAfterOperation and tapContinue.
                 s.clickableCoords = std::vector<IntroArea>{{3, 4, 2, 1}};
                 s.blockAfterOperation = true;
             })});
    AddIntro(IntroName::Intro_Level_2, {On("tap", "ManualTrigger", "Intro_Level_2", [](QIntroBase& s) {
                 s.clickableCoords = std::vector<IntroArea>{{3, 4, 2, 1}};
                 s.tapContinue = true;
             })});
    StartLogic();
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_1));
    TakeEvents();
    Send(GameEvents::EraseSwapFinish::Create());
    // After the swap the board is told to accept nothing, with mask 0, but the step is neither
    // finished nor replaced.
    EXPECT_EQ(TakeEvents(), Lines{"EraseSetActionAllowed 0"});
    EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_1, 0))
        << "the step stays current behind an emptied overlay";
    EXPECT_FALSE(Current()->IsFinished());
    // The board reporting that it waits for input ends the step only after a play in which the
    // player operated, and none was reported here.
    Send(GameEvents::GameMatchWaitForInput::Create());
    EXPECT_EQ(Current(), &Step(IntroName::Intro_Level_1, 0)) << "no play in which the player operated";

    QIntroHelper::currentStep = nullptr;
    Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Level_2));
    TakeEvents();
    Send(GameEvents::EraseSwapFinish::Create());
    EXPECT_TRUE(TakeEvents().empty()) << "a tap-to-continue step is left as it was";
}

// Covers both ways to a loan: the start of a level, and the separate check that is sent with a
// level number.
TEST_F(IntroLogic, ABoosterTutorialLendsOneBoosterToAPlayerWithoutAny) {
    AddIntro(IntroName::Intro_Level_7, {On("spade", "BoosterUnlock", "in_one_erase")});
    AddIntro(IntroName::Intro_Level_8,
             {On("line", "BoosterUnlock", "pre_line_erase", [](QIntroBase& s) { s.level = 8; })});
    StartLogic();
    QM3UserData& m3 = player_->m3UserData();
    auto start = [this](int level) {
        Send(GameEvents::EraseStartGame::Create(level, {}, nullptr, {}, QGameMode::NORMAL, false));
    };
    start(7);
    EXPECT_EQ(m3.GetBoosterCount("in_one_erase", true), 1);
    // The player still owns none, because the first loan was temporary, so a second is added and
    // the total becomes 2.
    start(7);
    EXPECT_EQ(m3.GetBoosterCount("in_one_erase", true), 2) << "temporary ones do not count as owned";
    // Now the player owns two, so the next start lends nothing, and the total is 2, the owned ones
    // alone.
    m3.AddBoosterCount("in_one_erase", 2);
    start(7);
    EXPECT_EQ(m3.GetBoosterCount("in_one_erase", true), 2);

    Send(GameEvents::CheckBoosterCountForIntro::Create(8));
    // The step is bound to level 8 and so is the event, but the player is still on level 1; the
    // loan needs the player's level to agree as well.
    EXPECT_EQ(m3.GetBoosterCount("pre_line_erase", true), 0) << "the step's level is not the player's";
    player_->SetLevel(8);
    Send(GameEvents::CheckBoosterCountForIntro::Create(8));
    EXPECT_EQ(m3.GetBoosterCount("pre_line_erase", true), 1);
}

TEST_F(IntroLogic, TheLevelAsksWhetherItsStartRunsATutorialAndOnWhichCells) {
    // The first step has no cells and the second does, so a search for cells has to look beyond
    // the step that the level start triggers.
    AddIntro(IntroName::Intro_Level_2, {On("talk", "EraseStartAnimationDone", "2"),
                                        On("cells", "StepFinish", "talk", [](QIntroBase& s) {
                                            s.clickableCoords = std::vector<IntroArea>{{1, 1, 2, 1}};
                                        })});
    AddIntro(IntroName::Intro_Level_7, {On("spade", "BoosterUnlock", "in_one_erase")});
    StartLogic();
    auto isIntroLevel = [this] {
        // Starts as false, so silence looks like a refusal; the two true answers below show that
        // the handler does reply.
        bool answer = false;
        Send(GameEvents::IsIntroLevel::Create([&answer](bool value) { answer = value; }));
        return answer;
    };
    auto cells = [this](int level) {
        // Stays null when no step is handed over, which is the expected result for level 7.
        engine::Ref<QIntroBase> answer;
        Send(GameEvents::GetIntroLaterTriggered::Create(
            level, [&answer](engine::Ref<QIntroBase> step) { answer = step; }));
        return answer.Get();
    };
    player_->SetLevel(2);
    EXPECT_TRUE(isIntroLevel());
    EXPECT_EQ(cells(2), &Step(IntroName::Intro_Level_2, 1)) << "the first step with cells";
    player_->SetLevel(7);
    // No step here answers the start animation of level 7. The link runs through the booster
    // table, where in_one_erase unlocks at level 7 and is the parameter of the step.
    EXPECT_TRUE(isIntroLevel()) << "its booster's tutorial";
    EXPECT_EQ(cells(7), nullptr) << "the booster step has no cells";
    // Level 3 has neither a loaded tutorial nor a booster that unlocks there.
    player_->SetLevel(3);
    EXPECT_FALSE(isIntroLevel());
}

}  // namespace
}  // namespace introtest
