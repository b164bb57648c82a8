// The match-3 manager's answers to what the board's views look up: the element atlas and the view
// templates; and the win-streak gift dialog's icons that its pieces fly from.
#include "engine/render/Sprite.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/candygift/QGameCandyGiftDialog.h"
#include "game/match3/view/BoardViewLookups.h"

namespace {

using QMatch3::QEraseManager;

[[maybe_unused]] const bool kFillsBoardLookups = [] {
    QMatch3::BoardViewLookups& lookups = QMatch3::BoardViewLookups::Current();
    lookups.elementSprite = [](std::string_view name) {
        QEraseManager* manager = QEraseManager::Instance();
        return manager ? manager->GetElementSprite(name) : nullptr;
    };
    lookups.elementResource = [](QElementName name) {
        QEraseManager* manager = QEraseManager::Instance();
        return manager ? manager->GetElementResource(name) : nullptr;
    };
    lookups.targetResource = [](QLvTarget target) {
        QEraseManager* manager = QEraseManager::Instance();
        return manager ? manager->GetTargetResource(target) : nullptr;
    };
    lookups.elementPrefab = &QEraseManager::GetElementPrefab;
    lookups.subscriptIcon = [] {
        QEraseManager* manager = QEraseManager::Instance();
        return manager ? manager->GetSubscriptElementIcon() : std::string();
    };
    lookups.giftBoosterIcon = [](QElementName kind) -> engine::Transform* {
        QGameCandyGiftDialog* gift = QGameCandyGiftDialog::instance.Get();
        return gift ? gift->GetBoosterTransform(kind) : nullptr;
    };
    return true;
}();

}  // namespace
