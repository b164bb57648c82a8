/*
 * Chooses and loads a single event widget for the scene object it sits on. Start loads it unless
 * Disable came first, and ManualLoad can do so earlier; both go through LoadInfo, which remembers
 * that it ran. The bundle name kept there is what OnDestroy uses to unload.
 */
#include "game/events/live/QEventInfoLoader.h"

#include "engine/scene/GameObject.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/types/QGameMode.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The candy shop's widget shows for a player without a failed play in a row in the mode at hand.
bool NoFailedPlayInARow() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    if (!player) return false;
    // A player whose level equals the finished level, say 120 and 120, is judged by the MASTER
    // failures; with 121 and 120 the NORMAL ones count.
    const QGameMode mode =
        player->GetLevel() == player->GetFinishedLevel() ? QGameMode::MASTER : QGameMode::NORMAL;
    return player->m3UserData().GetFailedCount(mode) == 0;
}

}  // namespace

void QEventInfoLoader::Start() {
    QComponentBase::Start();
    if (!_disable) LoadInfo();
}

engine::GameObject* QEventInfoLoader::LoadInfo() {
    if (_isInited) return nullptr;
    // Set before the checks, so a first call that finds the event closed also uses up the one
    // attempt.
    _isInited = true;
    std::string name;
    if (eventName == EventName::DaviShop && QDaviShopHelper::IsEventOpen(true) && NoFailedPlayInARow())
        name = "DaviShop";
    else if (eventName == EventName::MiniGarden && QMiniGardenHelper::IsEventOpen(true))
        name = "MiniGarden";
    QNewResourceManager* resources = QNewResourceManager::Instance();
    if (name.empty() || !resources) return nullptr;
    // Kept before the load, so OnDestroy hands the bundle back even when no widget came.
    _bundleName = "otherui/" + name;
    engine::GameObject* widget = resources->LoadFromAssetBundle(_bundleName, name, true, &SceneObject());
    if (!widget) return nullptr;
    CommonUtils::Normalize(widget->GetTransform());
    return widget;
}

void QEventInfoLoader::OnDestroy() {
    if (!_bundleName.empty())
        if (QNewResourceManager* resources = QNewResourceManager::Existing())
            resources->UnloadAssetBundle(_bundleName, false);
    _bundleName.clear();
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QEventInfoLoader, "QEventInfoLoader", QComponentBase)
