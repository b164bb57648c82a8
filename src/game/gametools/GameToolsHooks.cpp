// The rules facade's answers to what the folders below it ask: the player record's shop and name
// calls, the board's test-group rule, the prompt overlay's item kinds, and the rating's level and
// version check.
#include "engine/render/Sprite.h"
#include "game/config/QTableManager.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/BoardRuleHooks.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/platform/QRatingLogic.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

// The kind comes from the GetSubType rule, not straight from the row; an id without a row gives
// INVALID.
ItemType ItemSubType(int itemId) {
    auto row = QTableManager::Instance().GetItemByID(itemId);
    return row ? QGameTools::GetSubType(*row) : ItemType::INVALID;
}

// The lambda runs once, during static initialisation, and its result only gives the constant
// something to hold. Filling these slots lets the lower folders call the rules without including
// them.
[[maybe_unused]] const bool kFillsLowerHooks = [] {
    playerdata::GameToolsFacade facade;
    // Wrapped to drop the dialog pointer that HandleGemNotEnough returns.
    facade.handleGemNotEnough = [](ResourceSlot slot) { QGameTools::HandleGemNotEnough(slot); };
    facade.getEnergyRefillPrice = &QGameTools::GetEnergyRefillPrice;
    facade.getDaviShopCandyCount = &QGameTools::GetDaviShopCandyCount;
    // The facade is a local, filled before it is handed over; a new slot has to be set above this
    // line.
    playerdata::SetGameToolsFacade(facade);
    playerdata::SetRandomPlayerNameSource(&QGameTools::GetRandomPlayerName);
    BoardRuleHooks::Current().isLessGem2 = &QGameTools::IsLessGem2;
    QMatch3::BoardViewLookups& board = QMatch3::BoardViewLookups::Current();
    // GetBackgroundSprite is overloaded by id and by name, so each lambda's argument type picks
    // the one meant. The key passes through by reference, and the caller receives the release key
    // in it.
    board.backgroundById = [](int backgroundId, std::optional<std::string>& key) {
        return QGameTools::GetBackgroundSprite(backgroundId, key);
    };
    board.backgroundByName = [](std::string_view spriteName, std::optional<std::string>& key) {
        return QGameTools::GetBackgroundSprite(spriteName, key);
    };
    PromptLayerHooks& prompt = PromptLayerHooks::Current();
    prompt.itemSubType = &ItemSubType;
    QRatingLogic::Lookups& rating = QRatingLogic::Current();
    // The player is looked up at each call, not now, since none need exist this early; without one
    // the level counts as 1.
    rating.playerLevel = [] {
        QUserData* player = gamerules::Player();
        return player ? player->GetLevel() : 1;
    };
    rating.versionUpdate = &QGameTools::IsVersionUpdate;
    return true;
}();

}  // namespace
