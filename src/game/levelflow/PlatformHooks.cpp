// The level flow's answer to what the platform services ask: whether a board is being played, which
// keeps the tracking guide from covering it.
#include "game/platform/PlatformHooks.h"

#include "game/levelflow/QEraseManager.h"

namespace {

[[maybe_unused]] const bool kFillsPlatformHooks = [] {
    QPlatformHooks::Current().isPlayingBoard = [] {
        const QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
        return manager != nullptr && manager->IsInM3();
    };
    return true;
}();

}  // namespace
