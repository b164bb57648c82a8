/*
 * Pins down the order in which the dialog stack does its work: the notices, sounds and events of a
 * push or pop, the sibling positions of dialogs and dim mask, and the answers to the back key and
 * blank taps. The fixture registers small templates, some with open and close clips and some
 * without. A dialog without clips finishes inside the call, while one with clips finishes only as
 * RunFrames moves time on. Tests that compare the whole trace clear it just before the step they
 * examine, so the expected list covers that step alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/story/QStoryHelper.h"
#include "game/ui/dialogs/QBackButton.h"
#include "game/ui/dialogs/QDialogTransitionLogic.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/dialogs/TraceDialog.h"
#include "game/ui/dialogs/UiFixture.h"
#include "sdk/native/local/LocalNative.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

class DialogStack : public UiFixture {
protected:
    DialogStack() {
        // Frame counts in the tests rest on these lengths: nine frames of 0.02 s stop at 0.18 s,
        // inside the open clip, and five stop at 0.10 s, inside the close clip. Changing a length
        // means checking those counts again.
        AddClip("open", 0.3f);
        AddClip("close", 0.25f);
        // With both sounds set to "None" the home screen adds no PlayAudio line to the trace.
        // Templates that leave the sounds out trace "ui_button".
        AddDialog("home", "Main_Dialog",
                  R"("isFullScreen": true, "openSound": "None", "closeSound": "None")");
        AddDialog("otherui", "Plain");
        AddDialog("otherui", "Plain2");
        AddDialog("otherui", "Clipped", R"("openAnim": "open", "closeAnim": "close", "dialogType": "Popup")");
        AddDialog("otherui", "Clipped2",
                  R"("openAnim": "open", "closeAnim": "close", "dialogType": "Popup")");
        AddDialog("otherui", "Clipped3",
                  R"("openAnim": "open", "closeAnim": "close", "dialogType": "Popup")");
    }

    // Alpha and visibility are separate: right after the second push the mask is already active
    // while its alpha is still 0.
    float MaskAlpha() { return Manager().GetMaskLayerImage()->GetColor().a; }
    bool MaskShown() { return Manager().maskLayer->ActiveSelf(); }
    // This second layer is up while a popped dialog plays its close clip and comes down when the
    // pop finishes. A pop without a clip leaves it down.
    bool BlockerShown() { return Manager().transMaskLayer->ActiveSelf(); }
};

TEST_F(DialogStack, PushWithoutClipFinishesInsideThePushBeforeTheStackIsReordered) {
    Manager().PushDialog("home", "Main_Dialog");
    ClearTrace();
    // Starts as true, so the check for false below can pass only if the callback really ran and
    // overwrote it.
    bool maskWasShownAtCallback = true;
    Manager().PushDialog("otherui", "Plain", [&] {
        Trace().push_back("callback");
        maskWasShownAtCallback = MaskShown();
    });
    EXPECT_THAT(Trace(), ElementsAre("OnLoseTop Main_Dialog", "OnBecomeTop Plain push", "DialogPush Plain",
                                     "PlayAudio ui_button", "DialogPushFinish Plain", "callback",
                                     "DebugUIInfo push Plain"));
    // The completion ran before ResetOrder, which then showed the mask under the second dialog.
    EXPECT_FALSE(maskWasShownAtCallback);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Manager().lastTimePushDialogName, "Plain");
}

TEST_F(DialogStack, FirstDialogIsNeverDimmedAndTheSecondFadesTheMaskOverItsClip) {
    Manager().PushDialog("otherui", "Clipped");
    EXPECT_FALSE(MaskShown());
    RunFrames(30);
    ClearTrace();
    Manager().PushDialog("otherui", "Clipped2");
    EXPECT_TRUE(MaskShown());
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);
    EXPECT_EQ(CountInTrace("DialogPushFinish Clipped2"), 0);
    RunFrames(9, 0.02);  // 0.18 s of 0.3
    EXPECT_GT(MaskAlpha(), 0.1f);
    EXPECT_LT(MaskAlpha(), QUIManager::kMaskAlpha);
    // Nineteen frames make 0.38 s, past the 0.3 s clip, so the fade has reached its full value and
    // the push has finished exactly once.
    RunFrames(10, 0.02);
    EXPECT_NEAR(MaskAlpha(), QUIManager::kMaskAlpha, 1e-4f);
    EXPECT_EQ(CountInTrace("DialogPushFinish Clipped2"), 1);

    // A third dialog starts no fade: the alpha stays where it is.
    Manager().PushDialog("otherui", "Clipped3");
    // No frame runs between the push and this check. A fade started again would show at once as
    // alpha 0, as it did for the second dialog.
    EXPECT_NEAR(MaskAlpha(), QUIManager::kMaskAlpha, 1e-4f);
}

TEST_F(DialogStack, FailedPushLeavesTheOldTopAndTheStackAlone) {
    Manager().PushDialog("otherui", "Plain");
    ClearTrace();
    // The load has to fail before the stack is touched. Had the old top already been told that it
    // lost its place, it would stay on the stack without ever hearing that it is on top again.
    EXPECT_THROW(Manager().PushDialog("otherui", "Missing"), std::invalid_argument);
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    EXPECT_EQ(CountInTrace("OnLoseTop Plain"), 0);
    EXPECT_TRUE(log_->Contains("Dialog load Missing failed"));
}

TEST_F(DialogStack, PopWithClipSendsPopOutsideTheStackThenFinishesAfterTheClip) {
    Manager().PushDialog("home", "Main_Dialog");
    auto* popup = Manager().PushDialog("otherui", "Clipped");
    // The raw pointer cannot tell when the dialog is destroyed. The Ref turns empty then, which
    // the last check of this test relies on.
    engine::Ref<QGameDialogBase> popupRef(popup);
    RunFrames(30);
    // The start value of -1 tells "never called" apart from the expected 0, which means the popup
    // had already left the pop-up count when DialogPop was sent.
    int popupsSeenByPopListener = -1;
    auto& events = QGameEventComponent::Create(engine::GameObject::Create("counter"), nullptr);
    events.Listen<QUIEvents::DialogPop>(
        [&](QUIEvents::DialogPop*) { popupsSeenByPopListener = Manager().GetPopDialogCount(); });
    int disappeared = 0, closed = 0;
    popup->DisappearEvent.Add([&] { ++disappeared; });
    popup->ClosedEvent.Add([&] {
        Trace().push_back("ClosedEvent");
        ++closed;
    });
    ClearTrace();

    EXPECT_TRUE(Manager().PopDialog(popup, [&] { Trace().push_back("callback"); }));
    EXPECT_EQ(popupsSeenByPopListener, 0);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(BlockerShown());
    // Popping a dialog that is already closing returns false but still runs the new callback at
    // once, so a caller waiting on it is not left hanging. The first callback keeps waiting for
    // the clip.
    EXPECT_FALSE(Manager().PopDialog(popup, [&] { Trace().push_back("second callback"); }));
    EXPECT_THAT(Trace(), ElementsAre("OnLoseTop Clipped", "DialogPop Clipped", "DebugUIInfo pop Clipped",
                                     "PlayAudio ui_button", "second callback"));
    // One dialog is left, so the mask fades out over the close clip.
    RunFrames(5, 0.02);
    // Five frames are 0.10 s into the 0.25 s close clip, so the alpha has dropped but the pop has
    // not finished.
    EXPECT_LT(MaskAlpha(), QUIManager::kMaskAlpha);
    ClearTrace();
    // By now 0.5 s has passed and the clip is over. The dialog below is told first, then the
    // caller's callback runs, then DialogPopFinish goes out, and ClosedEvent comes last.
    RunFrames(20, 0.02);
    EXPECT_THAT(Trace(), ElementsAre("Disappeared Clipped", "OnBecomeTop Main_Dialog back", "callback",
                                     "DialogPopFinish Clipped", "ClosedEvent"));
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(disappeared, 1);
    EXPECT_EQ(closed, 1);
    // The object outlives its ClosedEvent and goes with the next frame, so listeners can still
    // read the dialog.
    RunFrames(1);
    EXPECT_FALSE(popupRef);
}

TEST_F(DialogStack, PopWithoutClipClosesAtOnceWithoutDisappearEvent) {
    Manager().PushDialog("otherui", "Plain");
    auto* plain = Manager().PushDialog("otherui", "Plain2");
    engine::Ref<QGameDialogBase> ref(plain);
    int disappeared = 0, closed = 0;
    plain->DisappearEvent.Add([&] { ++disappeared; });
    plain->ClosedEvent.Add([&] { ++closed; });
    ClearTrace();
    EXPECT_TRUE(Manager().PopDialog("Plain2", [&] { Trace().push_back("callback"); }));
    EXPECT_THAT(Trace(), ElementsAre("OnLoseTop Plain2", "DialogPop Plain2", "DebugUIInfo pop Plain2",
                                     "PlayAudio ui_button", "OnBecomeTop Plain back", "callback",
                                     "DialogPopFinish Plain2"));
    // The dialog is off the stack but not yet destroyed, so the pointer may be read until a frame
    // runs.
    EXPECT_FALSE(plain->isClosing());
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(disappeared, 0);
    EXPECT_EQ(closed, 1);
    // Popping by name looks at the stack only: the object still exists here, yet the call returns
    // false.
    EXPECT_FALSE(Manager().PopDialog("Plain2"));
    RunFrames(1);
    EXPECT_FALSE(ref);
    // One release for two pushes, because Plain is still open and keeps its bundle.
    EXPECT_THAT(releases_, ElementsAre("otherui/Plain2"));
}

TEST_F(DialogStack, PopAboveAFullScreenDialogFadesTheMask) {
    Manager().PushDialog("home", "Main_Dialog");
    Manager().PushDialog("otherui", "Clipped");
    Manager().PushDialog("otherui", "Clipped2");
    RunFrames(30);
    ASSERT_NEAR(MaskAlpha(), QUIManager::kMaskAlpha, 1e-4f);
    // Popping the top of three: the new top is not full-screen and two remain, so no fade.
    Manager().PopDialog("Clipped2");
    RunFrames(20);
    EXPECT_NEAR(MaskAlpha(), QUIManager::kMaskAlpha, 1e-4f);
    // This pop leaves the full-screen home dialog alone on the stack, so the mask fades out
    // completely.
    Manager().PopDialog("Clipped");
    RunFrames(20);
    EXPECT_NEAR(MaskAlpha(), 0.0f, 1e-4f);
}

// Sibling positions of the dialogs (bottom first) and the dim mask for stacks whose dialogs do or
// do not ignore the mask.
struct OrderCase {
    // One flag per dialog in push order, so the last entry belongs to the top.
    std::vector<bool> ignoreMask;
    std::vector<int> dialogSiblings;
    // A value of -1 means the mask's position is not checked.
    int maskSibling;
    bool maskShown;
};

// The mask takes a sibling slot of its own among the dialogs. For {false, false, true} the
// top-most user is the middle dialog, so the order is Plain 0, mask 1, Plain2 2, Clipped 3. If
// only the bottom dialog uses it, as in {false, true, true}, there is nothing beneath to dim, so
// the mask goes to 0 and is hidden.
TEST_F(DialogStack, ResetOrderPutsTheMaskUnderTheTopMostDialogThatUsesIt) {
    const std::vector<OrderCase> cases = {
        {{false}, {2}, -1, false},  // one dialog: nothing is re-ordered
        {{false, false}, {0, 2}, 1, true},
        {{false, false, false}, {0, 1, 3}, 2, true},
        {{false, false, true}, {0, 2, 3}, 1, true},  // the top ignores it: drawn undimmed above the mask
        {{true, true, true}, {1, 2, 3}, 0, false},   // nobody uses it: hidden
        {{false, true, true}, {1, 2, 3}, 0, false},
    };
    const char* names[] = {"Plain", "Plain2", "Clipped"};
    for (const OrderCase& c : cases) {
        Manager().ClearDialogs();
        // A dialog that is closing remains a sibling until its clip ends and it is destroyed.
        // Without these frames, Clipped from the case before could shift the positions counted
        // below.
        RunFrames(20);
        std::vector<QGameDialogBase*> pushed;
        for (std::size_t i = 0; i < c.ignoreMask.size(); ++i)
            pushed.push_back(Manager().PushDialog("otherui", names[i]));
        // The flags are set after all the pushes, and only a write that changes a flag re-orders
        // the stack. The last real change therefore decides the final order.
        for (std::size_t i = 0; i < c.ignoreMask.size(); ++i) pushed[i]->SetIsIgnoreMask(c.ignoreMask[i]);
        RunFrames(30);
        SCOPED_TRACE(testing::Message() << "case with " << c.ignoreMask.size() << " dialogs, top ignores "
                                        << c.ignoreMask.back());
        for (std::size_t i = 0; i < pushed.size(); ++i)
            EXPECT_EQ(pushed[i]->Owner().SiblingIndex(), c.dialogSiblings[i]);
        EXPECT_EQ(MaskShown(), c.maskShown);
        if (c.maskSibling >= 0) {
            EXPECT_EQ(Manager().maskLayer->SiblingIndex(), c.maskSibling);
        }
        // Dialogs and mask fill positions 0 to n, so the blocker belongs at n + 1, above them all:
        // 3 for two dialogs and 4 for three.
        if (pushed.size() >= 2) {
            EXPECT_EQ(Manager().transMaskLayer->SiblingIndex(), static_cast<int>(pushed.size()) + 1);
        }
    }
}

TEST_F(DialogStack, ClearsSendNothingAndSilenceCloseSounds) {
    Manager().PushDialog("home", "Main_Dialog");
    Manager().PushDialog("otherui", "Clipped");
    Manager().PushDialog("otherui", "Plain");
    RunFrames(30);
    ClearTrace();
    // Level 1 keeps one dialog. Clipped and Plain each play their close sound, but neither
    // OnLoseTop nor DialogPop is traced, and only the dialog left on top is told.
    Manager().ClearDialogsTillLevel(1);
    EXPECT_THAT(Trace(),
                ElementsAre("PlayAudio ui_button", "PlayAudio ui_button", "OnBecomeTop Main_Dialog back"));
    ClearTrace();
    Manager().ClearDialogsTillLevel(1);  // nothing removed, the top still hears it
    EXPECT_THAT(Trace(), ElementsAre("OnBecomeTop Main_Dialog back"));
    RunFrames(30);
    Manager().PushDialog("otherui", "Clipped2");
    RunFrames(30);
    ClearTrace();
    // Unlike the clear down to a level, the full clear leaves out the close sounds too, and with
    // an empty stack nobody is told that it became top.
    Manager().ClearDialogs();
    RunFrames(30);
    // The close clip played; no sound, no pop events.
    EXPECT_THAT(Trace(), ElementsAre("Disappeared Clipped2"));
    EXPECT_EQ(Manager().GetDialogCount(), 0);
    EXPECT_FALSE(MaskShown());
}

TEST_F(DialogStack, BackKeyPressesTheBackButtonAndPassesDownWhenAsked) {
    // The back key works through a button marked with QBackButton, whose click runs OnClose on its
    // dialog.
    const std::string back =
        R"({"name": "close", "components": [{"type": "RectTransform"}, {"type": "Button", "fields": {"click": "OnClose"}}, {"type": "QBackButton"}]})";
    AddDialog("otherui", "Lower", "", "TraceDialog", back);
    AddDialog("otherui", "Upper", R"("isPassBackButtonEvent": true)", "TraceDialog", back);
    // The button itself is active and only its parent is not, so the manager has to look at
    // visibility through the hierarchy and not at the button's own flag.
    AddDialog("otherui", "Hidden", "", "TraceDialog",
              R"({"name": "wrap", "active": false, "children": [)" + back + "]}");
    Manager().PushDialog("otherui", "Lower");
    Manager().PushDialog("otherui", "Upper");
    Manager().OnBackKey();
    EXPECT_EQ(Manager().GetDialogCount(), 0);  // Upper closed and passed the key on to Lower

    Manager().PushDialog("otherui", "Hidden");
    Manager().OnBackKey();  // its back button is hidden
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    Manager().ClearDialogs();

    // A tutorial step or a story on screen holds the key; a story id of -1 or 0 shows none.
    Manager().PushDialog("otherui", "Lower");
    QIntroBase& step = engine::GameObject::Create("step").AddComponent<QIntroBase>();
    QIntroHelper::currentStep = engine::Ref<QIntroBase>(&step);
    Manager().OnBackKey();
    // The current step and the story id are shared state that outlives the test. Each is put back
    // to a value that shows nothing, or later back keys would stay blocked.
    QIntroHelper::currentStep = nullptr;
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    QStoryHelper::currentStoryId = 7;
    Manager().OnBackKey();
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    QStoryHelper::currentStoryId = -1;
    Manager().OnBackKey();
    QStoryHelper::currentStoryId = 0;
    EXPECT_EQ(Manager().GetDialogCount(), 0);
    Manager().ClearDialogs();
    Manager().OnBackKey();  // an empty stack does nothing
}

TEST_F(DialogStack, NamesBundlesAndReleases) {
    AddDialog("OtherUI", "Cased");
    Manager().PushDialog("otherui", "Plain");
    Manager().PushDialog("OtherUI", "Cased");
    Manager().PushDialog("home", "Main_Dialog");
    // For the bundle name "otherui" the dialog's name is appended to the path, and the asset gains
    // ".prefab". The match is case-sensitive: "OtherUI" is loaded under its plain name.
    EXPECT_EQ(loads_[0], std::make_pair(std::string("otherui/Plain"), std::string("Plain.prefab")));
    EXPECT_EQ(loads_[1], std::make_pair(std::string("OtherUI"), std::string("Cased.prefab")));
    EXPECT_EQ(Manager().GetTop()->bundleName(), "home");
    EXPECT_EQ(Manager().PushDialogIfNotExist("otherui", "Plain"), nullptr);
    EXPECT_TRUE(log_->Contains("The dialog: Plain has existed!"));
    // The dump lists the top dialog first and ends every name with a line break.
    EXPECT_EQ(Manager().DumpUIStack(), "Main_Dialog\nCased\nPlain\n");
    Manager().ClearDialogs();
    RunFrames(1);
    // Only dialogs of "otherui" give their own bundle back.
    EXPECT_THAT(releases_, ElementsAre("otherui/Plain"));
}

TEST_F(DialogStack, PopUpsOverTheHomeScreenHideAndShowItOnce) {
    engine::GameObject::Create("logic").AddComponent<QDialogTransitionLogic>();
    Manager().PushDialog("home", "Main_Dialog");
    Manager().PushDialog("otherui", "Clipped");
    Manager().PushDialog("otherui", "Clipped2");
    RunFrames(30);
    Manager().PopDialog("Clipped2");
    RunFrames(30);
    // The home screen leaves with the first pop-up and not again with the second. Closing Clipped2
    // does not bring it back while Clipped still covers it; only the last close does.
    EXPECT_EQ(CountInTrace("MainDialogPlayDisappear"), 1);
    EXPECT_EQ(CountInTrace("MainDialogPlayAppear"), 0);
    Manager().PopDialog("Clipped");
    RunFrames(30);
    EXPECT_EQ(CountInTrace("MainDialogPlayAppear"), 1);

    // A full-screen pop-up sends neither.
    AddDialog("otherui", "Full", R"("dialogType": "Popup", "isFullScreen": true)");
    ClearTrace();
    Manager().PushDialog("otherui", "Full");
    Manager().PopDialog("Full");
    EXPECT_EQ(CountInTrace("MainDialogPlayDisappear") + CountInTrace("MainDialogPlayAppear"), 0);
}

TEST_F(DialogStack, BlankTapClosesOnlyWhenTheTopAsks) {
    AddDialog("otherui", "Tappable", R"("tapBlankAreaClose": true)");
    Manager().PushDialog("otherui", "Plain");
    Manager().OnTouchBlankMask();
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    Manager().PushDialog("otherui", "Tappable");
    Manager().OnTouchBlankMask();
    // Two dialogs were open before this tap. Tappable closed, and the tap did not go on to Plain
    // underneath.
    EXPECT_EQ(Manager().GetDialogCount(), 1);
}

TEST_F(DialogStack, IgnoreMaskWrittenWithItsValueDoesNotReorder) {
    auto* lower = Manager().PushDialog("otherui", "Plain");
    auto* upper = Manager().PushDialog("otherui", "Plain2");
    // Move things out of order by hand: only a real change puts them back.
    Manager().maskLayer->SetSiblingIndex(0);
    upper->SetIsIgnoreMask(false);
    EXPECT_EQ(Manager().maskLayer->SiblingIndex(), 0);
    // Now only the bottom dialog would use the mask, so the re-order puts the mask at 0 and hides
    // it, which moves the lower dialog to 1.
    upper->SetIsIgnoreMask(true);
    EXPECT_EQ(lower->Owner().SiblingIndex(), 1);
    EXPECT_FALSE(MaskShown());
}

TEST_F(DialogStack, InsertBelowAndForceTop) {
    auto* lower = Manager().PushDialog("otherui", "Plain");
    ClearTrace();
    auto* inserted = Manager().InsertDialogBelow(lower, "otherui", "Plain2");
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(Manager().GetTop(), lower);
    EXPECT_EQ(Manager().FindDialogIndex(inserted), 0);
    // The dialog above keeps its place but is told again that it is on top. The inserted one sends
    // its push events without ever hearing OnBecomeTop.
    EXPECT_THAT(Trace(), ElementsAre("OnBecomeTop Plain back", "DialogPush Plain2", "PlayAudio ui_button",
                                     "DialogPushFinish Plain2"));
    Manager().ForceDialogTop("Plain2");
    EXPECT_EQ(Manager().GetTop(), inserted);
    // Without a dialog to insert below, nothing is loaded onto the stack and the result is null.
    EXPECT_EQ(Manager().InsertDialogBelow(nullptr, "otherui", "Plain"), nullptr);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(DialogStack, SafeAreaFitsTheRootsAndTheMasksOverhangTheScreen) {
    sdk::LocalNative::Options device;
    // The notch takes 120 of the 1920 pixels in height, which leaves the 1800 expected below. The
    // device has to be installed before AdjustSafeArea reads it.
    device.notchPixels = 120;
    sdk::NativeService::Install(std::make_unique<sdk::LocalNative>(device));
    Manager().AdjustSafeArea();
    EXPECT_EQ(Manager().safeArea().min, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(Manager().safeArea().size, glm::vec2(1080.0f, 1800.0f));
    // The content root hangs from the top edge by the safe area's lower y, as the platform gives it.
    EXPECT_EQ(engine::RectTransform::Of(*Manager().contentTrans).Size(), glm::vec2(1080.0f, 1920.0f));
    // The dim mask is 600 larger than the 1080 by 1920 screen in each direction, the blocker only
    // 2 larger.
    EXPECT_EQ(engine::RectTransform::Of(*Manager().maskLayer).Size(), glm::vec2(1680.0f, 2520.0f));
    EXPECT_EQ(engine::RectTransform::Of(*Manager().transMaskLayer).Size(), glm::vec2(1082.0f, 1922.0f));
}

// A screen built beside the UI root draws below it: its self-sorting canvases move under the root's
// order on the root's layer, in their own order; a canvas on a lower layer already lies below.
TEST_F(DialogStack, AScreenBesideTheRootSortsBelowItKeepingItsOwnOrder) {
    // Builds a canvas that sorts itself. The override flag is what makes its own layer and order
    // count, and the "inherited" canvas below goes without it.
    auto canvasOn = [](engine::GameObject& object, const char* layer, int order) -> engine::Canvas& {
        engine::RectTransform::Of(object);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingLayerName(layer);
        canvas.SetSortingOrder(order);
        canvas.SetOverrideSorting(true);
        return canvas;
    };
    auto& screen = engine::GameObject::Create("screen");
    auto& back = canvasOn(screen, "UI", 4);
    auto& front = canvasOn(engine::GameObject::Create("front", &screen), "UI", 6);
    auto& world = canvasOn(engine::GameObject::Create("world", &screen), "Default", 50);
    auto& inherited = engine::GameObject::Create("inherited", &screen).AddComponent<engine::Canvas>();
    const auto& root = *Canvas().GetComponent<engine::Canvas>();
    QUIRoot::DrawBelow(screen, Canvas());
    EXPECT_EQ(back.SortingLayer(), root.SortingLayer());
    // Both canvases move by the same amount, chosen so that the highest lands one below the root.
    // With the root at r, front goes from 6 to r - 1, a shift of r - 7, and back goes from 4 to r
    // - 3.
    EXPECT_EQ(front.SortingOrder(), root.SortingOrder() - 1);
    EXPECT_EQ(back.SortingOrder(), root.SortingOrder() - 3) << "two below the front, as before";
    EXPECT_EQ(world.SortingLayerName(), "Default");
    EXPECT_EQ(world.SortingOrder(), 50);
    EXPECT_FALSE(inherited.DrawsItself()) << "a canvas that draws with its parent has no order to move";
    // Already below: nothing moves.
    back.SetSortingOrder(-20);
    front.SetSortingOrder(-10);
    // Canvases that already lie below are not pulled up to the root either, so calling this
    // repeatedly does not make the orders drift.
    QUIRoot::DrawBelow(screen, Canvas());
    EXPECT_EQ(back.SortingOrder(), -20);
    EXPECT_EQ(front.SortingOrder(), -10);
}

}  // namespace
}  // namespace uitest
