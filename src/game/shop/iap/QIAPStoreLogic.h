#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "game/config/tables/QTableIapStore.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/IapBuyError.h"
#include "game/core/types/ReceiptItem.h"
#include "game/home/rewards/QDropHelper.h"

namespace GameEvents {
struct BuyProduct;
struct BuyProductDone;
}  // namespace GameEvents

// The purchase flow: it starts a purchase with the waiting overlay, and when the store answers,
// records each completed receipt, grants what its row brings, shows the rewards one dialog after
// the other, or shows the failed dialog.
class QIAPStoreLogic : public QLogicBase {
public:
    static constexpr const char* kFailedDialog = "Main_Iap_Failed_Dialog";
    static constexpr const char* kSuperSaleDialog = "Main_Super_Sale_Dialog";

    void registerEvents() override;

    // Records and grants the receipts; true when at least one matched a store row.
    bool UserAcceptIap(const std::vector<ReceiptItem>& receipts, bool isDebug);
    void HandleBuyError(IapBuyError error);
    // Shows the queued rewards one by one, each when the one before is closed.
    void HandleProductDrop(std::shared_ptr<std::deque<QDropHelper::DropDict>> queue,
                           std::function<void()> callback);
    void SendIapBI(int iapId, const std::string& name, std::int64_t gemsBefore);
    // Grants a row as the store would, without it (debug panel).
    void EditorBuyProduct(const QTableIapStore::Entry& row);
    static std::string GetIapEntryDropIds(const QTableIapStore::Entry& row);
    // The debug panel's text of each error.
    static const char* ErrorText(IapBuyError error);

private:
    void OnBuyProduct(GameEvents::BuyProduct* event);
    void OnBuyProductDone(GameEvents::BuyProductDone* event);
    void OnRestore();
};
