/*
 * Fills the shop's list from the store table and reuses the entry objects between fills. Start
 * puts the entries placed in the scene into a pool sorted by kind, does a first fill and
 * subscribes to the events that call for another. Init hands the shown entries back to the pool,
 * asks Rows what to show and takes one entry for each row out again, loading a new one only when
 * the pool has none of that kind. _isSimplified picks the short or the full list; OnMore clears
 * it, and nothing sets it again.
 */
#include "game/shop/store/QMainIapStoreDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using RowList = std::vector<std::shared_ptr<const QTableIapStore::Entry>>;

// The sort is stable, so rows with the same Order stay in table order and do not change places
// between fills.
void SortByOrder(RowList& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

}  // namespace

void QMainIapStoreDialog::Start() {
    QGameDialogBase::Start();
    // As a home page the shop has no close button: only the pushed shop is found by its name.
    QUIManager* manager = QUIManager::Existing();
    const bool pushed = manager && manager->FindDialogByName(kDialogName) == this;
    if (closeBtn) closeBtn->SetActive(pushed);
    // The view starts at the bottom edge and ends kTitleHeight below the top: a root 1920 high
    // gives a view of 1920 - 135 = 1785.
    if (scrollView && root)
        scrollView->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, 0.0f,
                                                  root->Size().y - kTitleHeight);
    // The scene's own entries must be pooled before the first Init. GetIapItem has no template for
    // the More kind, so without moreItem in the pool the short list would end without that entry.
    PutIapItem(IapItemType::Gem, gemItem.Get());
    PutIapItem(IapItemType::Package, packageItem.Get());
    PutIapItem(IapItemType::More, moreItem.Get());
    Init();
    // The handlers keep a Ref and test it before use, because an event can arrive after the dialog
    // has gone.
    engine::Ref<QMainIapStoreDialog> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::IapInitDone>([self](GameEvents::IapInitDone* event) {
        if (self && event && event->isSuccess) self->Init();
    });
    // A purchase rebuilds the whole list instead of editing it, since Rows is the one place that
    // asks which packages can still be bought.
    events.Listen<GameEvents::IapBuyBehaviorFinished>([self](GameEvents::IapBuyBehaviorFinished* event) {
        if (self && event && event->isSuccess) self->Init();
    });
    events.Listen<GameEvents::UserDataLoaded>([self](GameEvents::UserDataLoaded*) {
        if (self) self->Init();
    });
}

// Null is ignored, so unset scene fields can be passed straight in. The type must match the item,
// because GetIapItem later hands out whatever lies under that key.
void QMainIapStoreDialog::PutIapItem(IapItemType type, QIapItemBase* item) {
    if (!item) return;
    item->Owner().SetActive(false);
    if (cacheRoot) item->Owner().SetParent(&cacheRoot->Owner(), false);
    _cache[type].emplace_back(item);
}

// Takes the oldest pooled entry of the kind, dropping references that have become null on the way,
// and loads a template only if none is left. The entry leaves the pool, so the caller has to add
// it to _iapItemShowList for the next Init to return it. The result is null if nothing could be
// found or loaded.
QIapItemBase* QMainIapStoreDialog::GetIapItem(IapItemType type) {
    QIapItemBase* item = nullptr;
    auto& pooled = _cache[type];
    while (!pooled.empty() && !item) {
        item = pooled.front().Get();
        pooled.erase(pooled.begin());
    }
    if (item && itemRoot) {
        item->Owner().SetParent(&itemRoot->Owner(), false);
        CommonUtils::Normalize(item->Owner().GetTransform());
    }
    if (!item && (type == IapItemType::Package || type == IapItemType::Gem) && itemRoot) {
        QNewResourceManager* resources = QNewResourceManager::Instance();
        const char* name = type == IapItemType::Package ? "IapPackageItem" : "IapGemItem";
        engine::GameObject* made =
            resources ? resources->LoadFromAssetBundle(kBundle, name, true, &itemRoot->Owner()) : nullptr;
        item = made ? made->GetComponent<QIapItemBase>() : nullptr;
    }
    if (item) item->Owner().SetActive(true);
    return item;
}

int QMainIapStoreDialog::PackageSpriteNumber(const std::string& resIcon) {
    const char last = resIcon.empty() ? '1' : resIcon.back();
    // The cast is needed because isdigit is undefined for negative values, which bytes above 127
    // have where char is signed.
    const int number = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 1;
    // Only the last character counts: a name ending in 12 gives 2, one ending in 8 is held at 5,
    // and a final 0 is raised to 1.
    return std::clamp(number, 1, 5);
}

