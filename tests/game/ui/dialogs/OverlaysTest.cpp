/*
 * Checks three helpers that sit above the normal dialogs: the nested waiting overlay, the queue
 * that brings work to the main thread, and the common message box. Two fixtures feed dialog
 * templates in as JSON text, whose field values name child objects, and the tests then look those
 * children up by the same names. The waiting overlay and the runner are reached through static
 * calls, so their fixtures reset them before and after each test. Time moves only when a test
 * calls RunFrames, which makes the expected order and angles exact enough to assert.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/gui/Button.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

class PromptWaiting : public UiFixture {
protected:
    PromptWaiting() {
        // The reset runs on both sides of a test because the waiting depth is static: one
        // unanswered ShowWaiting would otherwise raise the depth the next test starts from.
        QMainWaitingDialog::ResetForTests();
        AddTemplate("otherui/Main_Waiting_Dialog", "Main_Waiting_Dialog.prefab", R"({
            "name": "Main_Waiting_Dialog",
            "components": [{"type": "RectTransform"},
                           {"type": "QMainWaitingDialog", "fields": {"rotateObj": "spinner", "message": "message"}}],
            "children": [{"name": "spinner", "components": [{"type": "RectTransform"}]},
                         {"name": "message", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    }
    ~PromptWaiting() override { QMainWaitingDialog::ResetForTests(); }

    engine::GameObject* Overlay() { return QMainWaitingDialog::CurrentDialog(); }
    // Needs an existing overlay, since the result of Overlay() is dereferenced without a check;
    // tests assert it first.
    engine::GameObject* Message() { return Overlay()->Find("message"); }
};

TEST_F(PromptWaiting, NestedRequestsKeepTheOverlayUntilTheLastAnswer) {
    QMainWaitingDialog::ShowWaiting("TID_WAIT");
    QMainWaitingDialog::ShowWaiting();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->Parent(), Manager().topUITrans.Get());
    EXPECT_FALSE(Message()->ActiveSelf());  // the second request had no message
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 2);
    // The depth goes 2, 1, 0 over the two hides, and only the step to 0 takes the overlay off the
    // screen.
    QMainWaitingDialog::HideWaiting();
    EXPECT_TRUE(Overlay()->ActiveSelf());
    QMainWaitingDialog::HideWaiting();
    // Hidden is not destroyed: the same object must still be reachable here for the later show to
    // bring it back.
    EXPECT_FALSE(Overlay()->ActiveSelf());
    QMainWaitingDialog::HideWaiting();  // a surplus hide leaves the depth at 0
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0);
    // With the depth held at 0, this single show is enough. Had the surplus hide taken it to -1,
    // the show would only bring it back to 0.
    QMainWaitingDialog::ShowWaiting("TID_WAIT");
    EXPECT_TRUE(Overlay()->ActiveSelf());
    EXPECT_TRUE(Message()->ActiveSelf());
    EXPECT_EQ(Message()->GetComponent<engine::UiText>()->GetText(), "TID_WAIT");
}

TEST_F(PromptWaiting, TheSpinnerTurnsWhileShown) {
    QMainWaitingDialog::ShowWaiting();
    // 30 frames of 1/60 s make half a second, so 180 degrees means one full turn per second.
    RunFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(Overlay()->Find("spinner")->GetTransform().LocalRotation(), 180.0f, 1.0f);
}

TEST_F(PromptWaiting, WithoutItsTemplateTheDepthStillCounts) {
    // An empty asset set leaves no template to build from, yet shows and hides must still pair up
    // for callers that never look at the overlay.
    QDialogAssets::Set({});
    QMainWaitingDialog::ShowWaiting();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 1);
    QMainWaitingDialog::HideWaiting();
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0);
}

class PromptRunner : public UiFixture {
protected:
    PromptRunner() { QMainThreadRunner::ResetForTests(); }
    ~PromptRunner() override { QMainThreadRunner::ResetForTests(); }
};

TEST_F(PromptRunner, WorkFromOtherThreadsRunsNextFrameInPostingOrder) {
    std::vector<std::string> ran;
    QMainThreadRunner::CallInMainThread([&] { ran.push_back("before init"); });  // no main thread yet: queued
    QMainThreadRunner::Init();
    // Each action takes i by value because it runs long after the loop has ended; ran is taken by
    // reference and outlives the frame that runs the queue.
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            QMainThreadRunner::CallInMainThread([&ran, i] { ran.push_back("worker " + std::to_string(i)); });
    });
    // Joining first guarantees that all three posts are in the queue before the frame runs, so the
    // order below cannot depend on thread timing.
    worker.join();
    QMainThreadRunner::CallInMainThread([&] { ran.push_back("main, at once"); });
    // After Init this thread is the main one, so its own call overtakes the four actions still
    // waiting.
    EXPECT_THAT(ran, ElementsAre("main, at once"));
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("main, at once", "before init", "worker 0", "worker 1", "worker 2"));
}

TEST_F(PromptRunner, AFailingActionIsLoggedAndTheBatchGoesOn) {
    QMainThreadRunner::Init();
    std::vector<int> ran;
    std::thread worker([&] {
        QMainThreadRunner::CallInMainThread([&] { ran.push_back(1); });
        // The exception has to be caught around each action, not around the whole batch, or the
        // third action would be lost.
        QMainThreadRunner::CallInMainThread([] { throw std::runtime_error("broken completion"); });
        QMainThreadRunner::CallInMainThread([&] {
            ran.push_back(3);
            // Posted from the main thread inside a batch: runs at once.
            QMainThreadRunner::CallInMainThread([&] { ran.push_back(4); });
        });
    });
    worker.join();
    RunFrames(1);
    // 4 follows 3 within the same frame because the nested call finishes before the action that
    // made it returns.
    EXPECT_THAT(ran, ElementsAre(1, 3, 4));
    EXPECT_TRUE(log_->Contains("broken completion"));
}

class PromptMessageBox : public UiFixture {
protected:
    // The ok and close buttons are wired by handler name; close also carries a QBackButton, which
    // is how the back key reaches it.
    PromptMessageBox() {
        AddTemplate("otherui/Common_Message_Dialog", "Common_Message_Dialog.prefab", R"({
            "name": "Common_Message_Dialog",
            "components": [{"type": "RectTransform"},
                           {"type": "QCommonMessageDialog", "fields": {"titleLabel": "title", "messageLabel": "message",
                            "closeButtonGo": "close", "dialogType": "Popup"}}],
            "children": [{"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                         {"name": "message", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                         {"name": "ok", "components": [{"type": "RectTransform"}, {"type": "Button", "fields": {"click": "OnButton"}}]},
                         {"name": "close", "components": [{"type": "RectTransform"},
                                                          {"type": "Button", "fields": {"click": "OnCloseButton"}},
                                                          {"type": "QBackButton"}]}]})");
    }
};

TEST_F(PromptMessageBox, ButtonsReportTheirIndexAndCloseOnlyWhenAsked) {
    std::vector<int> pressed;
    // The first argument decides whether the close button shows, the last whether a press closes
    // the box.
    auto* box = QCommonMessageDialog::Show(
        false, [&](int index) { pressed.push_back(index); }, false);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->closeButtonGo->ActiveSelf());
    box->Owner().Find("ok")->GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(Manager().GetTop(), box);  // clickAndClose false: it stays

    // This box opens on top of the first one, which is still there, so closing it must uncover the
    // first again.
    auto* closing = QCommonMessageDialog::Show(
        true, [&](int index) { pressed.push_back(index); }, true);
    Manager().OnBackKey();  // the back key presses the close button
    EXPECT_THAT(pressed, ElementsAre(0, QCommonMessageDialog::CLOSE_INDEX));
    // Only the address is compared; the closed box must not be dereferenced from here on.
    EXPECT_NE(Manager().GetTop(), closing);
    EXPECT_EQ(Manager().GetTop(), box);
}

}  // namespace
}  // namespace uitest
