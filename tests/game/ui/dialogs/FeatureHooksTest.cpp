#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/runtime/PlatformTexts.h"
#include "game/match3/model/BoardRuleHooks.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/dialogs/DialogFeatureHooks.h"
#include "game/ui/localization/LanguageSettings.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace uitest {
namespace {

// The framework's hooks are filled by the folders above it as the program starts; a program that
// links the game has every one, or a screen would silently lose its tutorial, music or labels.
TEST(FeatureHooks, EveryHookIsFilledOnceTheGameIsLinked) {
    const DialogFeatureHooks& dialogs = DialogFeatureHooks::Current();
    const PromptLayerHooks& prompt = PromptLayerHooks::Current();
    const std::vector<std::pair<std::string, bool>> filled = {
        {"tutorialOrStoryShown", dialogs.tutorialOrStoryShown != nullptr},
        {"takeIntroDialog", dialogs.takeIntroDialog != nullptr},
        {"keptIntroDialog", dialogs.keptIntroDialog != nullptr},
        {"itemSubType", prompt.itemSubType != nullptr},
        {"loadingBackground", prompt.loadingBackground != nullptr},
        {"fitBackground", prompt.fitBackground != nullptr},
        {"takesFlyType", prompt.takesFlyType != nullptr},
        {"playerLevel", MusicContext::Current().playerLevel != nullptr},
        {"editorPlay", MusicContext::Current().editorPlay != nullptr},
        {"chosenLanguage", LanguageSettings::Current().chosenLanguage != nullptr},
        {"savedLanguage", LanguageSettings::Current().savedLanguage != nullptr},
        {"isLessGem2", BoardRuleHooks::Current().isLessGem2 != nullptr},
    };
    for (const auto& [name, isFilled] : filled) EXPECT_TRUE(isFilled) << name;
}

// Without a running game the hooks answer as the game before its features: no player record
// (level 1), no editor play, no localization (a key is its own text).
TEST(FeatureHooks, AnswerAsTheBareGameWithoutRuntime) {
    EXPECT_EQ(MusicContext::Current().PlayerLevel(), 1);
    EXPECT_FALSE(MusicContext::Current().EditorPlay());
    EXPECT_EQ(platformtexts::Translate("TID_UI_AGREE"), "TID_UI_AGREE");
}

}  // namespace
}  // namespace uitest