std::shared_ptr<const engine::Sprite> QMainIapStoreDialog::GetPackageSprite(
    const std::string& resIcon) const {
    // Picture numbers start at 1 and the list at 0. The list is filled in the scene and may be
    // shorter than five, hence the bounds test.
    const std::size_t index = static_cast<std::size_t>(PackageSpriteNumber(resIcon) - 1);
    if (index >= packageSprites.size()) return nullptr;
    const std::string& name = packageSprites[index];
    const auto colon = name.find(':');
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (!resources || colon == std::string::npos) return nullptr;
    return resources->LoadFromAssetBundle<engine::Sprite>(name.substr(0, colon), name.substr(colon + 1));
}

std::vector<std::pair<std::shared_ptr<const QTableIapStore::Entry>, IapItemType>> QMainIapStoreDialog::Rows(
    bool simplified, float screenRatio) {
    std::vector<std::pair<std::shared_ptr<const QTableIapStore::Entry>, IapItemType>> shown;
    const auto& rows = QTableManager::Instance().GetIapStore().entries();
    if (simplified) {
        RowList gems;
        RowList packs;
        for (const auto& row : rows) {
            if (QIapHelper::IsType(*row, IapItemType::Gem)) gems.push_back(row);
            if (QIapHelper::IsType(*row, IapItemType::Package) && QIapHelper::IsPackageCanBuy(*row))
                packs.push_back(row);
        }
        SortByOrder(gems);
        SortByOrder(packs);
        // With a single package left, one is shown and no extra gem pack takes the free place.
        for (std::size_t i = 0; i < std::min<std::size_t>(2, packs.size()); ++i)
            shown.emplace_back(packs[i], IapItemType::Package);
        // A 1080 by 2340 screen has a ratio of about 2.17 and gets two gem packs; 1080 by 1920 has
        // about 1.78 and gets one.
        const std::size_t gemCount = screenRatio > kTallScreen ? 2 : 1;
        for (std::size_t i = 0; i < std::min(gemCount, gems.size()); ++i)
            shown.emplace_back(gems[i], IapItemType::Gem);
        return shown;
    }
    RowList all;
    for (const auto& row : rows) {
        const bool gem = QIapHelper::IsType(*row, IapItemType::Gem);
        if ((gem || QIapHelper::IsType(*row, IapItemType::Package)) && QIapHelper::IsPackageCanBuy(*row))
            all.push_back(row);
    }
    // Here both kinds are sorted together, so gem packs and packages mix by Order, unlike the
    // short list, which puts its packages first.
    SortByOrder(all);
    for (const auto& row : all)
        shown.emplace_back(
            row, QIapHelper::IsType(*row, IapItemType::Gem) ? IapItemType::Gem : IapItemType::Package);
    return shown;
}

// Uses the UI root's size, or the canvas constant when there is no root. A width of zero gives 0,
// which Rows treats as not tall.
float QMainIapStoreDialog::ScreenRatio() const {
    glm::vec2 screen = engine::RectTransform::kCanvasSize;
    if (QUIManager* manager = QUIManager::Existing()) {
        if (auto* rootRect = manager->RootRect()) screen = rootRect->Size();
    }
    return screen.x > 0.0f ? screen.y / screen.x : 0.0f;
}

void QMainIapStoreDialog::Init() {
    // Everything shown goes back first, so that the loop below can reuse these objects instead of
    // loading more.
    for (auto& item : _iapItemShowList) {
        if (item) PutIapItem(item->GetIapType(), item.Get());
    }
    _iapItemShowList.clear();
    for (const auto& [row, type] : Rows(_isSimplified, ScreenRatio())) {
        QIapItemBase* item = GetIapItem(type);
        if (!item) continue;
        item->Init(this, row, type);
        // The index is the number of entries shown so far, not the row's position, so a row
        // skipped for want of an entry leaves no gap.
        item->Owner().SetSiblingIndex(static_cast<int>(_iapItemShowList.size()));
        _iapItemShowList.emplace_back(item);
    }
    if (!_isSimplified) return;
    if (QIapItemBase* more = GetIapItem(IapItemType::More)) {
        // This entry stands for no table row, so it is given null.
        more->Init(this, nullptr, IapItemType::More);
        _iapItemShowList.emplace_back(more);
        more->Owner().SetAsLastSibling();
    }
}

void QMainIapStoreDialog::OnMore() {
    _isSimplified = false;
    Init();
}

POMVALE_COMPONENT(QMainIapStoreDialog, "QMainIapStoreDialog", QGameDialogBase)
