/*
 * Follows a purchase from the BuyProduct event to the player's record, with LocalStore in place of
 * a platform store, and checks what was granted and which events were sent in which order. The
 * PurchaseFlow fixture loads the tables, installs the store, starts the logic and then listens; a
 * normal purchase also needs StartStore before Buy. The last tests look at the rows the shop
 * dialog shows and at two small number helpers.
 */
#include <string>
#include <vector>

#include "../playerdata/PersistFixture.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/platform/QIAPManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/shop/iap/QIAPStoreLogic.h"
#include "game/shop/store/QMainIapStoreDialog.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/service/ServiceSettings.h"
#include "sdk/store/local/LocalStore.h"

namespace {

// The purchase flow over the shipped store rows and the stand-in store, which completes every
// purchase unless its fault switch says otherwise.
class PurchaseFlow : public persisttest::PersistFixture {
public:
    PurchaseFlow() {
        // The tables come from the source tree, so the ids, gem amounts and row orders expected
        // below depend on their contents and change with them.
        const std::filesystem::path tables = std::filesystem::path(POMVALE_SOURCE_DIR) / "assets/tables";
        for (const char* key : {"iap_store", "drop", "drop_group"})
            LoadTable(key, tables / (std::string(key) + ".json"));
        sdk::LocalStore::Options options;
        // A product id without a price row gives no price at all, which keeps it apart from a
        // price of zero.
        options.dollarPrice = [](const std::string& id) -> std::optional<float> {
            float dollars = 0.0f;
            if (!playerdata::FindIapPriceByProductIdIgnoreCase(id, dollars)) return std::nullopt;
            return dollars;
        };
        sdk::StoreService::Install(std::make_unique<sdk::LocalStore>(options));
        QMainThreadRunner::Init();
        StartLogic();
        // Points at the logic that the runtime holds; the fixture does not own it.
        store_ = &QGameRuntime::Instance()->AddLogicActive<QIAPStoreLogic>();
        auto* bus = QEventManager::Instance();
        listeners_.push_back(
            bus->Listen<GameEvents::IapBuyBehaviorFinished>([this](GameEvents::IapBuyBehaviorFinished* e) {
                sent.push_back(e->isSuccess ? "finished ok" : "finished failed");
            }));
        listeners_.push_back(bus->Listen<GameEvents::BI_IapError>(
            [this](GameEvents::BI_IapError* e) { sent.push_back("error " + std::to_string(e->errorCode)); }));
        listeners_.push_back(bus->Listen<GameEvents::BI_Iap>(
            [this](GameEvents::BI_Iap* e) { sent.push_back("bought " + std::to_string(e->iapStoreId)); }));
        listeners_.push_back(
            bus->Listen<GameEvents::BuySuperSale>([this](auto*) { sent.push_back("super sale"); }));
    }
    ~PurchaseFlow() override {
        // The installed store and the service modes are global, so a mode set by one test would
        // otherwise carry over into the next.
        sdk::StoreService::Install(nullptr);
        sdk::ServiceSettings::ResetForTests();
    }

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    void StartStore() {
        Send(GameEvents::IapInit::Create());
        RunFrames(3);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(QIAPManager::Instance()->IsInitialized());
        // Drops whatever starting the store sent, so tests compare purchase events alone.
        sent.clear();
    }
    // The frames give the store time to answer before the test looks. A debug purchase is granted
    // even if StartStore was never called, as the tests for 312 and 202 rely on.
    void Buy(int iapId, bool isDebug = false) {
        Send(GameEvents::BuyProduct::Create(QTableManager::Instance().GetIapStoreByID(iapId), isDebug));
        RunFrames(4);
    }

