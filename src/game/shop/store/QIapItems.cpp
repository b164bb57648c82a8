/*
 * Fills the shop's entries from store rows and sends a purchase request when one is bought.
 * QIapItemBase::Init stores the row first, since the gem and bundle items read it back from _entry
 * for price and contents. A bundle can be initialised repeatedly: QPackageItem::Init returns the
 * goods shown before to a pool, sorts the row's drops into gems, unlimited energy and other goods,
 * picks the matching pair of grids and fills them through TakeGoods, which reuses pooled views
 * before loading new ones. Buy only sends an event; it grants nothing itself.
 */
#include "game/shop/store/QIapItems.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/types/ItemType.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/gametools/QGameTools.h"
#include "game/platform/QIAPManager.h"
#include "game/shop/store/QMainIapStoreDialog.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

void SetPlain(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* target = label.Get()) target->SetText(text);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The name has the form bundle:asset and is split at the first colon, so "shop:panel" loads panel
// from shop. Without a colon the result is null and the caller keeps its current sprites.
std::shared_ptr<const engine::Sprite> SpriteOf(const std::string& qualified) {
    QNewResourceManager* resources = QNewResourceManager::Instance();
    const auto colon = qualified.find(':');
    if (!resources || colon == std::string::npos) return nullptr;
    return resources->LoadFromAssetBundle<engine::Sprite>(qualified.substr(0, colon),
                                                          qualified.substr(colon + 1));
}

}  // namespace

// --- QIapItemBase ---

void QIapItemBase::Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
                        IapItemType type) {
    _parent = parent;
    _entry = std::move(row);
    _type = type;
}

void QIapItemBase::Buy() {
    if (!_entry) return;
    // The false is isDebug, which sends the request to the store manager rather than the debug
    // purchase.
    if (QEventManager* bus = QEventManager::Existing())
        bus->Send(GameEvents::BuyProduct::Create(_entry, false));
}

std::string QIapItemBase::PriceText(const QTableIapStore::Entry& row) {
    QIAPManager* manager = QIAPManager::Existing();
    if (manager && manager->IsInitialized()) return manager->GetProductPrice(row);
    base::Log::Info("Iap Initialized Failed");
    return QIAPManager::FallbackPrice(row);
}

// --- QGoodsItem ---

void QGoodsItem::Init(int itemId, int count) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (row && resources && icon)
        icon->SetSprite(resources->LoadFromAssetBundle<engine::Sprite>("common", row->Icon()));
    SetPlain(num, fmt::format("x{0}", count));
}

// --- QGemItem ---

void QGemItem::Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
                    IapItemType type) {
    QIapItemBase::Init(parent, std::move(row), type);
    if (gemIcon && parent) {
        // Gem packs share one picture, whatever the row's IconRes says.
        gemIcon->SetSprite(parent->GetPackageSprite("1"));
        gemIcon->SetNativeSize();
    }
    if (!_entry) return;
    SetPlain(price, PriceText(*_entry));
    if (_entry->GetDropByIndex(0) <= 0) return;
    auto items = QDropHelper::GetDropItems(_entry->GetDropByIndex(0), false);
    if (!items || items->empty()) return;
    // The last entry supplies the number; back() is valid because an empty drop returned above.
    SetPlain(count, std::to_string(items->back().second.count));
}

// --- QPackageItem ---

QGoodsItem* QPackageItem::TakeGoods(engine::RectTransform& grid) {
    QGoodsItem* goods = nullptr;
    // A pooled good may have been destroyed, leaving a null reference; such entries are dropped
    // until a live one turns up or the pool runs out.
    while (!_cache.empty() && !goods) {
        goods = _cache.front().Get();
        _cache.pop_front();
    }
    if (!goods) {
        QNewResourceManager* resources = QNewResourceManager::Instance();
        engine::GameObject* made = resources
                                       ? resources->LoadFromAssetBundle(QMainIapStoreDialog::kBundle,
                                                                        "IapGoodsItem", true, &grid.Owner())
                                       : nullptr;
        goods = made ? made->GetComponent<QGoodsItem>() : nullptr;
        if (!goods) return nullptr;
    }
    // Pooled goods arrive inactive and possibly under cacheRoot, so parent, transform and
    // visibility are set again for reused and new ones alike.
    goods->Owner().SetParent(&grid.Owner(), false);
    CommonUtils::Normalize(goods->Owner().GetTransform());
    goods->Owner().SetActive(true);
    _shown.emplace_back(goods);
    return goods;
}

