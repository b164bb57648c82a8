// The tutorial step: which triggers it answers, its preconditions, the tap timing, the hand's
// cell and the board actions it allows; and the record of finished tutorials.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "IntroFixture.h"
#include "engine/scene/GameObject.h"
#include "game/home/intro/QIntroBase.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QIntroData.h"
#include "game/playerdata/records/QM3UserData.h"

namespace introtest {
namespace {

using Trigger = QIntroTrigger;

class IntroSteps : public IntroFixture {
protected:
    // Each call makes a new object, so settings from one case cannot leak into the next.
    QIntroBase& MakeStep() { return engine::GameObject::Create("step").AddComponent<QIntroBase>(); }
};

// Type and parameter must both match in full: "7" does not answer 70. An absent parameter matches
// only an absent one, so "" answers ToHome, which carries an empty string, but not a BoosterUnlock
// without a parameter.
TEST_F(IntroSteps, TriggersMatchTypeAndParameterIgnoringCaseAndTellAbsentFromEmpty) {
    struct Case {
        std::optional<std::string> type, param;
        Trigger trigger;
        bool answers;
    };
    const std::vector<Case> cases{
        {"boosterunlock", "IN_ONE_ERASE", Trigger::BoosterUnlock("in_one_erase"), true},
        {"EraseStartAnimationDone", "7", Trigger::EraseStartAnimationDone(7), true},
        {"EraseStartAnimationDone", "7", Trigger::EraseStartAnimationDone(70), false},
        {"DialogPush", "7", Trigger::EraseStartAnimationDone(7), false},
        {"ToHome", "", Trigger::ToHome(), true},
        {"ToHome", std::nullopt, Trigger::ToHome(), false},
        {"BoosterUnlock", std::nullopt, Trigger::BoosterUnlock(std::nullopt), true},
        {"BoosterUnlock", "", Trigger::BoosterUnlock(std::nullopt), false},
        {"MapAreaChanged", "level_0005_1", Trigger::MapAreaChanged("level_0005_1"), true},
    };
    for (const Case& c : cases) {
        QIntroBase& step = MakeStep();
        step.triggerType = c.type;
        step.triggerParam = c.param;
        EXPECT_EQ(step.CanExecute(c.trigger, false), c.answers)
            << c.type.value_or("null") << " / " << c.param.value_or("null");
    }
}

TEST_F(IntroSteps, PreconditionsHoldOnlyWhenMet) {
    // This dialog stays open for the whole test. Steps that set no dialog condition, such as the
    // level cases, must pass in spite of it.
    AddDialog("otherui", "Game_Dialog", R"("dialogParam": "shop")");
    Manager().PushDialog("otherui", "Game_Dialog");
    QM3UserData& m3 = player_->m3UserData();
    // Builds a step whose trigger surely matches and lets the caller add one precondition, so a
    // false result can only come from that precondition.
    auto answers = [this](const std::function<void(QIntroBase&)>& set) {
        QIntroBase& step = MakeStep();
        step.triggerType = "ToHome";
        step.triggerParam = "";
        set(step);
        return step.CanExecute(Trigger::ToHome(), false);
    };
    EXPECT_TRUE(answers([](QIntroBase& s) { s.topDialogName = "Game_Dialog"; }));
    // Dialog names compare exactly, unlike trigger types and parameters.
    EXPECT_FALSE(answers([](QIntroBase& s) { s.topDialogName = "game_dialog"; }));
    EXPECT_TRUE(answers([](QIntroBase& s) { s.topDialogName = "Game_Dialog", s.topDialogParam = "shop"; }));
    EXPECT_FALSE(answers([](QIntroBase& s) { s.topDialogName = "Game_Dialog", s.topDialogParam = "bank"; }));
    EXPECT_TRUE(
        answers([](QIntroBase& s) { s.topDialogParam = "bank"; }));  // no name: the parameter is ignored
    EXPECT_TRUE(answers([](QIntroBase& s) { s.existDialog = "Game_Dialog"; }));
    EXPECT_FALSE(answers([](QIntroBase& s) { s.existDialog = "Other_Dialog"; }));

    player_->SetLevel(12);
    EXPECT_TRUE(answers([](QIntroBase& s) { s.level = 12; }));
    EXPECT_FALSE(answers([](QIntroBase& s) { s.level = 11; }));
    // A level of 0 asks for nothing: the player is at level 12 and the step still answers.
    EXPECT_TRUE(answers([](QIntroBase& s) { s.level = 0; }));

    EXPECT_FALSE(answers([](QIntroBase& s) { s.boosterOwned = "in_arrow"; }));
    // A single temporary booster is enough to count as owned.
    m3.AddTempBooster("in_arrow", 1);
    EXPECT_TRUE(answers([](QIntroBase& s) { s.boosterOwned = "in_arrow"; }));

    // The condition holds while that chest is unclaimed. Claiming 19 leaves a step for chest 20
    // open, and claiming 20 closes it.
    player_->levelChestData().ClaimChest(19);
    EXPECT_TRUE(answers([](QIntroBase& s) { s.chestLevel = 20; }));
    player_->levelChestData().ClaimChest(20);
    EXPECT_FALSE(answers([](QIntroBase& s) { s.chestLevel = 20; }));

    // With ignorePrecondition only the trigger counts.
    QIntroBase& step = MakeStep();
    step.triggerType = "ToHome";
    step.triggerParam = "";
    step.level = 3;
    EXPECT_FALSE(step.CanExecute(Trigger::ToHome(), false));
    EXPECT_TRUE(step.CanExecute(Trigger::ToHome(), true));
}

// CanFinish is more than a query: a call that returns true starts the half second again, which is
// why two calls in a row give different answers.
TEST_F(IntroSteps, TapsCloserThanHalfASecondOfGameTimeAreIgnored) {
    QIntroBase& step = MakeStep();
    RunFrames(40);  // past the first half second
    EXPECT_FALSE(step.CanFinish()) << "not shown yet";
    step.Prepare();
    step.Execute();
    RunFrames(18);  // 0.3 s
    EXPECT_FALSE(step.CanFinish());
    // 18 + 13 = 31 frames at 60 a second make about 0.517 s. Had the refused call restarted the
    // wait, only 13 frames, about 0.217 s, would have passed and the step could not finish yet.
    RunFrames(13);  // just past 0.5 s after the first tap: the ignored one did not count
    EXPECT_TRUE(step.CanFinish());
    EXPECT_FALSE(step.CanFinish());
}

// A cell set on the step itself wins even if one of its parts is negative; (-1, -1) means none is
// set. Otherwise the area and the gesture decide. In a row of three from x = 2, MoveLeft starts at
// the right end, 2 + 3 - 1 = 4. In a column of three from y = 5, MoveUp starts at the bottom, 5,
// and Tap points at the top, 5 + 3 - 1 = 7. An area of zero width counts as no area.
TEST_F(IntroSteps, TheHandPointsWhereItsGestureBegins) {
    struct Case {
        glm::vec2 own;
        std::optional<std::vector<IntroArea>> areas;
        HandAnim anim;
        QCoordinate cell;
    };
    const std::vector<Case> cases{
        {{3, -1}, std::vector<IntroArea>{{0, 0, 2, 2}}, HandAnim::Tap, {3, -1}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 3, 1}}, HandAnim::MoveLeft, {4, 5}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 3, 1}}, HandAnim::MoveUp, {2, 5}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 3, 1}}, HandAnim::Tap, {2, 5}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 1, 3}}, HandAnim::MoveUp, {2, 5}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 1, 3}}, HandAnim::Tap, {2, 7}},
        {{-1, -1}, std::vector<IntroArea>{{2, 5, 0, 3}}, HandAnim::Tap, {-1, -1}},
        {{-1, -1}, std::nullopt, HandAnim::Tap, {-1, -1}},
    };
    for (const Case& c : cases) {
        QIntroBase& step = MakeStep();
        step.handCellCoordinate = c.own;
        step.clickableCoords = c.areas;
        step.handAnim = c.anim;
        const QCoordinate cell = step.GetCellCoordinate();
        EXPECT_EQ(cell, c.cell) << "got (" << cell.x << ", " << cell.y << ") for " << base::EnumName(c.anim);
    }
}

