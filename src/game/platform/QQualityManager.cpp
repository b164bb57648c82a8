/*
 * Turns the device's memory into the switches of QQualityHelper and lets the developer panel store
 * another size. Init applies the tier, while the event handler only writes the preference, so a
 * change from the panel shows when Init next runs.
 */
#include "game/platform/QQualityManager.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/platform/QQualityHelper.h"
#include "sdk/native/Native.h"

POMVALE_COMPONENT(QQualityManager, "QQualityManager", QComponentBase)

int QQualityManager::TierMemoryMb() {
    int memory = sdk::NativeService::Get().GetMemoryMb();
    if (QGameConfig::IsAlpha()) {
        const int debugRam = base::Preferences::Shared().GetInt(debugRamKey);
        // A stored size of 0 or less is ignored, so sending 0 from the panel brings back the
        // device's own memory.
        if (debugRam > 0) memory = debugRam;
    }
    return memory;
}

void QQualityManager::Init() {
    // Touching the instance makes the component, whose start listens to the developer panel.
    Instance();
    const int memory = TierMemoryMb();
    // With 1024 MB, for example, notifications come on, but remote configuration stays off and the
    // game pauses during ads.
    QQualityHelper::ApplyMemory(memory);
    base::Log::Infof("quality tier for {} MB: remote config {}, notifications {}, pause during ads {}",
                     memory, QQualityHelper::needBackendRemoteConfig, QQualityHelper::enableNotify,
                     QQualityHelper::pauseGameWhenAd);
}

void QQualityManager::Start() {
    GetEventComp().Listen<GameEvents::DebugSetRAM>([](GameEvents::DebugSetRAM* event) {
        if (!event) return;
        // Taken at the next start, and only by alpha builds.
        base::Preferences::Shared().SetInt(debugRamKey, event->ram);
        base::Preferences::Shared().Save();
    });
}
