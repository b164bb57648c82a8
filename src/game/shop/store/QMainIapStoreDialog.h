#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "game/shop/iap/QIapHelper.h"
#include "game/shop/store/QIapItems.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The gem shop: first a short list (two bundles, then one gem pack, two on tall screens, and a
// "more" entry), then every gem pack and bundle still for sale. Pushed when gems run short, and
// also placed as the first page of home, where it has no close button. Entries are pooled by kind.
class QMainIapStoreDialog : public QGameDialogBase {
public:
    static constexpr const char* kDialogName = "Main_Iap_Store_Dialog";
    // The bundle of the dialog and of the entries' own templates.
    static constexpr const char* kBundle = "otherui/main_iap_store_dialog";
    // Screens taller than this (height / width) show a second gem pack in the short list.
    static constexpr float kTallScreen = 1.95f;
    static constexpr float kTitleHeight = 135.0f;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("root", &QMainIapStoreDialog::root);
        c.Field("scrollView", &QMainIapStoreDialog::scrollView);
        c.Field("itemRoot", &QMainIapStoreDialog::itemRoot);
        c.Field("cacheRoot", &QMainIapStoreDialog::cacheRoot);
        c.Field("packageItem", &QMainIapStoreDialog::packageItem);
        c.Field("gemItem", &QMainIapStoreDialog::gemItem);
        c.Field("moreItem", &QMainIapStoreDialog::moreItem);
        c.Field("closeBtn", &QMainIapStoreDialog::closeBtn);
        c.Field("packageSprites", &QMainIapStoreDialog::packageSprites);
        c.Method("OnMore", &QMainIapStoreDialog::OnMore);
    }

    void Init();
    void OnMore();
    void PutIapItem(IapItemType type, QIapItemBase* item);
    QIapItemBase* GetIapItem(IapItemType type);
    std::shared_ptr<const engine::Sprite> GetPackageSprite(const std::string& resIcon) const;
    // The picture number of an icon name: its last digit, 1 for none, within 1 to 5.
    static int PackageSpriteNumber(const std::string& resIcon);
    // The rows the list shows, in order, with the kind each is shown as.
    static std::vector<std::pair<std::shared_ptr<const QTableIapStore::Entry>, IapItemType>> Rows(
        bool simplified, float screenRatio);

    const std::vector<engine::Ref<QIapItemBase>>& shownItems() const { return _iapItemShowList; }
    bool isSimplified() const { return _isSimplified; }

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::RectTransform> scrollView;
    engine::Ref<engine::RectTransform> itemRoot;
    engine::Ref<engine::RectTransform> cacheRoot;
    engine::Ref<QPackageItem> packageItem;
    engine::Ref<QGemItem> gemItem;
    engine::Ref<QIapItemBase> moreItem;
    engine::Ref<engine::GameObject> closeBtn;
    std::vector<std::string> packageSprites;

protected:
    void Start() override;

private:
    float ScreenRatio() const;

    std::map<IapItemType, std::vector<engine::Ref<QIapItemBase>>> _cache;
    std::vector<engine::Ref<QIapItemBase>> _iapItemShowList;
    bool _isSimplified = true;
};