// Executing a step sends its four permissions as one number: 0 with all of them off, 9 when drag
// and slide keep their defaults. The value is sent even when nothing is allowed, so a step can
// shut off what the one before it permitted.
TEST_F(IntroSteps, ShowingAStepSendsTheBoardActionsItAllows) {
    QIntroBase& none = MakeStep();
    none.allowDrag = none.allowTap = none.allowDoubleTap = none.allowSlide = false;
    none.Prepare();
    none.Execute();
    QIntroBase& dragAndSlide = MakeStep();
    dragAndSlide.allowTap = dragAndSlide.allowDoubleTap = false;
    dragAndSlide.Prepare();
    dragAndSlide.Execute();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"EraseSetActionAllowed 0", "EraseSetActionAllowed 9"}));
    EXPECT_TRUE(dragAndSlide.IsExecuted());
}

TEST_F(IntroSteps, TheRecordKeepsEachTutorialOnceByNameAndTellsOnce) {
    QIntroData& record = player_->introData();
    record.FinishIntro(IntroName::Intro_Level_3);
    // Finishing the same tutorial again must neither add a second entry nor send a second event;
    // both are checked below.
    record.FinishIntro(IntroName::Intro_Level_3);
    EXPECT_EQ(record.FinishedIntroList(), std::vector<std::string>{"Intro_Level_3"});
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"EndIntro Intro_Level_3"});

    // The exact text is compared because saved data is read back by this key, and tutorials are
    // stored by name, not by number.
    const base::Json saved = record.ToJson();
    EXPECT_EQ(saved.dump(), R"({"_finishedIntroList":["Intro_Level_3"]})");
    QIntroData copy(nullptr);
    copy.FromJson(saved);
    EXPECT_TRUE(copy.IsIntroFinished(IntroName::Intro_Level_3));
    copy.FromJson(base::Json());  // null changes nothing
    EXPECT_TRUE(copy.IsIntroFinished(IntroName::Intro_Level_3));

    QIntroData fresh(nullptr);
    // The debug shortcut fills the whole list without sending EndIntro. TakeEvents has already
    // emptied the log above, so an event found now could only come from the loading or from this
    // call.
    fresh.DebugFinishAllIntro();
    EXPECT_EQ(fresh.FinishedIntroList().size(), 38u);
    EXPECT_EQ(fresh.FinishedIntroList().back(), "Intro_Level_Chest");
    EXPECT_TRUE(TakeEvents().empty());
    fresh.DebugClearData();
    EXPECT_TRUE(fresh.FinishedIntroList().empty());
}

}  // namespace
}  // namespace introtest
