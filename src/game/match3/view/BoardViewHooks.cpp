// The board's answers to what the framework below asks of it: whether the level editor's play is
// the current one (the music and the audio manager), and how a loading picture is fitted to the
// screen like the board's own background.
#include "engine/scene/GameObject.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/view/QEraseMapUIBackground.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

[[maybe_unused]] const bool kFillsFrameworkHooks = [] {
    MusicContext::Current().editorPlay = &QEraseCurrentPlay::CurrentIsEditor;
    PromptLayerHooks::Current().fitBackground = [](engine::GameObject& image) {
        if (auto* fit = image.GetComponent<QEraseMapUIBackground>()) fit->AdaptImage();
    };
    return true;
}();

}  // namespace
