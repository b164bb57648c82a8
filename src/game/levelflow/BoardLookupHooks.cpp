// The match-3 manager's answers to what the board's views and the framework look up: the element
// atlas and the view templates; the win-streak gift dialog's icons that its pieces fly from; and,
// while the level editor runs the module, its music, audio manager and loading picture.
#include "engine/render/Sprite.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/candygift/QGameCandyGiftDialog.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

using QMatch3::QEraseManager;

// The editor marks the module once at its start, before any play is built, so the flag answers
// for the audio logic as it wakes and for the overlay that covers the first play's build.
bool ModuleRunsEditor() {
    const QEraseManager* manager = QEraseManager::Existing();
    return manager && manager->isEditor;
}

// The special levels have pictures of their own; the editor always shows the first background.
std::shared_ptr<const engine::Sprite> LoadingBackground(PromptLayerHooks::LoadingType type,
                                                        std::optional<std::string>& key) {
    using LoadingType = PromptLayerHooks::LoadingType;
    if (type == LoadingType::SaveLily) return QGameTools::GetBackgroundSprite("save_lily_bg", key);
    if (type == LoadingType::GreedyCave) return QGameTools::GetBackgroundSprite("greedy_cave_bg", key);
    if (ModuleRunsEditor()) return QGameTools::GetBackgroundSprite(1, key);
    QUserData* player = gamerules::Player();
    return QGameTools::GetBackgroundSprite(player ? player->backgroundId() : 0, key);
}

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
    MusicContext::Current().editorPlay = &ModuleRunsEditor;
    PromptLayerHooks::Current().loadingBackground = &LoadingBackground;
    return true;
}();

}  // namespace
