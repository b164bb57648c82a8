/*
 * Plays short sessions against the dialog stack with templates from the packed bundles. The
 * fixture wraps the asset source so that only the bundle name "fixture" is answered from memory,
 * turns Escape presses into back-key calls and adds the logic that reacts to pushes and pops. One
 * test opens and closes two message boxes, stepping frames by hand and reading the outcome from
 * the shared trace, the mask alpha and the pressed indices. The other loads the prompt layer and
 * starts its tip and its loading fade. The wrapped source has to be set before anything is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/ClipAnimation.h"
#include "engine/gui/UiImage.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QDialogTransitionLogic.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/overlays/QCommonPromptLayer.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

// The packed message box from the build's bundles, two of them over a full-screen home stand-in,
// closed with the back key as a player would.
class DialogStackJourney : public UiFixture {
protected:
    DialogStackJourney() {
        QNewResourceManager::Instance()->Init();
        QDialogAssets::Reset();
        // The wrapper forwards to this copy of the source. Looking the source up again inside the
        // lambda would find the wrapper itself once it is set, and the call would never end.
        const QDialogAssets::Source bundles = QDialogAssets::Get();
        QDialogAssets::Source source = bundles;
        source.loadTemplate = [bundles, this](const std::string& bundle, const std::string& asset) {
            if (bundle == "fixture") return home_;
            return bundles.loadTemplate(bundle, asset);
        };
        QDialogAssets::Set(source);
        // The lambda reaches home_ through this when a load happens, so filling it after Set is
        // fine as long as it comes before the first push of "Home".
        home_ = engine::Template::Parse(R"({"name": "Home", "components": [{"type": "RectTransform"},
            {"type": "TraceDialog", "fields": {"isFullScreen": true, "openSound": "None"}}]})",
                                        "Home");
        engine::GameObject::Create("logic").AddComponent<QDialogTransitionLogic>();
        engine::Input::Reset();
        engine::Input::Attach(World());
        // The home shell's app flow offers every Escape to the stack.
        World().AddSystem(engine::FramePhase::Update, [](engine::World&) {
            if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
                if (QUIManager* manager = QUIManager::Existing()) manager->OnBackKey();
        });
    }
    // Input is reached through static calls and so outlives the fixture. It is cleared at both
    // ends of a test, so no key state is left to the next one.
    ~DialogStackJourney() override { engine::Input::Reset(); }

    std::shared_ptr<const engine::Template> home_;
};

TEST_F(DialogStackJourney, TwoBoxesOpenAndTheBackKeyClosesThemInTurn) {
    Manager().PushDialog("fixture", "Home");
    std::vector<int> pressed;
    auto* first = QCommonMessageDialog::Show(
        true, [&](int index) { pressed.push_back(index); }, true);
    ASSERT_NE(first, nullptr) << "the packed message box is missing from the build's bundles";
    // The next check only means something for a box with an open clip, because a dialog without
    // one finishes inside the push.
    EXPECT_GT(first->openAnimName.size(), 0u);
    EXPECT_EQ(CountInTrace("DialogPushFinish Common_Message_Dialog"), 0);  // after the open clip
    // Ten frames reach 0.2 s, in the middle of the fade, and the twenty after them reach 0.6 s,
    // past its end. An open clip outside that range would break these checks.
    RunFrames(10, 0.02);
    const float fading = Manager().GetMaskLayerImage()->GetColor().a;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, QUIManager::kMaskAlpha);
    RunFrames(20, 0.02);
    EXPECT_NEAR(Manager().GetMaskLayerImage()->GetColor().a, QUIManager::kMaskAlpha, 1e-4f);
    QCommonMessageDialog::Show(
        true, [&](int index) { pressed.push_back(index); }, true);
    EXPECT_NEAR(Manager().GetMaskLayerImage()->GetColor().a, QUIManager::kMaskAlpha,
                1e-4f);  // no fade for the second
    RunFrames(30, 0.02);

    engine::ScriptedInput script;
    // The presses are 0.7 s apart, so the first box has finished closing before the second key
    // arrives. The 80 frames cover 1.6 s, which leaves 0.8 s for the second close.
    script.Key(0.1, engine::KeyCode::Escape).Key(0.8, engine::KeyCode::Escape);
    script.Attach(World());
    RunFrames(80, 0.02);

    std::vector<std::string> stack;
    // The trace also holds focus and sound lines. Searching backwards from position 0 matches a
    // prefix only, so just the push, pop and home-screen events are kept.
    for (const std::string& line : Trace()) {
        if (line.rfind("Dialog", 0) == 0 || line.rfind("MainDialog", 0) == 0) stack.push_back(line);
    }
    // The transition logic listens after the trace, so it hears each push and pop first (newest
    // listener first) and its own event shows just before the one it answers.
    EXPECT_THAT(stack,
                ElementsAre("DialogPush Home", "DialogPushFinish Home", "MainDialogPlayDisappear",
                            "DialogPush Common_Message_Dialog", "DialogPushFinish Common_Message_Dialog",
                            "DialogPush Common_Message_Dialog", "DialogPushFinish Common_Message_Dialog",
                            "DialogPop Common_Message_Dialog", "DialogPopFinish Common_Message_Dialog",
                            "MainDialogPlayAppear", "DialogPop Common_Message_Dialog",
                            "DialogPopFinish Common_Message_Dialog"));
    // Each box reports once, with the close index, so the back key ends in the same callback as a
    // choice made in the box.
    EXPECT_THAT(pressed, ElementsAre(QCommonMessageDialog::CLOSE_INDEX, QCommonMessageDialog::CLOSE_INDEX));
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    EXPECT_NEAR(Manager().GetMaskLayerImage()->GetColor().a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The packed prompt layer: its references resolve, its clips are attached from its bundle, and a
// tip and a loading screen show.
TEST_F(DialogStackJourney, ThePackedPromptLayerShowsTipsAndTheLoadingCurtain) {
    engine::GameObject* overlay = Manager().LoadTemplate("otherui", "Common_Prompt_Layer");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Parent(), Manager().topUITrans.Get());
    auto* layer = overlay->GetComponent<QCommonPromptLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->tipLabel && layer->gemEffect && layer->energyEffect && layer->screenFade &&
                layer->blurBg && layer->backgroundImage);
    EXPECT_TRUE(layer->screenFade->HasClip("loading_appear"));
    EXPECT_TRUE(layer->screenFade->HasClip("loading_disappear"));
    layer->ShowTip("TID_UI_OK");
    EXPECT_TRUE(layer->tip->Owner().ActiveSelf());
    EXPECT_TRUE(layer->tip->Owner().GetComponent<engine::ClipAnimation>()->IsPlaying("ui_tip_appear"));
    layer->LoadingFade(QCommonPromptLayer::LoadingType::ChangeBg, nullptr, nullptr, nullptr);
    // Two short frames are enough for the fade to start and too few for its appear clip to end.
    RunFrames(2, 0.02);
    EXPECT_TRUE(layer->screenFade->Owner().ActiveSelf());
    EXPECT_TRUE(layer->screenFade->IsPlaying("loading_appear"));
}

}  // namespace
}  // namespace uitest
