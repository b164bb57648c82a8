// The backend client's answers to what the platform services ask: whether analytics may be sent yet,
// and the client's start for the analytics provider.
#include "game/online/QBackendManager.h"
#include "game/platform/PlatformHooks.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks& hooks = QPlatformHooks::Current();
    hooks.backendSafeUse = [] { return QBackendManager::isBackendSafeUse; };
    // The start-up's backend task has usually begun the check already; only one runs at a time.
    hooks.startBackend = [] {
        if (!QBackendManager::IsInited() && !QBackendManager::IsIniting()) QBackendManager::Init({});
    };
    return true;
}();

}  // namespace
