// The kit's screens in every language the game ships, laid out with the real fonts: each text
// that shows is translated, drawn with glyphs the fonts have, and stays inside its rectangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/gui/UiText.h"
#include "engine/render/text/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sdl/TtfFontFace.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSelectDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace uitest {
namespace {

// Runs the checks on real screens instead of the small templates UiFixture keeps in memory. A test
// switches the language, pushes a dialog, lets frames pass and then reads the layout of the texts
// under the canvas.
class ScreenTexts : public UiFixture {
protected:
    ScreenTexts() {
        engine::sdl::TtfFontFace::Install();
        engine::RenderTextLayouter::InstallShared();
        QNewResourceManager::Instance()->Init();
        // The UiFixture constructor has already installed a source that serves only templates_ and
        // clips_, both empty here. Resetting it is what lets PushDialog find the real prefabs.
        QDialogAssets::Reset();
        // Has to come after the resource manager's Init(), because the table source reads the
        // "tables" bundle through it. It also initialises the localization manager if nothing has
        // done so yet.
        UseBuiltStringTables();
        localization_ = QLocalizationManager::Instance();
    }
    // The layouter is installed for the whole process, so it is taken out again; otherwise the
    // next fixture would start with this one's.
    ~ScreenTexts() override { engine::TextLayouter::Install(nullptr); }

    // An object shows only if it and its ancestors are switched on. The walk stops at the object
    // without a parent, so the root's own flag is not looked at and a root passed in directly
    // counts as showing.
    static bool Shows(const engine::GameObject& object) {
        for (const engine::GameObject* at = &object; at && at->Parent(); at = at->Parent())
            if (!at->ActiveSelf()) return false;
        return true;
    }

    // Every text that shows on screen now, checked; `where` names the screen and language.
    void CheckTexts(const std::string& where) {
        // Counts the texts really examined. Without it a screen that came up empty would pass,
        // since the loop would have nothing to fail on.
        int checked = 0;
        for (engine::UiText* text : Canvas().GetComponentsInChildren<engine::UiText>(true)) {
            if (!Shows(text->Owner()) || text->GetText().empty()) continue;
            SCOPED_TRACE(where + ": " + text->Owner().Name() + " \"" + text->GetText() + "\"");
            ++checked;
            // rfind with position 0 can only match at the very start, so it gives 0 for
            // "TID_ITEM_ENERGY_DESC" and npos for a translated sentence, even one with "TID_"
            // further in.
            EXPECT_NE(text->GetText().rfind("TID_", 0), 0u) << "a key shows raw";
            const engine::TextLayoutResult& layout = text->Layout();
            EXPECT_EQ(layout.missingGlyphs, 0) << "a glyph no font has";
            EXPECT_TRUE(layout.fits) << "the text does not fit at " << layout.fontSizeUsed;
            const engine::UiRect box = text->Rect().Rect();
            for (const engine::GlyphQuad& glyph : layout.glyphs) {
                // A quad without area puts no ink on the screen, so its position does not matter.
                if (glyph.max == glyph.min) continue;
                // Glyphs may overhang the rectangle by 2 units at the sides and 8 above and below.
                // For a box from -100 to 100 across and -20 to 20 in height, ink is accepted from
                // -102 to 102 and from -28 to 28.
                EXPECT_GE(glyph.min.x, box.min.x - 2);
                EXPECT_LE(glyph.max.x, box.min.x + box.size.x + 2);
                EXPECT_GE(glyph.min.y, box.min.y - 8);
                EXPECT_LE(glyph.max.y, box.min.y + box.size.y + 8);
            }
        }
        EXPECT_GT(checked, 0) << where << ": nothing shows";
    }

