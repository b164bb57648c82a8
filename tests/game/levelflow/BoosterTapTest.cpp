// Taps on an in-level booster button during a play: a locked booster only says where it unlocks,
// a held one arms and pauses the play without refusing the board's taps, a second tap puts it
// down and resumes, and the button holds taps while its unlock plays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/hud/QBoosterBtn.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/view/ViewFixture.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"

namespace {

using QMatch3::QBoosterBtn;
using QMatch3::QEraseGameDialog;
using QMatch3::QEraseMapController;

// A null parent makes a root object, as for the dialog; the buttons and their parts pass their
// owner.
engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent) {
    auto& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::RectTransform>();
    return object;
}

// Runs a real controller with a hand-built HUD, so that a tap goes through the button to both of
// them. SetUp ends once the board accepts boosters, and each test then makes the one button it
// needs.
class LevelFlowBoosterTap : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
        ASSERT_FALSE(level.pages.empty());
        auto main = std::make_shared<const QEraseMapData>(level.pages.back());
        player = std::make_shared<QUserData>();
        player->SetLevel(30);
        // The player is installed before the HUD, the controller and the buttons are built, so
        // that whatever they read from the runtime is this test's player.
        QGameRuntime::Instance()->SetUserData(player);
        auto& hudObject = UiObject("Game_Dialog", nullptr);
        UiObject("content", &hudObject);
        hud = &hudObject.AddComponent<QEraseGameDialog>();
        auto extra = std::make_shared<QEraseMapExtraData>(main, 1, true);
        runtime = std::make_shared<QEraseRuntimeData>(30, level.pages, std::nullopt, extra, QGameMode::NORMAL,
                                                      false);
        // The controller gets the same HUD that the buttons are later initialised with; this
        // shared HUD is how a tap on a button reaches the play.
        controller = std::make_unique<QEraseMapController>(runtime, hud, false);
        base::Log::SetEnabled(false);
        controller->Init();
        base::Log::SetEnabled(true);
        controller->StartPlay();
        // The board needs some frames after StartPlay before it takes boosters. The wait is capped
        // at 500 frames, 10 s at 0.02 s each.
        for (int i = 0; i < 500 && !controller->CanUserBooster(); ++i) Frame();
        ASSERT_TRUE(controller->CanUserBooster());
        // Listening begins after the start has settled, so tipTexts holds tips from the test's own
        // taps and not from the opening.
        tips_ = QEventManager::Instance()->Listen<GameEvents::PromptShowTip>(
            [this](GameEvents::PromptShowTip* e) { tipTexts.push_back(e->text); });
    }
    void TearDown() override {
        // An assertion that fails in SetUp returns before the listener is made, and TearDown still
        // runs, hence the check.
        if (tips_) QEventManager::Instance()->RemoveListener(tips_);
        QGameRuntime::Instance()->SetUserData(nullptr);
    }

    // One 0.02 s step in the order world, fixed update, update. Nothing else advances the
    // controller, so a test that waits must call this.
    void Frame() {
        world->RunFrame(0.02);
        controller->FixedUpdate();
        controller->Update(0.02f);
    }

    // A button of the booster bar as the HUD's template builds it.
    QBoosterBtn& MakeButton(const std::string& id) {
        auto& object = UiObject("booster", &hud->Owner());
        auto& button = object.AddComponent<QBoosterBtn>();
        // The parts are assigned before Init, which would otherwise work on a button without its
        // count text or its choose and buy marks.
        button.button = &object.AddComponent<engine::Button>();
        button.num = &UiObject("num", &object).AddComponent<engine::UiText>();
        button.choose = &UiObject("choose", &object);
        button.buy = &UiObject("buy", &object);
        button.Init(hud, QTableManager::Instance().GetM3BoosterByID(id), false);
        return button;
    }

    // Members are destroyed in reverse order, so the world comes first here to outlive the
    // controller. The HUD is a plain pointer to a component that belongs to an object in that
    // world.
    viewtest::ScopedWorld world;
    std::shared_ptr<QUserData> player;
    QEraseGameDialog* hud = nullptr;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseMapController> controller;
    std::vector<std::string> tipTexts;
    QEventManager::ListenerPtr tips_;
};

TEST_F(LevelFlowBoosterTap, ALockedBoosterOnlyTellsWhereItUnlocks) {
    // Nothing unlocks this booster for the player, so the tap must end in one tip, with the button
    // unarmed and the play's state untouched.
    QBoosterBtn& shuffle = MakeButton("in_shuffle");
    const auto before = controller->state();
    shuffle.OnClick();
    EXPECT_EQ(tipTexts.size(), 1u);
    EXPECT_FALSE(shuffle.isArmed());
    EXPECT_EQ(controller->state(), before);
}

TEST_F(LevelFlowBoosterTap, AHeldBoosterArmsOnATapAndComesDownOnTheNext) {
    player->m3UserData().UnlockBooster("in_cannon");
    player->m3UserData().AddBoosterCount("in_cannon", 2);
    // Marks the unlock as already seen. With 0 here the button would start with its unlock
    // animation and hold the first tap, as the last test shows.
    base::Preferences::Shared().SetInt(QBoosterBtn::SeenKey("in_cannon"), 1);
    QBoosterBtn& cannon = MakeButton("in_cannon");
    const auto before = controller->state();
    // If the play were paused already, the PAUSED check after the tap would prove nothing.
    ASSERT_NE(before, QEraseMapController::State::PAUSED);
    cannon.OnClick();
    EXPECT_TRUE(cannon.isArmed());
    EXPECT_TRUE(controller->boosterButtonPressed());
    EXPECT_EQ(hud->boosterId(), "in_cannon");
    EXPECT_EQ(controller->state(), QEraseMapController::State::PAUSED);
    EXPECT_TRUE(cannon.choose->ActiveSelf());

    cannon.OnClick();
    EXPECT_FALSE(cannon.isArmed());
    EXPECT_FALSE(controller->boosterButtonPressed());
    EXPECT_EQ(hud->boosterId(), "");
    // The second tap has to bring back the state from before the first one, not merely some state
    // other than PAUSED.
    EXPECT_EQ(controller->state(), before);
    EXPECT_FALSE(cannon.choose->ActiveSelf());
    EXPECT_TRUE(tipTexts.empty());
}

TEST_F(LevelFlowBoosterTap, TheUnlockHoldsTapsUntilItHasPlayed) {
    player->m3UserData().UnlockBooster("in_arrow");
    player->m3UserData().AddBoosterCount("in_arrow", 1);
    // Written out as 0 because the preferences are shared, and a value left there would decide
    // whether the unlock plays.
    base::Preferences::Shared().SetInt(QBoosterBtn::SeenKey("in_arrow"), 0);
    QBoosterBtn& arrow = MakeButton("in_arrow");
    ASSERT_TRUE(arrow.isAnimationPlaying());
    // This tap is dropped, not kept for later: the button is still unarmed when the animation is
    // over.
    arrow.OnClick();
    EXPECT_FALSE(arrow.isArmed());
    for (int i = 0; i < 100; ++i) Frame();  // 2 s
    ASSERT_FALSE(arrow.isAnimationPlaying());
    // The board may be busy when the animation ends, so the second tap waits until boosters are
    // accepted; otherwise a refusal by the board would look like one by the button.
    for (int i = 0; i < 500 && !controller->CanUserBooster(); ++i) Frame();
    arrow.OnClick();
    EXPECT_TRUE(arrow.isArmed());
}

}  // namespace
