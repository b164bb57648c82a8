/*
 * Declares the views of a shop: a base that holds the store row and buys it, a gem pack, a bundle,
 * and the single good a bundle repeats. Init ties a view to its row; the overrides run the base
 * version first and then write to the referenced widgets. The Describe templates list fields and
 * methods under string names, and those of the derived entries call the base's so Buy is listed
 * for them too. A bundle keeps its goods between calls, moving them between _shown and _cache.
 */
#pragma once

#include <deque>
#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/config/tables/QTableIapStore.h"
#include "game/core/base/QComponentBase.h"
#include "game/shop/iap/QIapHelper.h"

class QMainIapStoreDialog;

// One shop entry: its store row, its kind and the shop it shows in. Its button buys the row.
class QIapItemBase : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("Buy", &QIapItemBase::Buy);
    }

    virtual void Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
                      IapItemType type);
    void Buy();
    IapItemType GetIapType() const { return _type; }
    // Null before Init or after a null row; otherwise borrowed from _entry, so do not keep it past
    // the next Init.
    const QTableIapStore::Entry* entry() const { return _entry.get(); }

    // The row's price: the store's text once the store has started, else "$" and two decimals.
    static std::string PriceText(const QTableIapStore::Entry& row);

protected:
    std::shared_ptr<const QTableIapStore::Entry> _entry;
    IapItemType _type = IapItemType::More;
    QMainIapStoreDialog* _parent = nullptr;
};

// One good of a bundle: its icon and "x5".
class QGoodsItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("icon", &QGoodsItem::icon);
        c.Field("num", &QGoodsItem::num);
    }
    void Init(int itemId, int count);

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
};

// A gem pack: the gem pile, its gems and its price.
class QGemItem : public QIapItemBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        QIapItemBase::Describe(c);
        c.Field("gemIcon", &QGemItem::gemIcon);
        c.Field("count", &QGemItem::count);
        c.Field("price", &QGemItem::price);
    }
    void Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
              IapItemType type) override;

    engine::Ref<engine::UiImage> gemIcon;
    engine::Ref<engine::UiText> count;
    engine::Ref<engine::UiText> price;
};

// A bundle: its picture, title and mark, its gems, unlimited energy and other goods in two rows.
class QPackageItem : public QIapItemBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        QIapItemBase::Describe(c);
        c.Field("packageIcon", &QPackageItem::packageIcon);
        c.Field("grid1", &QPackageItem::grid1);
        c.Field("grid2", &QPackageItem::grid2);
        c.Field("grid3", &QPackageItem::grid3);
        c.Field("grid4", &QPackageItem::grid4);
        c.Field("specialGridSprite", &QPackageItem::specialGridSprite);
        c.Field("normalGridSprite", &QPackageItem::normalGridSprite);
        c.Field("unlimitedEnergy", &QPackageItem::unlimitedEnergy);
        c.Field("unlimitedEnergyLabel", &QPackageItem::unlimitedEnergyLabel);
        c.Field("unlimitedEnergyBg", &QPackageItem::unlimitedEnergyBg);
        c.Field("gemLabel", &QPackageItem::gemLabel);
        c.Field("titleSpecialLabel", &QPackageItem::titleSpecialLabel);
        c.Field("titleNormalLabel", &QPackageItem::titleNormalLabel);
        c.Field("markBadge", &QPackageItem::markBadge);
        c.Field("markLabel", &QPackageItem::markLabel);
        c.Field("normalBg", &QPackageItem::normalBg);
        c.Field("specialBg", &QPackageItem::specialBg);
        c.Field("cacheRoot", &QPackageItem::cacheRoot);
        // The listed name differs from the member's because template is a C++ keyword.
        c.Field("template", &QPackageItem::goodsTemplate);
        c.Field("price", &QPackageItem::price);
    }
    // Goods per row.
    static constexpr int kGoodsPerRow = 4;

    void Init(QMainIapStoreDialog* parent, std::shared_ptr<const QTableIapStore::Entry> row,
              IapItemType type) override;
    // The whole hours of an unlimited-energy duration in seconds.
    static int UnlimitedHours(int seconds) { return seconds / 3600; }

    engine::Ref<engine::UiImage> packageIcon;
    // Two pairs of rows: 1 and 2 serve a bundle with unlimited energy, 3 and 4 one without. The
    // first of a pair takes four goods, the second the rest.
    engine::Ref<engine::RectTransform> grid1;
    engine::Ref<engine::RectTransform> grid2;
    engine::Ref<engine::RectTransform> grid3;
    engine::Ref<engine::RectTransform> grid4;
    // Both sprite names are written as bundle:asset; one without a colon leaves the grids'
    // pictures as they are.
    std::string specialGridSprite;
    std::string normalGridSprite;
    engine::Ref<engine::GameObject> unlimitedEnergy;
    engine::Ref<engine::UiText> unlimitedEnergyLabel;
    engine::Ref<engine::UiImage> unlimitedEnergyBg;
    engine::Ref<engine::UiText> gemLabel;
    engine::Ref<engine::UiText> titleSpecialLabel;
    engine::Ref<engine::UiText> titleNormalLabel;
    engine::Ref<engine::GameObject> markBadge;
    engine::Ref<engine::UiText> markLabel;
    engine::Ref<engine::GameObject> normalBg;
    engine::Ref<engine::GameObject> specialBg;
    // Optional parent for pooled goods; without it they stay under their grid, inactive.
    engine::Ref<engine::GameObject> cacheRoot;
    // An existing good that the first Init with a row hides and puts in the pool, so it is reused
    // like the loaded ones.
    engine::Ref<QGoodsItem> goodsTemplate;
    engine::Ref<engine::UiText> price;

private:
    // Null when the pool has no live good and none can be loaded; Init then skips that good.
    QGoodsItem* TakeGoods(engine::RectTransform& grid);

    // Hidden goods, taken from the front and returned at the back.
    std::deque<engine::Ref<QGoodsItem>> _cache;
    // Goods now in the grids; the next Init with a row moves them to _cache.
    std::vector<engine::Ref<QGoodsItem>> _shown;
    bool _templatePooled = false;
};
