/*
 * Plays whole purchases and ad showings against the local store and ad services, with lambdas in
 * place of the price list, the clock, the confirm page and the ad page. Requests return before
 * their results are reported; draining the main PostQueue stands for the frames in which the
 * answers arrive. The store tests go through a fixture that starts the store and collects a
 * purchase's outcome. The ad test does its own setup and writes the listener calls down in order,
 * so it can compare the complete sequence.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/PostQueue.h"
#include "sdk/ads/local/LocalAds.h"
#include "sdk/service/ServiceSettings.h"
#include "sdk/store/local/LocalStore.h"

namespace {

class StoreStandIn : public ::testing::Test {
protected:
    StoreStandIn() {
        sdk::ServiceSettings::ResetForTests();
        base::PostQueue::Main().Clear();
        sdk::LocalStore::Options options;
        // An id without a price gives nullopt, which is how "unpriced" can be requested at start
        // and still not be on sale.
        options.dollarPrice = [](const std::string& id) -> std::optional<float> {
            if (id == "gems") return 4.99f;
            return std::nullopt;
        };
        // A fixed time lets the purchase's time stamp be compared exactly.
        options.now = [] { return std::int64_t{1700000000}; };
        store_ = std::make_unique<sdk::LocalStore>(options);
    }
    ~StoreStandIn() override { sdk::ServiceSettings::ResetForTests(); }

    // Tests that look up or buy products call this first. The drain is needed because the result
    // of Initialize arrives through the queue.
    void Start() {
        store_->Initialize({{"gems", true}, {"unpriced", true}},
                           [this](auto failure) { startFailure_ = failure; });
        base::PostQueue::Main().Drain();
    }

    // One purchase: what the store answered, after the frames that carry its answer.
    struct Outcome {
        // Tells a purchase that got no answer, as in Hang mode, from one that failed with Unknown,
        // the value failure starts with.
        bool answered = false;
        std::optional<sdk::StorePurchase> purchase;
        sdk::StoreFailure failure = sdk::StoreFailure::Unknown;
    };
    Outcome Buy(const std::string& id) {
        Outcome outcome;
        // The callback writes into a local of this function through a reference, so the answer has
        // to arrive during the drains below, before Buy returns.
        store_->Purchase(id,
                         [&outcome](std::optional<sdk::StorePurchase> purchase, sdk::StoreFailure failure) {
                             outcome = {true, purchase, failure};
                         });
        EXPECT_FALSE(outcome.answered) << "a store never answers inside the call";
        // An answer may take several posted steps, as work run in one frame can post more for the
        // next; three drains leave room for that.
        for (int frame = 0; frame < 3; ++frame) base::PostQueue::Main().Drain();
        return outcome;
    }

    std::unique_ptr<sdk::LocalStore> store_;
    // Starts out as a failure so that success has to overwrite it with an empty value. A callback
    // that never ran would leave AppNotKnown and fail the test.
    std::optional<sdk::StoreInitFailure> startFailure_ = sdk::StoreInitFailure::AppNotKnown;
};

TEST_F(StoreStandIn, PricesFollowTheCountrysCurrency) {
    struct Case {
        const char* country;
        float dollars;
        const char* text;
    };
    // More than the sign changes: 4.99 dollars becomes 3.99 in pounds and 750 without decimals in
    // yen, and the German text has a decimal comma with the sign at the end. BR is shown in
    // dollars with the amount unchanged.
    for (const Case& c :
         {Case{"US", 4.99f, "$4.99"}, Case{"DE", 4.99f, "4,99 \u20AC"}, Case{"GB", 4.99f, "\u00A33.99"},
          Case{"JP", 4.99f, "\u00A5750"}, Case{"BR", 0.99f, "$0.99"}}) {
        EXPECT_EQ(sdk::LocalStore::PriceIn(c.country, c.dollars).localizedPriceString, c.text) << c.country;
    }
}

TEST_F(StoreStandIn, StartsWithThePricedProductsOnly) {
    Start();
    EXPECT_FALSE(startFailure_.has_value());
    ASSERT_TRUE(store_->Product("gems"));
    EXPECT_EQ(store_->Product("gems")->localizedPriceString, "$4.99");
    EXPECT_FALSE(store_->Product("unpriced"));
}

TEST_F(StoreStandIn, ThePlayersAnswerOnTheConfirmPageDecides) {
    Start();
    bool buy = true;
    int pagesShown = 0;
    // buy is captured by reference, so changing it later changes the player's answer without
    // setting a new page.
    store_->SetConfirm([&](const sdk::StoreProduct& product, std::function<void(bool)> answer) {
        ++pagesShown;
        EXPECT_EQ(product.productId, "gems");
        answer(buy);
    });
    Outcome bought = Buy("gems");
    ASSERT_TRUE(bought.purchase);
    EXPECT_EQ(bought.purchase->productId, "gems");
    EXPECT_EQ(bought.purchase->timeStamp, 1700000000);
    // A paid purchase stays pending under its transaction id until the game confirms that it has
    // handled it.
    EXPECT_EQ(store_->PendingTransactions().count(bought.purchase->transactionId), 1u);
    store_->ConfirmPending(bought.purchase->transactionId);
    EXPECT_TRUE(store_->PendingTransactions().empty());

    buy = false;
    Outcome cancelled = Buy("gems");
    EXPECT_TRUE(cancelled.answered);
    EXPECT_FALSE(cancelled.purchase);
    EXPECT_EQ(cancelled.failure, sdk::StoreFailure::UserCancelled);
    EXPECT_EQ(pagesShown, 2);
}

TEST_F(StoreStandIn, FaultSwitchesAndUnknownProductsFailWithoutAPage) {
    Start();
    // Set for the whole test, so a page shown in any of the four cases below is reported as a
    // failure.
    store_->SetConfirm(
        [](const sdk::StoreProduct&, std::function<void(bool)>) { ADD_FAILURE() << "no page expected"; });
    EXPECT_EQ(Buy("unpriced").failure, sdk::StoreFailure::ProductUnavailable);
    // The switches come after Start, so start-up itself succeeds and the fault hits the purchase.
    // Setting a mode replaces the one before it.
    sdk::ServiceSettings::SetMode("store", sdk::ServiceMode::Fail);
    EXPECT_EQ(Buy("gems").failure, sdk::StoreFailure::PaymentDeclined);
    sdk::ServiceSettings::SetMode("store", sdk::ServiceMode::Offline);
    EXPECT_EQ(Buy("gems").failure, sdk::StoreFailure::PurchasingUnavailable);
    sdk::ServiceSettings::SetMode("store", sdk::ServiceMode::Hang);
    EXPECT_FALSE(Buy("gems").answered);
}

// Has no fixture, so it resets the shared modes and queue itself.
TEST(AdsStandIn, AShownRewardedAdReportsDisplayRewardAndHideInLaterFrames) {
    sdk::ServiceSettings::ResetForTests();
    base::PostQueue::Main().Clear();
    std::vector<std::string> heard;
    // Holds the page's closing callback so the test can choose the moment and the result. It is
    // declared before ads and therefore outlives it, as the page lambda refers to it.
    std::function<void(bool)> finish;
    // The page covers the screen at once, and ends when the test says.
    sdk::LocalAds ads(
        sdk::LocalAds::Options{[&finish](sdk::AdKind, const std::string&, std::function<void()> shown,
                                         std::function<void(bool)> done) {
            shown();
            finish = std::move(done);
        }});
    sdk::AdListener listener;
    listener.loaded = [&](const std::string& id) { heard.push_back("loaded " + id); };
    listener.displayed = [&](const std::string&) { heard.push_back("displayed"); };
    listener.rewarded = [&](const std::string&) { heard.push_back("rewarded"); };
    listener.hidden = [&](const std::string&) { heard.push_back("hidden"); };
    listener.displayFailed = [&](const std::string&, const std::string&) {
        heard.push_back("display failed");
    };
    ads.SetListener(sdk::AdKind::Rewarded, listener);

    // Showing without a loaded ad is reported through displayFailed, the first entry in the
    // expected list.
    ads.Show(sdk::AdKind::Rewarded, "rv");  // nothing loaded yet
    ads.Load(sdk::AdKind::Rewarded, "rv");
    EXPECT_FALSE(ads.IsReady(sdk::AdKind::Rewarded, "rv"));
    base::PostQueue::Main().Drain();
    EXPECT_TRUE(ads.IsReady(sdk::AdKind::Rewarded, "rv"));
    ads.Show(sdk::AdKind::Rewarded, "rv");
    EXPECT_FALSE(ads.IsReady(sdk::AdKind::Rewarded, "rv")) << "a shown ad is used up";
    base::PostQueue::Main().Drain();
    base::PostQueue::Main().Drain();
    base::PostQueue::Main().Drain();
    ASSERT_TRUE(finish);
    // True means watched to the end: one drain then brings the reward and after it the hide, in
    // that order.
    finish(true);
    base::PostQueue::Main().Drain();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"display failed", "loaded rv", "displayed", "rewarded", "hidden"}));

    // Closed before its end: hidden without the reward.
    heard.clear();
    // The first ad was used up by being shown, so a second showing needs its own load.
    ads.Load(sdk::AdKind::Rewarded, "rv");
    base::PostQueue::Main().Drain();
    ads.Show(sdk::AdKind::Rewarded, "rv");
    base::PostQueue::Main().Drain();
    finish(false);
    base::PostQueue::Main().Drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded rv", "displayed", "hidden"}));
}

}  // namespace
