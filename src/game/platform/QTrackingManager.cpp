/*
 * Fans each analytics call out to the registered providers, which the manager owns. Init adds the
 * backend provider if a manager exists; an event logged before a provider is added does not reach
 * that provider later. Funnel steps also pass through a stored mark, so a repeated step stops
 * here.
 */
#include "game/platform/QTrackingManager.h"

#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/platform/QTrackingProviderBackend.h"

POMVALE_COMPONENT(QTrackingManager, "QTrackingManager", QComponentBase)

void QTrackingManager::Init() {
    if (QTrackingManager* manager = Instance())
        manager->AddProvider(std::make_unique<QTrackingProviderBackend>());
}

void QTrackingManager::AddProvider(std::unique_ptr<QTrackingProvider> provider) {
    // The provider must not be null, and it is started before it joins the list.
    provider->Init();
    _providers.push_back(std::move(provider));
}

void QTrackingManager::LogEvent(const std::string& eventName) {
    for (auto& provider : _providers) provider->LogEvent(eventName);
}

void QTrackingManager::LogEvent(const std::string& eventName, const TrackingParams& param) {
    for (auto& provider : _providers) provider->LogEvent(eventName, param);
}

void QTrackingManager::LogEvent(const std::string& eventName, float value) {
    for (auto& provider : _providers) provider->LogEvent(eventName, value);
}

void QTrackingManager::LogResourceEvent(bool add, const std::string& currency, float amount,
                                        ResourceSlot slot) {
    for (auto& provider : _providers) provider->LogResourceEvent(add, currency, amount, slot);
}

void QTrackingManager::LogErrorEvent(const std::string& slot, const std::string& error) {
    for (auto& provider : _providers) provider->LogErrorEvent(slot, error);
}

bool QTrackingManager::LogFunnelEvent(const std::string& step) {
    base::Preferences& preferences = base::Preferences::Shared();
    const std::string key = kFreshKeyPrefix + step;
    if (preferences.GetInt(key) == 1) return false;
    // Marked before sending, under a key such as "tracking.fresh.step1"; true means handed to the
    // providers, not delivered.
    preferences.SetInt(key, 1);
    LogEvent(step);
    return true;
}
