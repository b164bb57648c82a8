/*
 * Fills the booster guide page from two table rows, where a missing item row leaves the page as it
 * was and a missing widget skips just its own part.
 */
#include "game/levelflow/hud/QBoosterGuidPage.h"

#include "engine/render/Sprite.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

void QBoosterGuidPage::Init(const QTableM3Booster::Entry& entry) {
    auto item = QTableManager::Instance().GetItemByID(QGameTools::GetBoosterItemId(entry.Id()));
    if (!item) return;
    if (engine::UiText* name = boosterName.Get()) QLocalizeLabel::SetText(*name, item->Title());
    if (engine::UiText* desc = boosterDesc.Get()) QLocalizeLabel::SetText(*desc, item->Desc());
    // The icon needs both a resource manager and a loadable sprite; without either, the image
    // keeps what it showed before.
    if (engine::UiImage* image = icon.Get())
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            if (auto sprite = resources->LoadFromAssetBundle<engine::Sprite>("common", entry.Icon()))
                image->SetOverrideSprite(sprite);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QBoosterGuidPage, "QMatch3.QBoosterGuidPage", QComponentBase)
