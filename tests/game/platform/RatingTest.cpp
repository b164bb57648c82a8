/*
 * Runs the rate question end to end: a popup offer reaches the rating logic, which answers with
 * the first dialog or with none; loving it leads to the second dialog, whose buttons record a
 * refusal or a rating. The fixture puts the shipped table, a user record and a local review in
 * place before it adds the logic, and the tests call the dialogs' button handlers between frames.
 * Preferences hold the rated mark and the time of the last refusal, while the time of the last ad
 * is a static that the fixture zeroes at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/RatingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/platform/AdHelper.h"
#include "game/platform/QMainRatingADialog.h"
#include "game/platform/QMainRatingBDialog.h"
#include "game/platform/QRatingLogic.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/resources/QNewResourceManager.h"
#include "sdk/review/local/LocalReview.h"
#include "sdk/service/ServiceSettings.h"

namespace platformtest {
namespace {

// These two repeat values of the table file that the fixture loads, so a change of that file has
// to be made here as well.
constexpr int kFirstLevel = 15;    // the shipped rating_first_level
// In seconds, three days: 3 x 86,400 = 259,200.
constexpr int kCoolDown = 259200;  // the shipped rating_us_cd

// The rating logic with the shipped game-config row, a record at a chosen level, the packed rate
// dialogs and the local in-app review.
class Rating : public uitest::UiFixture {
protected:
    Rating() {
        QNewResourceManager::Instance()->Init();
        QDialogAssets::Reset();
        auto text = base::ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/game_config.json");
        QTableManager::Instance().FindTable("game_config")->LoadTable(*text);
        record_ = std::make_shared<QUserData>();
        QGameRuntime::Instance()->SetUserData(record_);
        Canvas().SetActive(true);
        auto review = std::make_unique<sdk::LocalReview>();
        // The plain pointer is taken before the move, since the service owns the review from then
        // on and the tests still read its counters.
        review_ = review.get();
        sdk::ReviewService::Install(std::move(review));
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QRatingLogic>();
        AdHelper::lastTimeShowInterAd = 0;
        QEventManager::Instance()->Listen<GameEvents::LeaveApplication>(
            [this](GameEvents::LeaveApplication*) { ++leaves_; });
    }
    // The review service, the table and the ad time outlive the fixture, so each is put back to an
    // empty state for the tests that follow.
    ~Rating() override {
        sdk::ReviewService::Install(nullptr);
        QTableManager::Instance().FindTable("game_config")->LoadTable("[]");
        AdHelper::lastTimeShowInterAd = 0;
    }

    // Offers the rate row of a queue; the name of the dialog it was answered with ("" for none),
    // or nullopt when trigger was not called exactly once.
    std::optional<std::string> Offer(PopCondition condition) {
        int calls = 0;
        std::string shown;
        // The answer is counted as soon as Send returns, so a logic that replied in a later frame
        // would yield nullopt, as would a double reply. A null dialog is still one reply and means
        // no question.
        QEventManager::Instance()->Send(GameEvents::TryPopDialog::Create(
            condition, PopEvent::rate, 0,
            [&](engine::Ref<QGameDialogBase> dialog) {
                ++calls;
                if (dialog) shown = dialog->dialogName();
            },
            [] {}));
        if (calls != 1) return std::nullopt;
        return shown;
    }
    static base::Preferences& Prefs() { return base::Preferences::Shared(); }
    long long Now() const { return QNewTimeUtils::GetLocalNowTime(); }
    template <typename T>
    T* Top() {
        return dynamic_cast<T*>(Manager().GetTop());
    }

    std::shared_ptr<QUserData> record_;
    QRatingLogic* logic_ = nullptr;
    sdk::LocalReview* review_ = nullptr;
    int leaves_ = 0;
};

TEST_F(Rating, TheQuestionComesAfterAWinPastTheFirstLevelsAwayFromAdsAndOutsideTheCoolDown) {
    // Borders are tested from both sides: level 15 is refused and 16 asked, 15 seconds after an ad
    // is too soon and 20 is enough, and a refusal 259,199 seconds old still blocks while one of
    // 259,200 does not. The other refused rows change one condition of the first row.
    const struct {
        const char* name;
        int level;
        PopCondition condition;
        long long secondsSinceAd;  // negative: no ad this run
        long long secondsSinceNo;  // negative: never refused
        bool rated;
        bool asked;
    } cases[] = {
        {"PastTheFirstLevels", kFirstLevel + 1, PopCondition::m3_pass, -1, -1, false, true},
        {"AtTheFirstLevel", kFirstLevel, PopCondition::m3_pass, -1, -1, false, false},
        {"AfterAGameStart", kFirstLevel + 1, PopCondition::game_start, -1, -1, false, false},
        {"AfterALoss", kFirstLevel + 1, PopCondition::m3_fail, -1, -1, false, false},
        {"FifteenSecondsAfterAnAd", kFirstLevel + 1, PopCondition::m3_pass, 15, -1, false, false},
        {"TwentySecondsAfterAnAd", kFirstLevel + 1, PopCondition::m3_pass, 20, -1, false, true},
        {"AlreadyRated", kFirstLevel + 1, PopCondition::m3_pass, -1, -1, true, false},
        {"JustBeforeTheCoolDownEnds", kFirstLevel + 1, PopCondition::m3_pass, -1, kCoolDown - 1, false,
         false},
        {"WhenTheCoolDownEnds", kFirstLevel + 1, PopCondition::m3_pass, -1, kCoolDown, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog of the previous row and its two stored marks would decide this row too, so
        // they are removed first.
        Manager().ClearDialogs();
        RunFrames(2);
        Prefs().DeleteKey(QRatingLogic::kHaveRatedKey);
        Prefs().DeleteKey(QRatingLogic::kLastFailedKey);
        record_->SetLevel(c.level);
        // 0 stands for no ad in this run; otherwise the time is set back, so 15 makes the ad 15
        // seconds old.
        AdHelper::lastTimeShowInterAd = c.secondsSinceAd < 0 ? 0 : Now() - c.secondsSinceAd;
        if (c.secondsSinceNo >= 0)
            Prefs().SetInt(QRatingLogic::kLastFailedKey, static_cast<int>(Now() - c.secondsSinceNo));
        if (c.rated) Prefs().SetInt(QRatingLogic::kHaveRatedKey, 1);
        EXPECT_EQ(Offer(c.condition), std::optional<std::string>(c.asked ? "Main_Rate_A_Dialog" : ""));
    }
}

TEST_F(Rating, LovingItThenClosingCountsAsARefusalThatStartsTheCoolDown) {
    record_->SetLevel(kFirstLevel + 1);
    ASSERT_EQ(Offer(PopCondition::m3_pass), std::optional<std::string>("Main_Rate_A_Dialog"));
    RunFrames(40);
    Top<QMainRatingADialog>()->OnLoveIt();
    RunFrames(40);
    EXPECT_EQ(Manager().FindDialogByName("Main_Rate_A_Dialog"), nullptr);
    EXPECT_FALSE(Prefs().HasKey(QRatingLogic::kLastFailedKey)) << "the first question leaves quietly";
    auto* second = Top<QMainRatingBDialog>();
    ASSERT_NE(second, nullptr);
    // Closing this dialog, not answering the first one, stamps the refusal, so the cool-down
    // counts from here.
    second->OnClose();
    RunFrames(40);
    EXPECT_EQ(Prefs().GetInt(QRatingLogic::kLastFailedKey, 0),
              static_cast<int>(QNewTimeUtils::GetServerTime()));
    EXPECT_FALSE(QRatingLogic::IsRatingTimeCdPass());
    EXPECT_FALSE(QRatingLogic::IsHaveRated());
    EXPECT_EQ(Manager().GetDialogCount(), 0);
}

TEST_F(Rating, SureRecordsTheRatingAndOpensTheReviewAndTheQuestionNeverComesBack) {
    record_->SetLevel(kFirstLevel + 1);
    Offer(PopCondition::m3_pass);
    RunFrames(40);
    Top<QMainRatingADialog>()->OnLoveIt();
    RunFrames(40);
    Top<QMainRatingBDialog>()->OnSure();
    RunFrames(40);
    EXPECT_TRUE(QRatingLogic::IsHaveRated());
    EXPECT_EQ(review_->RequestCount(), 1);
    EXPECT_EQ(review_->LaunchCount(), 1);
    EXPECT_TRUE(log_->Contains("open review over !"));
    EXPECT_TRUE(Native().OpenedAddresses().empty()) << "the store page stays shut";
    EXPECT_EQ(Manager().GetDialogCount(), 0);
    // Level and condition are still those that brought the first question, so it is the rated mark
    // that holds this one back.
    EXPECT_EQ(Offer(PopCondition::m3_pass), std::optional<std::string>(""));
}

TEST_F(Rating, AReviewThatCannotOpenSendsThePlayerToTheStorePage) {
    for (sdk::ServiceMode mode : {sdk::ServiceMode::Fail, sdk::ServiceMode::Offline}) {
        sdk::ServiceSettings::SetMode("review", mode);
        // The count is cleared for each mode, but the opened addresses add up over both, which is
        // why two equal store pages are expected at the end.
        leaves_ = 0;
        QEventManager::Instance()->Send(GameEvents::UserConfirmRateApp::Create());
        RunFrames(10);
        EXPECT_EQ(leaves_, 1);
        EXPECT_TRUE(log_->Contains("requestFlowOperation:"));
    }
    EXPECT_EQ(review_->LaunchCount(), 0);
    EXPECT_EQ(Native().OpenedAddresses(),
              (std::vector<std::string>(2, "market://details?id=org.pomvale.game")));
}

}  // namespace
}  // namespace platformtest
