// The SDK manager: its receivers' events and switch, the tracking-permission answer, the privacy
// notice's actions and the queue that carries actions to the main thread.

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "game/core/events/QEventManager.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QSDKManager.h"
#include "game/platform/SDKManagerEvents.h"
#include "sdk/service/ServiceSettings.h"

namespace platformtest {
namespace {

using SDKManager = PlatformFixture;
using State = QPlatformUtils::IOSIDFAState;

// Two receivers set the same switch: the first turns it on with authorized, the second turns it
// off with provisional. Each also sends its text on as an event, whose number tells the receivers
// apart, 0 and 1.
TEST_F(SDKManager, NotificationSettingsSetTheSwitchOnlyWhenAuthorized) {
    QSDKManager& manager = *QSDKManager::Instance();
    std::vector<std::string> heard;
    auto listener = QEventManager::Instance()->Listen<SDKManagerEvents::SDKManagerCB>(
        [&](SDKManagerEvents::SDKManagerCB* e) {
            heard.push_back(std::to_string(static_cast<int>(e->cbType)) + " " + e->cbStr);
        });
    manager.TavikSDK_RequestIosNotificationAuthorization("authorized");
    EXPECT_TRUE(manager.SysNotificationSwitch());
    manager.TavikSDK_GetNotificationSettings("provisional");
    EXPECT_FALSE(manager.SysNotificationSwitch());
    EXPECT_EQ(heard, (std::vector<std::string>{"0 authorized", "1 provisional"}));
    EXPECT_TRUE(log_->Contains("[IOS NOTIFY] get cb provisional"));
}

TEST_F(SDKManager, GalleryAndMessengerReportsBecomeTheirEvents) {
    QSDKManager& manager = *QSDKManager::Instance();
    std::vector<std::string> heard;
    auto images = QEventManager::Instance()->Listen<SDKManagerEvents::SaveImageToGalleryDone>(
        [&](auto* e) { heard.push_back(std::string("image ") + (e->successful ? "ok" : "failed")); });
    auto videos = QEventManager::Instance()->Listen<SDKManagerEvents::SaveVideoToGalleryDone>(
        [&](auto* e) { heard.push_back(std::string("video ") + (e->successful ? "ok" : "failed")); });
    auto failed = QEventManager::Instance()->Listen<SDKManagerEvents::FailedToShareFbm>(
        [&](auto* e) { heard.push_back("messenger " + e->errorMessage); });
    // The outcome lies in the receiver's name, not in an argument, and becomes the event's
    // successful flag.
    manager.TavikSDK_SucceedInSavingImageToGallery();
    manager.TavikSDK_FailedToSaveVideoToGallery();
    manager.TavikSDK_FailedToShareFbm("no app");
    EXPECT_EQ(heard, (std::vector<std::string>{"image ok", "video failed", "messenger no app"}));
}

TEST_F(SDKManager, TheTrackingAnswerRunsThePendingCallbackOnce) {
    QSDKManager& manager = *QSDKManager::Instance();
    QPlatformUtils& platform = QPlatformUtils::Instance();
    std::vector<State> answers;
    platform.requestIDFACallback = [&](State state) { answers.push_back(state); };
    // The join makes the empty list below a sure result: the report has been fully handled on the
    // other thread, and the callback still waits for DrainQueue on this one.
    std::thread([] { QSDKManager::RequestIDFADone("4"); }).join();
    EXPECT_TRUE(answers.empty()) << "the main thread runs it";
    manager.DrainQueue();
    // This second answer finds no callback. The single Authorized in the list comes from the
    // earlier 4.
    QSDKManager::RequestIDFADone("3");
    manager.DrainQueue();
    EXPECT_EQ(answers, std::vector<State>{State::Authorized}) << "no second call before a new request";

    // A new callback is needed, because the first answer used up the old one. The text four is no
    // number, and such an answer is reported as UnderIOS14 instead of being dropped.
    platform.requestIDFACallback = [&](State state) { answers.push_back(state); };
    QSDKManager::RequestIDFADone("four");
    manager.DrainQueue();
    EXPECT_EQ(answers.back(), State::UnderIOS14);
    EXPECT_TRUE(log_->Contains("RequestIDFADone"));
}

TEST_F(SDKManager, PrivacyNoticeActionsRunEachTimeAndMayBeMissing) {
    QSDKManager& manager = *QSDKManager::Instance();
    manager.TavikSDK_GdprAgree();  // nothing stored: nothing happens
    int agreed = 0;
    int cancelled = 0;
    // Unlike the tracking callback, these stay stored after they run, so two agreements count 2.
    // The third action is empty, and opening the address must then do nothing instead of calling
    // an empty function.
    manager.SetGdprCallbacks([&] { ++agreed; }, [&] { ++cancelled; }, {});
    manager.TavikSDK_GdprAgree();
    manager.TavikSDK_GdprAgree();
    manager.TavikSDK_OpenGdprUrl();
    EXPECT_EQ(agreed, 2);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(SDKManager, ThePrivacyNoticesAnswerComesThroughTheManager) {
    QPlatformUtils::Instance().ClearNotifications(nullptr);  // as the runtime's first frame does
    int agreed = 0;
    int cancelled = 0;
    QSDKManager::Instance()->SetGdprCallbacks([&] { ++agreed; }, [&] { ++cancelled; }, {});
    Native().ShowSystemGdpr({"Important", "Please read", "Policy", "local://policy", "Agree", ""});
    EXPECT_EQ(agreed, 0) << "never inside the call";
    RunFrames(2);
    EXPECT_EQ(agreed, 1);
    EXPECT_TRUE(log_->Contains("TavikSDK_GdprAgree"));
    // In this mode the notice ends in the cancel action, with the callbacks set for the first
    // showing still in place.
    sdk::ServiceSettings::SetMode("native", sdk::ServiceMode::Fail);
    Native().ShowSystemGdpr({"Important", "Please read", "Policy", "local://policy", "Agree", ""});
    RunFrames(2);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(SDKManager, TheQueueRunsInOrderAndAThrowLeavesTheRestForTheNextFrame) {
    QSDKManager& manager = *QSDKManager::Instance();
    std::vector<int> ran;
    // The nested action goes to the end of the queue, behind the 3 that was added before draining
    // began, so its number is 4.
    QSDKManager::ExecuteOnMainThread([&] {
        ran.push_back(1);
        QSDKManager::ExecuteOnMainThread([&] { ran.push_back(4); });
    });
    // An empty action is skipped; calling it would throw std::bad_function_call and end the drain
    // after 1.
    QSDKManager::ExecuteOnMainThread({});
    QSDKManager::ExecuteOnMainThread([&] {
        ran.push_back(2);
        throw std::runtime_error("broken action");
    });
    QSDKManager::ExecuteOnMainThread([&] { ran.push_back(3); });
    // The throwing action has to leave the queue before its exception gets out, else the next
    // frame would run 2 again and throw once more. 3 and 4 wait for that frame.
    EXPECT_THROW(manager.DrainQueue(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "the frame drains what was left";
}

}  // namespace
}  // namespace platformtest
