// The localization's answer to what the runtime below asks of it: the texts the runtime hands to
// the platform go out in the player's language once the localization runs.
#include "game/core/runtime/PlatformTexts.h"
#include "game/ui/localization/QLocalizationManager.h"

namespace {

[[maybe_unused]] const bool kFillsRuntimeHooks = [] {
    platformtexts::SetTranslator([](std::string_view key) {
        const QLocalizationManager* localization = QLocalizationManager::Existing();
        return localization ? localization->Translate(key) : std::string(key);
    });
    return true;
}();

}  // namespace
