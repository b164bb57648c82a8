/*
 * Turns the candies and the tournament score of a play into a row of cloned items and reports
 * whether there was anything to list. Init only reads the play's data and the player record, and
 * takes nothing away from either.
 */
#include "game/levelflow/QEventLoseReward.h"

#include <string>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

// The developer's switch that hides the tournament hides its points here too.
bool TournamentPanelHidden() { return QEventHelper::IsTournamentHide(); }

}  // namespace

bool QEventLoseReward::Init(const std::shared_ptr<QEraseRuntimeData>& runtimeData) {
    engine::RectTransform* item = rewardItemTemplate.Get();
    // The caller gets the same false here as for a play with nothing to lose.
    if (!runtimeData || !item) return false;
    // Without a rewardGrid the copies are placed next to the template, under its own parent.
    engine::GameObject* grid = rewardGrid ? &rewardGrid->Owner() : item->Owner().Parent();
    QNewResourceManager* resources = QNewResourceManager::Instance();
    bool shown = false;
    // Makes one entry per call. The copy is switched on explicitly, so it shows even if the
    // template is already inactive.
    auto add = [&](const std::string& sprite, int count) {
        engine::GameObject& copy = engine::Instantiate(item->Owner(), grid);
        copy.SetActive(true);
        if (auto* image = copy.GetComponentInChildren<engine::UiImage>(true); image && resources)
            image->SetSprite(resources->LoadFromAssetBundle<engine::Sprite>("common", sprite));
        if (auto* text = copy.GetComponentInChildren<engine::UiText>(true))
            text->SetText("x" + std::to_string(count));
        shown = true;
    };
    const auto& extra = runtimeData->extraMapData;
    const QEraseStatistics& stats = runtimeData->EraseStatisticsData;
    if (extra && extra->isDaviShopOpen() && stats.candyCount > 0)
        if (auto row = QTableManager::Instance().GetItemByID(QGameTools::GetItemIdOfType(ItemType::CANDY))) {
            add(row->Icon(), stats.candyCount);
            // A first try's win would have doubled the candies.
            const QUserData* player = gamerules::Player();
            // Adds a second entry instead of doubling the first: 4 candies on a first try show as
            // x4 and x4. QEraseMasterLogic::GameSuccess splits its reward list the same way.
            if (player && player->m3UserData().GetFailedCount(runtimeData->gameMode) == 1)
                add(row->Icon(), stats.candyCount);
        }
    if (extra && extra->isTournamentOpen() && !TournamentPanelHidden() && stats.tournamentScore > 0)
        add("tournament", stats.tournamentScore);
    // Comes after the copies are made and also runs when none were, so the bare template is not
    // mistaken for a reward.
    item->Owner().SetActive(false);
    return shown;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEventLoseReward, "QMatch3.QEventLoseReward", QComponentBase)