void QPackageItem::Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
                        IapItemType type) {
    QIapItemBase::Init(parent, std::move(row), type);
    if (!_entry) return;
    if (packageIcon && parent) {
        packageIcon->SetSprite(parent->GetPackageSprite(_entry->IconRes()));
        packageIcon->SetNativeSize();
    }
    SetPlain(price, PriceText(*_entry));

    // Marks 1 and 2 show the badge, as popular and best value; 3 shows no badge but switches to
    // the special background.
    const int mark = _entry->MarkType();
    Show(markBadge.Get(), mark == 1 || mark == 2);
    if (markLabel && (mark == 1 || mark == 2))
        QLocalizeLabel::SetText(*markLabel, mark == 2 ? "TID_UI_BEST_VALUE" : "TID_UI_POPULAR");
    if (!_entry->Title().empty()) {
        for (auto* label : {titleSpecialLabel.Get(), titleNormalLabel.Get()})
            if (label) QLocalizeLabel::SetText(*label, _entry->Title());
    }
    const bool special = mark == 3;
    Show(normalBg.Get(), !special);
    Show(specialBg.Get(), special);

    // The placed good is the first of the pool; every good shown before goes back to it.
    if (goodsTemplate && !_templatePooled) {
        // Init can run again, and the flag lets the template in only once. A second entry in the
        // pool would hand one object out for two goods.
        _templatePooled = true;
        goodsTemplate->Owner().SetActive(false);
        _cache.push_back(goodsTemplate);
    }
    for (auto& shown : _shown) {
        if (!shown) continue;
        shown->Owner().SetActive(false);
        if (cacheRoot) shown->Owner().SetParent(cacheRoot.Get(), false);
        _cache.push_back(shown);
    }
    // Cleared because these references now sit in _cache; keeping them would pool them twice on
    // the next Init.
    _shown.clear();

    // This roll serves the display; an accepted purchase makes its own call.
    QDropHelper::DropDict totals = QIapHelper::GetIapEntryDrop(_entry.get());
    const int gemId = QGameTools::GetItemIdOfType(ItemType::GEM);
    const int unlimitedId = QGameTools::GetItemIdOfType(ItemType::UNLIMITED_ENERGY);
    bool hasUnlimited = false;
    std::vector<std::pair<int, int>> goods;
    for (const auto& [itemId, item] : totals) {
        if (itemId == gemId) {
            SetPlain(gemLabel, std::to_string(item.count));
        } else if (itemId == unlimitedId) {
            hasUnlimited = true;
            // The item's count is a duration in seconds: 7200 shows 2 hours and 5400 shows 1.
            if (unlimitedEnergyLabel)
                QLocalizeLabel::SetText(*unlimitedEnergyLabel, "TID_CODE_HOURS", UnlimitedHours(item.count));
        } else {
            goods.emplace_back(itemId, item.count);
        }
    }
    Show(unlimitedEnergy.Get(), hasUnlimited);
    // At most one pair of grids is visible: 1 and 2 with unlimited energy, 3 and 4 without.
    for (auto* grid : {grid1.Get(), grid2.Get()}) Show(grid ? &grid->Owner() : nullptr, hasUnlimited);
    for (auto* grid : {grid3.Get(), grid4.Get()}) Show(grid ? &grid->Owner() : nullptr, !hasUnlimited);
    const std::string& gridSprite = special ? specialGridSprite : normalGridSprite;
    if (auto sprite = SpriteOf(gridSprite)) {
        for (auto* grid : {grid1.Get(), grid2.Get(), grid3.Get(), grid4.Get()}) {
            if (auto* image = grid ? grid->Owner().GetComponent<engine::UiImage>() : nullptr)
                image->SetSprite(sprite);
        }
        if (unlimitedEnergyBg) unlimitedEnergyBg->SetSprite(sprite);
    }
    engine::RectTransform* first = hasUnlimited ? grid1.Get() : grid3.Get();
    engine::RectTransform* second = hasUnlimited ? grid2.Get() : grid4.Get();
    // A row with nothing in it is not shown as an empty panel.
    if (first && goods.empty()) first->Owner().SetActive(false);
    // Four goods fit the first row, so the second appears from the fifth on. This has to follow
    // the switching of the pairs above, which would show the row again.
    if (second && goods.size() <= kGoodsPerRow) second->Owner().SetActive(false);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // With 6 goods, indexes 0 to 3 go to the first row and 4 and 5 to the second, which also
        // takes anything past the eighth.
        engine::RectTransform* grid = i < kGoodsPerRow ? first : second;
        if (!grid) continue;
        if (QGoodsItem* view = TakeGoods(*grid)) view->Init(goods[i].first, goods[i].second);
    }
}

POMVALE_COMPONENT(QIapItemBase, "QIapItemBase", QComponentBase)
POMVALE_COMPONENT(QGoodsItem, "QGoodsItem", QComponentBase)
POMVALE_COMPONENT(QGemItem, "QGemItem", QIapItemBase)
POMVALE_COMPONENT(QPackageItem, "QPackageItem", QIapItemBase)