    QLocalizationManager* localization_ = nullptr;
};

// A device and a cloud copy as big as players' records get.
std::shared_ptr<QUserData> Record(int level, int coins, int gems) {
    // Energy is not set, so both copies show whatever a new record starts with.
    auto record = std::make_shared<QUserData>();
    record->SetLevel(level);
    record->SetCoins(coins);
    record->SetGems(gems);
    return record;
}

TEST_F(ScreenTexts, EveryLanguageFitsTheKitScreens) {
    for (const auto& [code, name] : QGameConfig::LanguageSupported) {
        // The language changes before anything is pushed, so each screen is opened in the language
        // it is checked in.
        localization_->SetCurrentLang(code);
        for (const auto& [bundle, dialog] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"otherui", "Common_Message_Dialog"},
                 {"otherui", "Main_User_Data_Select_Dialog"},
                 {"otherui", "Main_Redeem_Code_Dialog"},
                 {"home", "Main_Setting_Dialog"},
                 {"otherui", "Game_Language"},
                 {"otherui", "Main_Edit_Profile_Dialog"},
                 {"otherui", "Main_ChangeName_Dialog"},
                 {"otherui", "Main_Rate_A_Dialog"},
                 {"otherui", "Main_Rate_B_Dialog"}}) {
            QGameDialogBase* pushed = Manager().PushDialog(bundle, dialog);
            // The chooser alone needs data before it has figures to show. For the other dialogs
            // the cast gives null and the step is skipped.
            if (auto* chooser = dynamic_cast<QUserDataSelectDialog*>(pushed))
                chooser->Init(Record(9999, 999999, 999999), Record(1234, 888888, 45210), {});
            RunFrames(40);
            CheckTexts(std::string(dialog) + " in " + code);
            if (dynamic_cast<QUserDataSelectDialog*>(pushed)) {
                // The two buttons side by side read at one size, however long either word is.
                const engine::GameObject* local = pushed->Owner().Find("body/local/label");
                const engine::GameObject* server = pushed->Owner().Find("body/server/label");
                // A fatal assertion returns from the whole test, so a missing label also ends the
                // run for the languages still to come.
                ASSERT_TRUE(local && server);
                EXPECT_EQ(local->GetComponent<engine::UiText>()->Layout().fontSizeUsed,
                          server->GetComponent<engine::UiText>()->Layout().fontSizeUsed)
                    << code;
            }
            // CheckTexts walks the whole canvas, so a dialog left on it would be measured again
            // under the next one's name. The frames that follow give it time to go.
            Manager().ClearDialogs();
            RunFrames(20);
        }
        // Tips are not dialogs on the stack: the layer is loaded by itself and has to exist before
        // the first tip event is sent.
        engine::GameObject* prompt = Manager().LoadTemplate("otherui", "Common_Prompt_Layer");
        ASSERT_NE(prompt, nullptr);
        // These are keys, not finished texts. If the layer printed one as it came, the "TID_"
        // check would fail.
        for (const char* tip :
             {"TID_ITEM_ENERGY_DESC", "TID_UI_PRIVACY_INTRO_DESC", "TID_ITEM_UNLIMITED_SQUARE_DESC"}) {
            QEventManager::Instance()->Send(GameEvents::PromptShowTip::Create(tip));
            RunFrames(30);
            CheckTexts(std::string(tip) + " tip in " + code);
        }
        // Each language gets a fresh layer. The frame after Destroy lets the old one go before the
        // next language's texts are gathered.
        engine::Destroy(*prompt);
        RunFrames(1);
    }
}

