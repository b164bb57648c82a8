// The backend client's answer to what the platform services ask: whether analytics may be sent yet.
#include "game/platform/PlatformHooks.h"

#include "game/online/QBackendManager.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks::Current().backendSafeUse = [] { return QBackendManager::isBackendSafeUse(); };
    return true;
}();

}  // namespace
