// The backend client's answers to what the platform services ask: whether analytics may be sent yet.
#include "game/platform/PlatformHooks.h"

#include "game/online/QBackendManager.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks::Current().backendSafeUse = [] { return QBackendManager::isBackendSafeUse(); };
    // TODO(feature): startBackend calls QBackendManager::Init when the backend client's start lands;
    // the local backend needs none.
    return true;
}();

}  // namespace
