/*
 * Opens the packed language dialog and checks its buttons and what pressing them does. The fixture
 * supplies the open dialogs, the list of sent messages and the frame loop. Open pushes the dialog,
 * Buttons collects its live entries in grid order, and Shown reads the label a player would see.
 * Button positions are matched to QGameConfig::LanguageSupported by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "base/Preferences.h"
#include "engine/gui/Button.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/collection/settings/QMainLanguageDialog.h"
#include "game/config/QGameConfig.h"
#include "game/playerdata/QGameSettings.h"
#include "game/ui/localization/QLocalizationManager.h"

namespace collectiontest {
namespace {

using Dialog = QMainLanguageDialog;

class LanguageDialog : public ProfileFixture {
protected:
    // Throws instead of asserting, because a gtest ASSERT cannot be used in a function that
    // returns a value. Checking the grid also catches a dialog whose references did not bind.
    Dialog& Open() {
        Dialog* dialog = Push<Dialog>("otherui", "Game_Language");
        if (!dialog || !dialog->languageGrid)
            throw std::runtime_error("the packed language dialog is missing");
        return *dialog;
    }
    // Inactive children and those waiting to be destroyed are skipped, as both can still hang
    // under the grid without being shown.
    static std::vector<engine::GameObject*> Buttons(Dialog& dialog) {
        std::vector<engine::GameObject*> buttons;
        for (engine::GameObject* child : dialog.languageGrid->Children()) {
            if (child->ActiveSelf() && !child->IsDestroying()) buttons.push_back(child);
        }
        return buttons;
    }
    // A button has two label objects and the active one is what shows; Text1 wins if both are
    // active. Empty when neither is.
    static std::string Shown(engine::GameObject& button) {
        for (const char* face : {"Text1", "Text2"}) {
            engine::GameObject* text = button.Find(face);
            if (text && text->ActiveSelf()) return text->GetComponent<engine::UiText>()->GetText();
        }
        return {};
    }
};

TEST_F(LanguageDialog, EveryLanguageHasAButtonAndOnlyTheCurrentOneIsLit) {
    Dialog& dialog = Open();
    const auto buttons = Buttons(dialog);
    ASSERT_EQ(buttons.size(), QGameConfig::LanguageSupported.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The expected state rests on the profile starting in English.
        const bool lit = QGameConfig::LanguageSupported[i].first == "EN";
        EXPECT_EQ(Shown(*buttons[i]), QGameConfig::LanguageSupported[i].second);
        // Exactly one of the two backgrounds may be on: Bg1 for the current language, Bg2 for the
        // others.
        EXPECT_EQ(buttons[i]->Find("Bg1")->ActiveSelf(), lit) << i;
        EXPECT_EQ(buttons[i]->Find("Bg2")->ActiveSelf(), !lit) << i;
    }
    // Refilling reuses the buttons instead of adding more.
    dialog.UpdateUI();
    // Lets delayed creation or destruction finish before the count is taken.
    RunFrames(2);
    EXPECT_EQ(Buttons(dialog).size(), QGameConfig::LanguageSupported.size());
}

TEST_F(LanguageDialog, TheCurrentLanguageLeavesItOpenAndAnotherSwitchesTheGameAndCloses) {
    Dialog& dialog = Open();
    Buttons(dialog)[0]->GetComponent<engine::Button>()->Invoke();
    // Enough frames for a close to show, so that the dialog still being open means something.
    RunFrames(30);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(IsOpen("Game_Language"));

    engine::GameObject* french = Buttons(dialog)[8];
    // Guards the fixed index 8: if the language list is reordered, the test stops here instead of
    // switching to another language.
    ASSERT_EQ(Shown(*french), "Français");
    french->GetComponent<engine::Button>()->Invoke();
    // The settings, the localization and the stored preference are all checked before another
    // frame runs, so the switch must be complete when Invoke returns. Only the closing needs
    // frames.
    EXPECT_EQ(QGameSettings::Instance()->currentLanguage(), "FR");
    EXPECT_EQ(QLocalizationManager::Instance()->CurrentLang(), "FR");
    EXPECT_EQ(base::Preferences::Shared().GetString(QGameSettings::kLangKey, ""), "FR");
    EXPECT_EQ(sent, std::vector<std::string>{"tip Langue changée"}) << "the tip is in the new language";
    RunFrames(30);
    EXPECT_FALSE(IsOpen("Game_Language"));
}

}  // namespace
}  // namespace collectiontest
