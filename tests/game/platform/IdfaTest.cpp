// The tracking guide: when it opens before an ad, what its buttons answer, and the resume after a
// visit to the settings.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/SceneManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/platform/PlatformHooks.h"
#include "game/platform/QIosIdfaLogic.h"
#include "game/platform/QMainIdfaGuidDialog.h"
#include "game/platform/QPlatformUtils.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

namespace platformtest {
namespace {

using State = QPlatformUtils::IOSIDFAState;

// Opens the guide through the real dialog manager and collects its answers. The hooks are shared
// by the whole process, so they are copied before the constructor body changes them and put back
// in the destructor. Otherwise isPlayingBoard would keep pointing at a destroyed fixture.
class TrackingGuide : public uitest::UiFixture {
protected:
    TrackingGuide() : saved_(QPlatformHooks::Current()) {
        QPlatformUtils::ResetForTests();
        AddDialog("otherui", QIosIdfaLogic::kDialog, "", "QMainIdfaGuidDialog");
        QPlatformHooks::Current().isPlayingBoard = [this] { return playing_; };
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QIosIdfaLogic>();
    }
    ~TrackingGuide() override {
        QPlatformHooks::Current() = saved_;
        QPlatformUtils::ResetForTests();
    }

    // Null means either that no dialog is open or that the top one is not the guide.
    QMainIdfaGuidDialog* Guide() {
        QGameDialogBase* top = Manager().GetTop();
        return top ? top->SceneObject().GetComponent<QMainIdfaGuidDialog>() : nullptr;
    }
    // Appends every answer instead of keeping the last, so comparing the vector with one element
    // also proves that the callback ran exactly once.
    std::function<void(bool)> Answer() {
        return [this](bool answer) { answers_.push_back(answer); };
    }

    QPlatformHooks saved_;
    QIosIdfaLogic* logic_ = nullptr;
    bool playing_ = false;
    std::vector<bool> answers_;
};

TEST_F(TrackingGuide, OnThisPlatformTheVideoGoesAheadAtOnce) {
    const State state = QPlatformUtils::Instance().GetIosIDFAState();
    EXPECT_EQ(state, State::UnderIOS14);
    logic_->ShowRvIdfaDialog(state, nullptr, Answer());
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_EQ(Guide(), nullptr);
}

// Denied is the state that opens the guide in the next test. Here the running board alone turns it
// into an immediate true.
TEST_F(TrackingGuide, ADeniedPlayerDuringABoardIsNotInterrupted) {
    playing_ = true;
    logic_->ShowRvIdfaDialog(State::Denied, nullptr, Answer());
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_EQ(Guide(), nullptr);
}

TEST_F(TrackingGuide, ADeniedPlayerSeesTheGuideWhichAnswersLater) {
    logic_->ShowRvIdfaDialog(State::Denied, nullptr, Answer());
    ASSERT_NE(Guide(), nullptr);
    EXPECT_TRUE(answers_.empty());
    // The answer arrives within the call, but the dialog needs some frames to close, which is why
    // the frames run before the guide is expected to be gone.
    Guide()->OnNo();
    EXPECT_EQ(answers_, std::vector<bool>{false});
    RunFrames(30);
    EXPECT_EQ(Guide(), nullptr) << "closed";
}

TEST_F(TrackingGuide, YesAsksForTheSettingsPageWithTheCallback) {
    // Three outcomes stay distinct: empty if no event came, false if it came without a callback,
    // true if it carried one.
    std::optional<bool> relayed;
    auto listener =
        QEventManager::Instance()->Listen<GameEvents::GotoAppSetting>([&](GameEvents::GotoAppSetting* e) {
            if (e && e->callback) e->callback(true);
            relayed = e && e->callback;
        });
    logic_->ShowRvIdfaDialog(State::Denied, nullptr, Answer());
    ASSERT_NE(Guide(), nullptr);
    Guide()->OnYes();
    EXPECT_EQ(relayed, std::optional<bool>(true));
    EXPECT_EQ(answers_, std::vector<bool>{true});
}

// An interstitial does not wait for the player, so the return value is null whether or not the
// guide opens. Only the open dialog tells Denied from Authorized.
TEST_F(TrackingGuide, TheGuideBeforeAnInterstitialOrFromThePanelHasNoCallback) {
    EXPECT_EQ(logic_->ShowInterAdIdfaDialog(State::Authorized), nullptr);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(logic_->ShowInterAdIdfaDialog(State::Denied), nullptr) << "answers none even when it opens";
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->callback);
    Guide()->OnNo();  // only closes
    RunFrames(30);
    EXPECT_EQ(Guide(), nullptr);
}

TEST_F(TrackingGuide, TheResumeAfterTheSettingsAnswersOnce) {
    logic_->SetJumpToAppSettingCallback(Answer());
    engine::Application::NotifyPause(true);
    EXPECT_TRUE(answers_.empty()) << "a pause answers nothing";
    engine::Application::NotifyPause(false);
    // The first resume uses up the stored callback, so this second one must not add another
    // answer.
    engine::Application::NotifyPause(false);
    EXPECT_EQ(answers_, std::vector<bool>{false}) << "this platform's state is never Authorized";
}

}  // namespace
}  // namespace platformtest