// Korean is drawn with its own font file, whose faces set even Latin letters differently.
TEST_F(ScreenTexts, KoreanLabelsDrawWithTheirOwnFont) {
    localization_->SetCurrentLang("KR");
    auto* box = Manager().PushDialog("otherui", "Common_Message_Dialog");
    ASSERT_NE(box, nullptr);
    RunFrames(2);
    const engine::UiText* message = nullptr;
    // The label is looked up by object name at any depth below the dialog; if several shared the
    // name, the last would be used.
    for (engine::UiText* text : box->Owner().GetComponentsInChildren<engine::UiText>(true))
        if (text->Owner().Name() == "message") message = text;
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->FontName(), "GodoB");
    const auto korean = engine::Font::Get("GodoB"), latin = engine::Font::Get("DR_Black");
    ASSERT_TRUE(korean && latin);
    EXPECT_NE(korean, latin);
    // Two font objects could still draw from the same face. Different advances for the same letter
    // at the same size show that the Latin glyphs differ as well.
    EXPECT_NE(korean->GetGlyph(U'W', 40).advance, latin->GetGlyph(U'W', 40).advance);
    // The Hangul glyph has to come from the font's own file and not from a fallback.
    EXPECT_EQ(korean->GetGlyph(U'한', 40).source, engine::Font::Source::Primary);
}

// Six-digit coins, four-digit levels and Russian labels: every figure keeps the size its designer
// gave it, and none reaches into the icon beside it.
TEST_F(ScreenTexts, RecordChooserHoldsBigFiguresAtFullSize) {
    localization_->SetCurrentLang("RU");
    auto* chooser =
        dynamic_cast<QUserDataSelectDialog*>(Manager().PushDialog("otherui", "Main_User_Data_Select_Dialog"));
    ASSERT_NE(chooser, nullptr);
    // The two copies mix wide and narrow digits, so both the longest figures and ones full of
    // zeros are measured.
    chooser->Init(Record(9999, 999999, 999999), Record(1000, 100000, 88888), {});
    RunFrames(40);
    for (const UserItem* item : {chooser->localItem.Get(), chooser->serverItem.Get()}) {
        ASSERT_NE(item, nullptr);
        for (const char* field : {"level", "coin", "gem", "energy"}) {
            SCOPED_TRACE(item->Owner().Name() + "/" + field);
            const engine::GameObject* value = nullptr;
            const engine::GameObject* icon = nullptr;
            for (const engine::GameObject* child : item->Owner().Children()) {
                // Figure and icon are paired by name among the item's direct children: "coin"
                // belongs with "coin_icon".
                if (child->Name() == field) value = child;
                if (child->Name() == std::string(field) + "_icon") icon = child;
            }
            ASSERT_TRUE(value && icon);
            const engine::UiText& text = *value->GetComponent<engine::UiText>();
            const engine::TextLayoutResult& layout = text.Layout();
            // The layouter reports the size it ended up using, so anything below the label's own
            // font size means the figure was shrunk to fit.
            EXPECT_EQ(layout.fontSizeUsed, text.FontSize()) << "\"" << text.GetText() << "\" shrank";
            // The figure's ink, in the item's space, ends left of nothing and starts right of its icon.
            float inkLeft = 1e9f;
            // Keeps the leftmost edge among quads that have ink; the huge starting value gives way
            // to the first of them.
            for (const engine::GlyphQuad& glyph : layout.glyphs)
                if (glyph.max != glyph.min) inkLeft = std::min(inkLeft, glyph.min.x);
            const auto* valueRect = value->GetComponent<engine::RectTransform>();
            const auto* iconRect = icon->GetComponent<engine::RectTransform>();
            // Glyph positions are relative to the label's own origin, so its anchored position is
            // added to bring them into the item's space. The two sums can be compared only while
            // label and icon share the same anchor.
            const float valueLeftInItem = valueRect->AnchoredPosition().x + inkLeft;
            // An icon at x -60 whose rectangle starts at -20 and is 40 wide ends at -40, so the
            // figure's ink has to start to the right of -36.
            const float iconRightInItem =
                iconRect->AnchoredPosition().x + iconRect->Rect().min.x + iconRect->Rect().size.x;
            EXPECT_GT(valueLeftInItem, iconRightInItem + 4.0f);
        }
    }
    // Fitting is not enough: the digits must also be complete, neither shortened nor grouped.
    EXPECT_EQ(chooser->localItem->coin->GetText(), "999999");
    EXPECT_EQ(chooser->localItem->level->GetText(), "9999");
}

}  // namespace
}  // namespace uitest
