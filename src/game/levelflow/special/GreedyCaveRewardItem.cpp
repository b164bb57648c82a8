/*
 * Shows one drop item as icon and count, and turns a drop id into the list of prizes such views
 * are filled from.
 */
#include "game/levelflow/special/GreedyCaveRewardItem.h"

#include "engine/render/Sprite.h"
#include "game/config/QTableManager.h"
#include "game/core/types/ItemType.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/resources/QNewResourceManager.h"

void GreedyCaveRewardItem::Init(const DropItem& item) {
    auto row = QTableManager::Instance().GetItemByID(item.itemId);
    // An item without a row leaves the icon as it is and is still counted in the plain form, so a
    // count of 3 reads "x3".
    if (engine::UiImage* image = icon.Get(); image && row)
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            if (auto sprite = resources->LoadFromAssetBundle<engine::Sprite>("common", row->Icon()))
                image->SetOverrideSprite(sprite);
    engine::UiText* label = num.Get();
    if (!label) return;
    // The count of an unlimited item is seconds: it reads as a duration, as on every reward view.
    const bool duration =
        row && (row->Type() == ItemType::UNLIMITED_ENERGY || row->Type() == ItemType::UNLIMITED_BOOSTER);
    label->SetText(duration ? CommonUtils::UnlimitedEnergyDurationToHMS(item.count)
                            : "x" + std::to_string(item.count));
}

std::vector<std::shared_ptr<DropItem>> GreedyCaveRewardItem::PreviewOfDrop(int dropId) {
    std::vector<std::shared_ptr<DropItem>> preview;
    auto drop = QTableManager::Instance().GetDropByID(dropId);
    // An unknown drop id gives an empty list, so callers have to check the length as well as each
    // entry for null.
    if (!drop) return preview;
    for (int i = 0; i < drop->DropCount(); ++i)
        preview.push_back(QDropHelper::CreateDropItem(drop->GetDropByIndex(i)));
    return preview;
}

POMVALE_COMPONENT(GreedyCaveRewardItem, "GreedyCaveRewardItem", engine::Component)
