// The game rules of items and their views, energy and the gem shortage.

#include "game/gametools/QGameTools.h"
#include "game/gametools/GameRulesContext.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameToolsServices.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/QItemIds.h"
#include "game/ui/widgets/QCommonItem.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using gamerules::Player;

constexpr const char* kOtherUi = "otherui";

}  // namespace

ItemType QGameTools::GetSubType(const QTableItem::Entry& entry) { return QItemIds::GetSubType(entry); }
int QGameTools::GetItemIdOfType(ItemType itemType) { return QItemIds::GetItemIdOfType(itemType); }
int QGameTools::GetBoosterItemId(std::string_view boosterId) { return QItemIds::GetBoosterItemId(boosterId); }

std::string QGameTools::GetItemIcon(const QTableItem::Entry& entry, bool) { return entry.Icon(); }

// An unknown id gives nullopt, which callers can tell apart from a title that is present but
// empty.
std::optional<std::string> QGameTools::GetItemTitle(int itemId) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    if (!row) return std::nullopt;
    return CommonUtils::Localization(row->Title());
}

std::optional<std::string> QGameTools::GetItemDesc(int itemId) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    if (!row) return std::nullopt;
    return CommonUtils::Localization(row->Desc());
}

// The optional is empty only for INVALID; a search that matches nothing still returns a list, one
// without rows. Id 7 yields at most one row, while id 0 gathers all rows of the kind.
std::optional<QGameTools::ItemRows> QGameTools::GetItemsByType(ItemType itemType, int itemId) {
    if (itemType == ItemType::INVALID) return std::nullopt;
    ItemRows rows;
    for (const auto& row : QTableManager::Instance().GetItem().entries()) {
        if (itemId > 0) {
            // An id names one row, whatever kind the caller asked for.
            if (row->Id() == itemId) {
                rows.push_back(row);
                break;
            }
        } else if (row->Type() == itemType) {
            rows.push_back(row);
        }
    }
    return rows;
}

QCommonItem* QGameTools::ShowNormalItem(engine::Transform& root, const DropItem& dropItem, float scale,
                                        bool needFx) {
    auto row = QTableManager::Instance().GetItemByID(dropItem.itemId);
    if (!row) return nullptr;
    // Background and avatar pieces are built from the Fragment view, all other kinds from
    // CommonItem.
    const bool isPiece = row->Type() == ItemType::BACKGROUND_F || row->Type() == ItemType::AVATAR_F;
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (!resources) return nullptr;
    engine::GameObject* view =
        resources->LoadFromAssetBundle("common", isPiece ? "Fragment" : "CommonItem", true, &root.Owner());
    if (!view) return nullptr;
    view->SetParent(&root.Owner(), false);
    CommonUtils::Normalize(view->GetTransform());
    // The scale is set after Normalize so that the caller's value is the one that remains; 1.5
    // becomes (1.5, 1.5, 1).
    view->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    QCommonItem* item = view->GetComponent<QCommonItem>();
    if (item) item->SetNormalItem(dropItem, needFx);
    return item;
}

// Unlimited energy is tested before the config, so it passes even without a config row. Otherwise
// the current value must reach the entry cost: with a cost of 5, 5 is enough and 4 is not. No
// player, or no config row, counts as not enough.
bool QGameTools::IsEnergyEnough() {
    QUserData* player = Player();
    if (!player) return false;
    const EnergyData& energy = player->energyData();
    if (energy.isUnlimitedEnergy()) return true;
    auto config = gamerules::Config();
    return config && energy.curValue() >= config->M3EnterEnergy();
}

// The less-gem group's 600 is decided before the config is read and so holds without a row; other
// players get the row's price, or 0 when there is none.
int QGameTools::GetEnergyRefillPrice() {
    if (IsLessGem2()) return 600;
    auto config = gamerules::Config();
    return config ? config->RefillEnergyPrice() : 0;
}

// The slot does not affect the result. More than 3600 seconds must have passed: a shortage exactly
// 3600 after the stored time sends nothing, one at 3601 sends the trigger. This method only reads
// lastSuperSaleTriggerTime, so the hourly limit relies on the sale's side storing a new time;
// while it stays old, each further shortage sends the trigger again.
QGameDialogBase* QGameTools::HandleGemNotEnough(ResourceSlot) {
    // The device's own clock: a sale offer is a courtesy, not worth trusting server time for.
    if (QNewTimeUtils::GetLocalNowTime() - lastSuperSaleTriggerTime > 3600)
        QEventManager::Instance()->Send(GameEvents::SuperSaleTrigger::Create());
    // The sale is looked up after the trigger is sent, so one that a listener opens during the
    // send is offered at once instead of the gem shop.
    const char* dialog =
        QGameToolsServices::IsSuperSaleOpen() ? "Main_Super_Sale_Dialog" : "Main_Iap_Store_Dialog";
    return QUIManager::Instance()->PushDialog(kOtherUi, dialog);
}
