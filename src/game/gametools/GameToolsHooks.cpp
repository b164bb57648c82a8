// The rules facade's answers to what the folders below it ask: the player record's shop and name
// calls, the board's test-group rule, and the prompt overlay's item kinds and loading pictures.
#include "engine/render/Sprite.h"
#include "game/config/QTableManager.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/BoardRuleHooks.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

using LoadingType = PromptLayerHooks::LoadingType;

ItemType ItemSubType(int itemId) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    return row ? QGameTools::GetSubType(*row) : ItemType::INVALID;
}

// The special levels have pictures of their own; the editor always shows the first background.
std::shared_ptr<const engine::Sprite> LoadingBackground(LoadingType type, std::optional<std::string>& key) {
    if (type == LoadingType::SaveLily) return QGameTools::GetBackgroundSprite("save_lily_bg", key);
    if (type == LoadingType::GreedyCave) return QGameTools::GetBackgroundSprite("greedy_cave_bg", key);
    if (QEraseCurrentPlay::CurrentIsEditor()) return QGameTools::GetBackgroundSprite(1, key);
    QUserData* player = gamerules::Player();
    return QGameTools::GetBackgroundSprite(player ? player->backgroundId() : 0, key);
}

[[maybe_unused]] const bool kFillsLowerHooks = [] {
    playerdata::GameToolsFacade facade;
    facade.handleGemNotEnough = [](ResourceSlot slot) { QGameTools::HandleGemNotEnough(slot); };
    facade.getEnergyRefillPrice = &QGameTools::GetEnergyRefillPrice;
    playerdata::SetGameToolsFacade(facade);
    playerdata::SetRandomPlayerNameSource(&QGameTools::GetRandomPlayerName);
    BoardRuleHooks::Current().isLessGem2 = &QGameTools::IsLessGem2;
    QMatch3::BoardViewLookups& board = QMatch3::BoardViewLookups::Current();
    board.backgroundById = [](int backgroundId, std::optional<std::string>& key) {
        return QGameTools::GetBackgroundSprite(backgroundId, key);
    };
    board.backgroundByName = [](std::string_view spriteName, std::optional<std::string>& key) {
        return QGameTools::GetBackgroundSprite(spriteName, key);
    };
    PromptLayerHooks& prompt = PromptLayerHooks::Current();
    prompt.itemSubType = &ItemSubType;
    prompt.loadingBackground = &LoadingBackground;
    return true;
}();

}  // namespace
