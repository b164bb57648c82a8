// The board's answer to what the framework below asks of it: how a loading picture is fitted to the
// screen like the board's own background.
#include "engine/scene/GameObject.h"
#include "game/match3/view/QEraseMapUIBackground.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

[[maybe_unused]] const bool kFillsFrameworkHooks = [] {
    PromptLayerHooks::Current().fitBackground = [](engine::GameObject& image) {
        if (auto* fit = image.GetComponent<QEraseMapUIBackground>()) fit->AdaptImage();
    };
    return true;
}();

}  // namespace