    QIAPStoreLogic* store_ = nullptr;
    std::vector<std::string> sent;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(PurchaseFlow, ABoughtGemPackGrantsItsGemsAndIsRecorded) {
    StartStore();
    const auto before = Record().GetGems();
    Buy(101);
    EXPECT_EQ(Record().GetGems(), before + 120);
    ASSERT_EQ(Record().iapData().productList().size(), 1u);
    EXPECT_EQ(Record().iapData().productList().front().productId, "org.pomvale.game.gems_120");
    // The analytics event comes before the finished event.
    EXPECT_EQ(sent, (std::vector<std::string>{"bought 101", "finished ok"}));
    EXPECT_EQ(QIAPManager::Instance()->GetProductPrice(*QTableManager::Instance().GetIapStoreByID(101)),
              "$1.99");
}

TEST_F(PurchaseFlow, APurchaseBeforeTheStoreStartedFailsAsNotInitialized) {
    const auto before = Record().GetGems();
    Buy(103);
    EXPECT_EQ(Record().GetGems(), before);
    // Error 1 marks a store that was not started; a declined, offline or cancelled purchase gives
    // error 3.
    EXPECT_EQ(sent, (std::vector<std::string>{"error 1", "finished failed"}));
}

TEST_F(PurchaseFlow, DeclinedAndOfflinePurchasesGrantNothingAndSayWhy) {
    StartStore();
    for (sdk::ServiceMode mode : {sdk::ServiceMode::Fail, sdk::ServiceMode::Offline}) {
        // The mode is set after StartStore, so initialization succeeds and only the purchase
        // fails.
        sdk::ServiceSettings::SetMode("store", mode);
        sent.clear();
        const auto before = Record().GetGems();
        Buy(103);
        EXPECT_EQ(Record().GetGems(), before) << sdk::ServiceModeName(mode);
        EXPECT_TRUE(Record().iapData().productList().empty());
        EXPECT_EQ(sent, (std::vector<std::string>{"error 3", "finished failed"}))
            << sdk::ServiceModeName(mode);
    }
}

TEST_F(PurchaseFlow, ACancelledPurchaseOnTheConfirmPageGrantsNothing) {
    auto store = std::make_unique<sdk::LocalStore>(sdk::LocalStore::Options{
        "US",
        [](const std::string&) -> std::optional<float> { return 9.99f; },
        [](const sdk::StoreProduct&, std::function<void(bool)> answer) { answer(false); },
        {}});
    // Replaces the fixture's store before StartStore, so initialization already runs against the
    // one whose confirm step answers no.
    sdk::StoreService::Install(std::move(store));
    StartStore();
    const auto before = Record().GetGems();
    Buy(103);
    EXPECT_EQ(Record().GetGems(), before);
    EXPECT_EQ(sent, (std::vector<std::string>{"error 3", "finished failed"}));
}

TEST_F(PurchaseFlow, ASuperSalePackMovesTheSaleOnOnceAndADebugGrantSendsNoAnalytics) {
    // Starts the count at 2 so that the reset to 0 after the purchase can be seen.
    Record().superSaleData().SetNeedGemTimes(2);
    RunFrames(3);
    sent.clear();
    Buy(312, true);
    EXPECT_EQ(sent, (std::vector<std::string>{"super sale", "finished ok"}));
    EXPECT_EQ(Record().superSaleData().needGemTimes(), 0) << "a purchase starts the shortage count again";
    // A debug grant skips the "bought" event but is still entered in the product list.
    EXPECT_EQ(Record().iapData().productList().size(), 1u);
}

TEST_F(PurchaseFlow, AReceiptOfNoKnownProductGrantsNothing) {
    const auto before = Record().GetGems();
    // Calls the logic directly, without the store: neither a foreign product id nor an empty list
    // of receipts is accepted.
    EXPECT_FALSE(store_->UserAcceptIap({{"t-1", "org.other.game.gems", 1}}, false));
    EXPECT_FALSE(store_->UserAcceptIap({}, false));
    EXPECT_EQ(Record().GetGems(), before);
    EXPECT_TRUE(Record().iapData().productList().empty());
}

}  // namespace

namespace {

std::vector<int> ShownIds(bool simplified, float ratio) {
    std::vector<int> ids;
    for (const auto& [row, type] : QMainIapStoreDialog::Rows(simplified, ratio)) ids.push_back(row->Id());
    return ids;
}

// The ratio is height to width: 1.78 has room for three rows and 2.17 for a fourth. Once 202 is
// bought to its limit, 203 moves into the short list and it stays at three, while the full list
// loses exactly one row.
TEST_F(PurchaseFlow, TheShopsShortListFitsTheScreenAndDropsABundleBoughtToItsLimit) {
    EXPECT_EQ(ShownIds(true, 1920.0f / 1080.0f), (std::vector<int>{202, 201, 101}));
    EXPECT_EQ(ShownIds(true, 2340.0f / 1080.0f), (std::vector<int>{202, 201, 101, 102}));
    // Measured and not written as a number, so adding rows to the table does not break the
    // comparison.
    const std::size_t full = ShownIds(false, 1.78f).size();
    Buy(202, true);
    EXPECT_EQ(ShownIds(true, 1.78f), (std::vector<int>{201, 203, 101}));
    EXPECT_EQ(ShownIds(false, 1.78f).size(), full - 1);
}

// Picture numbers are held between 1 and 5, so 7 gives 5 and 0 gives 1, and a name without a
// number also gives 1. Hours are seconds divided by 3600: 90000 gives 25.
TEST(ShopEntries, PackPicturesAndUnlimitedHoursFollowTheirNumbers) {
    EXPECT_EQ(QMainIapStoreDialog::PackageSpriteNumber("pack_3"), 3);
    EXPECT_EQ(QMainIapStoreDialog::PackageSpriteNumber("pack_7"), 5);
    EXPECT_EQ(QMainIapStoreDialog::PackageSpriteNumber("pack_0"), 1);
    EXPECT_EQ(QMainIapStoreDialog::PackageSpriteNumber("chest"), 1);
    EXPECT_EQ(QPackageItem::UnlimitedHours(86400), 24);
    EXPECT_EQ(QPackageItem::UnlimitedHours(90000), 25);
}

}  // namespace
