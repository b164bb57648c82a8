/*
 * Builds a play and a HUD in code, changes the play's numbers, and checks what the labels,
 * counters, check marks and flying goal icons show. The fixture's shared state is the runtime:
 * tests write its moves, time or goal, then either emit the move event or call the HUD's own
 * reduce, show and sync methods. A play must exist before targets are set or a HUD is bound, and
 * targets must be set before the binding, since the counters are made there. Time passes only
 * through frames of 0.02 s (0.05 s in one place), so animated results are read after running
 * frames, while immediate ones are read with no frame between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/levelflow/hud/QEraseTargetDisplayDialog.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/view/ViewFixture.h"
#include "game/playerdata/QUserData.h"

namespace {

using QMatch3::QEraseGameDialog;
using QMatch3::QEraseMapController;
using QMatch3::QEraseTargetDisplayDialog;
using QMatch3::QM3Target;
using QMatch3::QM3TargetForGameDialog;

// A null parent makes a top-level object. The rect transform is added here because MakeHud and the
// widget builder fetch it again by type to fill their layout fields.
engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent) {
    auto& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::RectTransform>();
    return object;
}

// A clip player with empty clips of these names, so that a test can see which one played.
void AddClips(engine::GameObject& object, const std::vector<std::string>& names) {
    // Reuses a player that is already there, so calling this on a counter that has one adds clips
    // to it instead of adding a second component, and a later GetComponent finds the player
    // holding the clips.
    auto* existing = object.GetComponent<engine::ClipAnimation>();
    auto& player = existing ? *existing : object.AddComponent<engine::ClipAnimation>();
    for (const std::string& name : names) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        // The length lets a clip still be playing when a test asks for it straight after the
        // triggering call.
        clip->SetLength(0.3f);
        player.AddClip(clip, name);
    }
}

// A target widget as the templates build it: root, icon, number and check mark.
template <typename Widget>
Widget& MakeTargetWidget(engine::GameObject& parent) {
    // The hierarchy matters: the icon, number and check mark hang under the root, while the widget
    // and its clip player share the outer object, which is the one tests ask whether a counter is
    // shown.
    auto& object = UiObject("target", &parent);
    AddClips(object, {"Target_check", "Target_collect"});
    auto& root = UiObject("root", &object);
    auto& icon = UiObject("icon", &root);
    auto& num = UiObject("num", &root);
    auto& check = UiObject("check", &root);
    auto& widget = object.AddComponent<Widget>();
    widget.root = root.template GetComponent<engine::RectTransform>();
    widget.icon = &icon.AddComponent<engine::UiImage>();
    widget.num = &num.AddComponent<engine::UiText>();
    widget.check = &check;
    return widget;
}

// Takes the base type, so both the goals dialog's widgets and the HUD's counters can be passed. A
// null widget gives a null label, which the callers then dereference, so they check first that the
// list has the entry.
engine::UiText* NumOf(const QM3Target* widget) { return widget ? widget->num.Get() : nullptr; }

// A play of a rule level whose goal and limits each test sets, bound to a HUD built in code.
class Match3BoardHud : public ::testing::Test {
protected:
    void SetUp() override { LoadRuleLevel("plain"); }

    // May be called again inside a test to replace the level that SetUp loaded, but only before
    // MakePlay, which builds the play from these fields. The assertion inside leaves only this
    // function, not the test that called it.
    void LoadRuleLevel(const std::string& name) {
        headlesstest::LoadBuiltContent();
        auto level = headlesstest::LoadLevel(headlesstest::RuleLevel(name));
        ASSERT_FALSE(level.pages.empty());
        // The last page serves as the main map, while the whole list goes to the runtime
        // separately. For a one-page level both hold the same page.
        main = std::make_shared<const QEraseMapData>(level.pages.back());
        pages = level.pages;
    }

    // Without a HUD argument the controller is built unbound, and the test passes the controller
    // to the HUD's Init itself. With one, the controller does the binding, which the page-change
    // test relies on.
    void MakePlay(bool unlimitedMoves = false, QEraseGameDialog* hud = nullptr) {
        auto extra = std::make_shared<QEraseMapExtraData>(main, 1, true);
        if (unlimitedMoves) extra->SetIsUnlimitedMove(true);
        runtime =
            std::make_shared<QEraseRuntimeData>(12, pages, std::nullopt, extra, QGameMode::NORMAL, false);
        controller = std::make_unique<QEraseMapController>(runtime, hud, false);
    }

    // Builds only the parts these tests read. The counter template is a child of the target grid,
    // so it counts among the grid's children even while hidden.
    QEraseGameDialog& MakeHud() {
        auto& object = UiObject("Game_Dialog", nullptr);
        auto& root = UiObject("root", &object);
        auto& content = UiObject("content", &root);
        auto& moves = UiObject("moves", &content);
        auto& unlimited = UiObject("unlimited", &content);
        auto& grid = UiObject("grid", &content);
        auto& bottom = UiObject("bottomBlack", &object);
        auto& hud = object.AddComponent<QEraseGameDialog>();
        hud.limitLabelMove = &moves.AddComponent<engine::UiText>();
        hud.unlimitedMove = &unlimited;
        hud.content = &content;
        hud.targetGrid = grid.GetComponent<engine::RectTransform>();
        hud.targetTemplate = &MakeTargetWidget<QM3TargetForGameDialog>(grid);
        hud.gameDialogRoot = root.GetComponent<engine::RectTransform>();
        hud.bottomBlack = bottom.GetComponent<engine::RectTransform>();
        return hud;
    }

    // Replaces the goal of the running play, so it needs MakePlay first. Counters that were
    // already built would not follow this change by themselves.
    void SetTargets(std::vector<QLevelTargetData> targets) { runtime->goal.targets() = std::move(targets); }

    // Frames of 0.02 s until `seconds` have passed, recording what the moves label shows.
    std::vector<std::string> Run(float seconds, const QEraseGameDialog& hud) {
        std::vector<std::string> shown;
        // The small tolerance absorbs the rounding of repeated float additions, which could
        // otherwise add a frame: 0.06 s gives exactly three frames, at 0, 0.02 and 0.04.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            world->RunFrame(0.02);
            // Recorded after the frame, so entry i is the label at (i + 1) * 0.02 s and the first
            // entry is already one frame into any count.
            shown.push_back(hud.limitLabelMove->GetText());
        }
        return shown;
    }

    // Declared first so that it is destroyed last: the controller goes first, then the runtime,
    // and the world that holds the scene objects outlives both.
    viewtest::ScopedWorld world;
    std::shared_ptr<const QEraseMapData> main;
    std::vector<QEraseMapData> pages;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseMapController> controller;
};

// Covers both ways the label changes: a difference of one is written at once in either direction,
// and a larger rise is counted up over several frames.
TEST_F(Match3BoardHud, MovesStepAtOnceAndCountUpOverTheCountingTime) {
    MakePlay();
    QEraseGameDialog& hud = MakeHud();
    runtime->moveLeft = 20;
    hud.Init(controller.get());
    EXPECT_EQ(hud.limitLabelMove->GetText(), "20");

    // One move less shows at once.
    runtime->moveLeft = 19;
    runtime->MoveChangeEvent.Emit();
    EXPECT_EQ(hud.limitLabelMove->GetText(), "19");
    runtime->moveLeft = 20;
    runtime->MoveChangeEvent.Emit();
    ASSERT_EQ(hud.limitLabelMove->GetText(), "20");

    // Five more count up, never down, and reach 25 only when the count ends.
    runtime->moveLeft = 25;
    runtime->MoveChangeEvent.Emit();
    const auto shown = Run(0.5f, hud);
    int last = 20;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int value = std::stoi(shown[i]);
        EXPECT_GE(value, last) << "frame " << i;
        last = value;
        // The time at the end of frame i must be at least 0.03 s short of the full count before 25
        // is forbidden, which leaves a frame and a half for the start and the rounding.
        if ((static_cast<float>(i) + 1.0f) * 0.02f < QEraseGameDialog::kMoveCountSeconds - 0.03f) {
            EXPECT_LT(value, 25) << "frame " << i;
        }
    }
    EXPECT_EQ(shown.back(), "25");
    EXPECT_EQ(hud.currentMove(), 25);

    // A change during a count starts again from the value shown then.
    runtime->moveLeft = 30;
    runtime->MoveChangeEvent.Emit();
    // Stops partway through the count from 25 to 30, so that the next change arrives while a count
    // is running.
    Run(0.24f, hud);
    const int midway = std::stoi(hud.limitLabelMove->GetText());
    EXPECT_GT(midway, 25);
    EXPECT_LT(midway, 30);
    runtime->moveLeft = 40;
    runtime->MoveChangeEvent.Emit();
    const auto again = Run(0.06f, hud);
    // The first frame of the new count may not fall below the value shown before it, which a jump
    // back to an earlier start could cause.
    EXPECT_GE(std::stoi(again.front()), midway);
    EXPECT_LT(std::stoi(again.back()), 40);
    Run(0.4f, hud);
    EXPECT_EQ(hud.limitLabelMove->GetText(), "40");
}

// The question mark is a sentinel: it survives only if neither the binding nor a later move event
// writes to the label. The half second of frames also catches a write by a delayed count.
TEST_F(Match3BoardHud, UnlimitedMovesShowTheMarkerAndNeverTheCount) {
    MakePlay(true);
    QEraseGameDialog& hud = MakeHud();
    hud.limitLabelMove->SetText("?");
    runtime->moveLeft = 20;
    hud.Init(controller.get());
    EXPECT_TRUE(hud.unlimitedMove->ActiveSelf());
    EXPECT_FALSE(hud.limitLabelMove->Owner().ActiveSelf());
    runtime->moveLeft = 3;
    runtime->MoveChangeEvent.Emit();
    Run(0.5f, hud);
    EXPECT_EQ(hud.limitLabelMove->GetText(), "?");
}

TEST_F(Match3BoardHud, ATimedLevelShowsItsSecondsRoundedHalfToEven) {
    MakePlay();
    // The mode is changed on the runtime's own page, after the play is made and before the HUD
    // binds, so the binding already sees a timed level.
    runtime->mapDatas[static_cast<std::size_t>(runtime->currentPage)].mode = QMapMode::TIME;
    QEraseGameDialog& hud = MakeHud();
    runtime->timeLeft = 60.0f;
    hud.Init(controller.get());
    Run(0.5f, hud);  // the label counts up from 0 to the level's time
    EXPECT_EQ(hud.limitLabelMove->GetText(), "60");
    // The halves tell the rounding rules apart: 58.5 gives 58, where rounding half up would give
    // 59, and 59.5 gives 60, where truncation would give 59. From 60 the label goes 60, 59, 58,
    // 58, 57, so no step exceeds one and each shows without a frame.
    for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
             {59.5f, "60"}, {59.4f, "59"}, {58.5f, "58"}, {57.5f, "58"}, {57.4f, "57"}}) {
        runtime->timeLeft = seconds;
        runtime->MoveChangeEvent.Emit();
        EXPECT_EQ(hud.limitLabelMove->GetText(), shown) << seconds << " s left";
    }
    EXPECT_EQ(hud.GetMoveOrTimePosition(), glm::vec3(0.0f));
}

// Follows the difference between the display's own count and the goal. Reducing a display leaves
// the goal untouched, so the two drift apart until a sync copies the goal's remainder back.
TEST_F(Match3BoardHud, CountersCountDownToTheCheckMarkAndResyncToTheGoal) {
    MakePlay();
    QEraseGameDialog& hud = MakeHud();
    // The second number is what has been collected so far. A counter starts at what remains, here
    // 1 - 0 and 3 - 0.
    SetTargets({{QLvTarget::NORMAL_A, 0, 1, 1}, {QLvTarget::FOAM, 0, 3, 3}});
    hud.Init(controller.get());
    ASSERT_EQ(hud.targetItemList().size(), 2u);
    QM3TargetForGameDialog* pieces = hud.targetItemList()[0].Get();
    QM3TargetForGameDialog* foam = hud.targetItemList()[1].Get();
    // Clips made in code are not copied with the template: the counters get their own.
    for (QM3TargetForGameDialog* counter : {pieces, foam})
        AddClips(counter->Owner(), {"Target_check", "Target_collect"});
    EXPECT_EQ(NumOf(pieces)->GetText(), "1");
    EXPECT_EQ(NumOf(foam)->GetText(), "3");
    EXPECT_FALSE(hud.targetTemplate->Owner().ActiveSelf());
    // The counters wait for the goals dialog's icons.
    world->RunFrame(0.05);
    EXPECT_FALSE(pieces->Owner().ActiveSelf());
    hud.ShowTarget(QLvTarget::NORMAL_A);
    EXPECT_TRUE(pieces->Owner().ActiveSelf());
    EXPECT_FALSE(foam->Owner().ActiveSelf());

    // The last one needed shows "0" and the check clip; a further one shows nothing new.
    hud.ReduceTargetDisplay(QLvTarget::NORMAL_A);
    EXPECT_EQ(NumOf(pieces)->GetText(), "0");
    auto* clips = pieces->Owner().GetComponent<engine::ClipAnimation>();
    EXPECT_TRUE(clips->IsPlaying("Target_check"));
    // The display counts as finished although the goal's current number is still 0, because this
    // question is answered from the displayed count.
    EXPECT_TRUE(hud.IsTargetDisplayFinished(QLvTarget::NORMAL_A));
    // Stopping the clip makes the next check meaningful: if the extra reduction started it again,
    // the player would report that it is playing.
    clips->Stop();
    hud.ReduceTargetDisplay(QLvTarget::NORMAL_A);
    EXPECT_EQ(NumOf(pieces)->GetText(), "0");
    EXPECT_FALSE(clips->IsPlaying());
    // The count itself goes on below zero, from 1 to 0 to -1, while the label stays at "0".
    EXPECT_EQ(pieces->displayNum(), -1);

    // A target that is not a piece colour pulses its counter as it counts.
    hud.ReduceTargetDisplay(QLvTarget::FOAM);
    EXPECT_EQ(NumOf(foam)->GetText(), "2");
    EXPECT_FALSE(hud.IsTargetDisplayFinished(QLvTarget::FOAM));

    // Events for kinds the level lacks are ignored; COIN is never finished.
    hud.ReduceTargetDisplay(QLvTarget::JAM);
    hud.IncreaseTargetDisplay(QLvTarget::JAM);
    // Neither JAM nor COIN has a counter here, yet they answer differently: a missing kind counts
    // as finished, and COIN is the exception.
    EXPECT_TRUE(hud.IsTargetDisplayFinished(QLvTarget::JAM));
    EXPECT_FALSE(hud.IsTargetDisplayFinished(QLvTarget::COIN));

    // A re-sync brings the counters back to the goal's numbers.
    runtime->goal.targets()[1].current = 1;
    // The goal for NORMAL_A still has 0 of 1 collected, so the sync lifts its display from -1 back
    // to 1. FOAM now has 1 of 3 and shows 2.
    hud.SyncTargetDisplay(QLvTarget::NORMAL_A);
    hud.SyncTargetDisplay(QLvTarget::FOAM);
    EXPECT_EQ(pieces->displayNum(), 1);
    EXPECT_EQ(NumOf(pieces)->GetText(), "1");
    EXPECT_EQ(foam->displayNum(), 2);
    // With nothing left, a sync empties the label and plays the check clip, unlike the last
    // reduction, which left "0" in it.
    runtime->goal.targets()[0].current = 1;
    clips->Stop();
    hud.SyncTargetDisplay(QLvTarget::NORMAL_A);
    EXPECT_EQ(NumOf(pieces)->GetText(), "");
    EXPECT_TRUE(clips->IsPlaying("Target_check"));
}

TEST_F(Match3BoardHud, TheBannerInsetFallsBackOnTheStoredHeightThenOnNinety) {
    MakePlay();
    auto player = std::make_shared<QUserData>();
    player->SetLevel(12);
    QGameRuntime::Instance()->SetUserData(player);
    QEraseGameDialog& hud = MakeHud();
    base::Preferences& preferences = base::Preferences::Shared();
    // The preferences are shared by the whole process, so the old value is kept and written back
    // at the end. The checks in between are EXPECTs, which do not leave the test early and skip
    // that.
    const float before = preferences.GetFloat(QEraseGameDialog::kBannerKey, 0.0f);
    for (const auto& [stored, inset] :
         std::vector<std::pair<float, float>>{{120.0f, 120.0f}, {0.0f, 90.0f}}) {
        preferences.SetFloat(QEraseGameDialog::kBannerKey, stored);
        hud.InitBannerBg(true);
        EXPECT_FLOAT_EQ(hud.bottomBlack->SizeDelta().y, inset) << "stored " << stored;
        // The dialog gives up exactly the height that the strip takes: an inset of 90 leaves the
        // canvas height minus 90.
        EXPECT_FLOAT_EQ(hud.gameDialogRoot->SizeDelta().y, engine::RectTransform::kCanvasSize.y - inset);
    }
    // Without a banner there is no inset at all.
    preferences.SetFloat(QEraseGameDialog::kBannerKey, 120.0f);
    hud.InitBannerBg(false);
    EXPECT_FLOAT_EQ(hud.bottomBlack->SizeDelta().y, 0.0f);
    preferences.SetFloat(QEraseGameDialog::kBannerKey, before);
}

// One widget goes through all the cases, so each Init must also undo the one before: the check
// mark of 5 out of 5 has to be gone again for "4/5". The coin row shows only its current number
// and gets no check mark, even at 7 of 5.
TEST_F(Match3BoardHud, ATargetWidgetShowsItsCountOrItsCheckMark) {
    engine::GameObject& parent = UiObject("parent", nullptr);
    QM3Target& widget = MakeTargetWidget<QM3Target>(parent);
    auto row = QTableManager::Instance().GetM3GoalByID(QLvTarget::NORMAL_E);
    auto coin = QTableManager::Instance().GetM3GoalByID(QLvTarget::COIN);
    ASSERT_TRUE(row && coin);
    struct Case {
        std::shared_ptr<const QTableM3Goal::Entry> row;
        int current, total;
        bool checked;
        std::string text;
    };
    for (const Case& c :
         std::vector<Case>{{row, 5, 5, true, ""}, {row, 4, 5, false, "4/5"}, {coin, 7, 5, false, "7"}}) {
        widget.Init(*c.row, c.current, c.total);
        EXPECT_EQ(widget.check->ActiveSelf(), c.checked) << c.text;
        EXPECT_EQ(widget.num->Owner().ActiveSelf(), !c.checked) << c.text;
        if (!c.checked) {
            EXPECT_EQ(widget.num->GetText(), c.text);
        }
        EXPECT_EQ(widget.lvTarget(), c.row->Id());
    }
    // Without a total the widget shows the bare number. The icon's scale comes from the table row.
    widget.Init(*coin, 3);
    EXPECT_EQ(widget.num->GetText(), "3");
    EXPECT_FLOAT_EQ(widget.icon->GetTransform().LocalScale().x, coin->Scale());
}

// Timeline from the opening: the callback at about 2.0 s, the icons landing at about 2.2 s, and
// each HUD counter appearing only with its icon.
TEST_F(Match3BoardHud, TheGoalsFlyIntoTheCountersAfterTheCallback) {
    MakePlay();
    QEraseGameDialog& hud = MakeHud();
    SetTargets(
        {{QLvTarget::NORMAL_A, 0, 10, 10}, {QLvTarget::NORMAL_B, 2, 8, 8}, {QLvTarget::FOAM, 0, 5, 5}});
    hud.Init(controller.get());

    auto& object = UiObject("Main_Level_Goals", nullptr);
    auto& grid = UiObject("grid", &object);
    auto& flights = UiObject("flights", &object);
    auto& goals = object.AddComponent<QEraseTargetDisplayDialog>();
    goals.targetTemplate = &MakeTargetWidget<QM3Target>(grid);
    goals.targetGrid = grid.GetComponent<engine::RectTransform>();
    goals.animationRoot = &flights;
    float calledAt = -1.0f;
    float elapsed = 0.0f;
    // The HUD must already be bound, since the icons fly to its counters. The callback reads
    // elapsed by reference before the loop adds the current frame, so the time it notes is one
    // frame behind.
    goals.Init(runtime, &hud, [&] { calledAt = elapsed; });
    ASSERT_EQ(goals.targetDic().size(), 3u);
    EXPECT_EQ(NumOf(goals.targetDic()[1].second.Get())->GetText(), "8");  // the total, not what is left

    // A negative time means not seen yet, so only the first frame in which a counter is active is
    // kept. A counter that never appears stays at -1 and fails the checks below.
    std::vector<float> shownAt(3, -1.0f);
    while (elapsed < 2.5f) {
        world->RunFrame(0.02);
        elapsed += 0.02f;
        // The counters hide just after the binding and wait for their icons.
        if (elapsed < 0.1f) continue;
        for (std::size_t i = 0; i < 3; ++i)
            if (shownAt[i] < 0.0f && hud.targetItemList()[i]->Owner().ActiveSelf()) shownAt[i] = elapsed;
    }
    EXPECT_NEAR(calledAt, 2.0f, 0.03f);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shownAt[i], 2.2f, 0.05f) << "counter " << i;  // a frame to start, a frame to land
        EXPECT_GT(shownAt[i], calledAt + 0.15f) << "counter " << i;
    }
    // The HUD's counter shows what is left.
    EXPECT_EQ(NumOf(hud.targetItemList()[1].Get())->GetText(), "6");
}

TEST_F(Match3BoardHud, AGoalIconEasesOutOnItsWayToTheCounter) {
    MakePlay();
    QEraseGameDialog& hud = MakeHud();
    SetTargets({{QLvTarget::NORMAL_A, 0, 10, 10}});
    hud.Init(controller.get());

    auto& object = UiObject("Main_Level_Goals", nullptr);
    // Moving the dialog far down gives the flight a long vertical path, so that the fraction
    // covered can be measured clearly. The 400-unit assertion below guards that.
    object.GetTransform().SetPosition(glm::vec3(0.0f, -800.0f, 0.0f));
    auto& grid = UiObject("grid", &object);
    auto& flights = UiObject("flights", &object);
    auto& goals = object.AddComponent<QEraseTargetDisplayDialog>();
    goals.targetTemplate = &MakeTargetWidget<QM3Target>(grid);
    goals.targetGrid = grid.GetComponent<engine::RectTransform>();
    goals.animationRoot = &flights;
    goals.Init(runtime, &hud, nullptr);
    ASSERT_EQ(goals.targetDic().size(), 1u);
    // The widget's own icon is the object that flies, so one pointer taken now follows it through
    // the whole flight.
    engine::UiImage* icon = goals.targetDic()[0].second->icon.Get();
    ASSERT_NE(icon, nullptr);

    // The icon leaves 1.2 s after the opening and lands after a flight of one second. Along y the
    // curve covers u * u of the way, u being the eased progress: out-quad puts it at 0.5625 of the
    // way at half the flight, where an even pace would be at 0.25.
    float elapsed = 0.0f;
    // Ends after 60 frames, at about 1.2 s, so the position read next is still the icon's starting
    // point.
    while (elapsed < 1.19f) {
        world->RunFrame(0.02);
        elapsed += 0.02f;
    }
    const float fromY = icon->GetTransform().Position().y;
    const float toY = hud.GetTargetPosition(QLvTarget::NORMAL_A).y;
    ASSERT_GT(toY - fromY, 400.0f);
    while (elapsed < 1.2f + 0.5f) {
        world->RunFrame(0.02);
        elapsed += 0.02f;
    }
    const float covered = (icon->GetTransform().Position().y - fromY) / (toY - fromY);
    // At half the flight the eased progress is 1 - 0.5 * 0.5 = 0.75, and 0.75 squared is 0.5625.
    // Being one frame early or late shifts this by about 0.03, so the tolerance allows roughly two
    // frames and still excludes the 0.25 of an even pace.
    EXPECT_NEAR(covered, 0.5625f, 0.08f);
}

TEST_F(Match3BoardHud, GoalsWithoutAWidgetTemplateFlyNothingAndStillGoOn) {
    MakePlay();
    QEraseGameDialog& hud = MakeHud();
    SetTargets({{QLvTarget::NORMAL_A, 0, 10, 10}});
    hud.Init(controller.get());
    auto& object = UiObject("Main_Level_Goals", nullptr);
    // The template, grid and animation root all stay unset. The callback must still come, because
    // the caller waits for it to go on.
    auto& goals = object.AddComponent<QEraseTargetDisplayDialog>();
    bool called = false;
    goals.Init(runtime, &hud, [&] { called = true; });
    EXPECT_TRUE(goals.targetDic().empty());
    // At most 110 frames, or 2.2 s, which is a little more than the 2.0 s at which the callback
    // comes with a full dialog.
    for (int i = 0; i < 110 && !called; ++i) world->RunFrame(0.02);
    EXPECT_TRUE(called);
}

// Nothing else shows the HUD again after a page change hides it: the next page's start does.
TEST_F(Match3BoardHud, TheHudComesBackWhenTheNextPageStarts) {
    LoadRuleLevel("two_pages");
    ASSERT_EQ(pages.size(), 2u);
    // The HUD is made before the play here because the controller takes it in its constructor.
    QEraseGameDialog& hud = MakeHud();
    MakePlay(false, &hud);
    // Logging is silenced only around the controller's Init and switched back on straight after.
    base::Log::SetEnabled(false);
    controller->Init();
    base::Log::SetEnabled(true);
    EXPECT_EQ(hud.controller(), controller.get());
    controller->StartPlay();
    world->RunFrame(0.02);
    ASSERT_EQ(hud.targetItemList().size(), 1u);
    // Taken before the page ends, because the list is refilled for the next page and would no
    // longer lead to this counter.
    engine::GameObject* firstPageCounter = &hud.targetItemList()[0]->Owner();
    controller->EraseEnd(true);
    EXPECT_EQ(runtime->currentPage, 1);
    EXPECT_TRUE(hud.content->ActiveSelf());
    // The counters are the second page's: its eight pieces of another colour, and nothing left of
    // the first page's counter.
    ASSERT_EQ(hud.targetItemList().size(), 1u);
    EXPECT_EQ(NumOf(hud.targetItemList()[0].Get())->GetText(), "8");
    // Must be checked before the next frame runs: until then the old counter is hidden but still
    // exists, and after that frame the grid holds only the template and the new counter.
    EXPECT_FALSE(firstPageCounter->ActiveSelf());
    world->RunFrame(0.02);
    EXPECT_EQ(hud.targetGrid->Owner().Children().size(), 2u) << "the template and one counter";
}

}  // namespace
