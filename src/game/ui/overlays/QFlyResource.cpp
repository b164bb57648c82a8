/*
 * Fills a cloned icon with an item's picture and count before the overlay lets it fly, and reports
 * failure so that the overlay can drop the clone.
 */
#include "game/ui/overlays/QFlyResource.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/resources/QNewResourceManager.h"

bool QFlyResource::Init(int itemId, int count) {
    if (engine::UiImage* image = icon.Get()) {
        // An item the table does not know has no icon either: nothing flies for it.
        auto row = QTableManager::Instance().GetItemByID(itemId);
        QNewResourceManager* resources = QNewResourceManager::Instance();
        // An unknown item, missing resources, an empty icon name and a failed load all end in the
        // same null.
        auto sprite = row && resources && !row->Icon().empty()
                          ? resources->LoadFromAssetBundle<engine::Sprite>("common", row->Icon())
                          : nullptr;
        if (!sprite) return false;
        image->SetSprite(sprite);
    }
    if (engine::UiText* label = countLabel.Get()) {
        // The label is switched both ways, whatever state the clone was made with: 1 hides it, 5
        // shows "x" and the localized number.
        const bool shown = count > 1;
        label->Owner().SetActive(shown);
        if (shown) label->SetText("x" + CommonUtils::ToLocalizedString(count, "F0"));
    }
    return true;
}

POMVALE_COMPONENT(QFlyResource, "QFlyResource", QComponentBase)
