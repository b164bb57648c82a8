/*
 * Checks the text rules of the gift code dialog, first as plain functions on UTF-8 strings and
 * then through typing into the packed dialog. The input field applies the length limit and the
 * emoji removal as text arrives, while the validation is tested on its own. The dialog tests load
 * the English strings into the shared string table and empty it afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/playerdata/QMainRedeemCodeDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace playerdatatest {
namespace {

using Dialog = QMainRedeemCodeDialog;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A letter counts 1 and an ideograph or full-width form 2, so 26 holds 13 ideographs. Counting
// stops once the limit is reached: after "a" and 12 ideographs the width is 25, so a 13th is still
// taken and ends at 27. A character made of a surrogate pair is taken only if both halves fit:
// after 24 letters it ends on 26 and stays, after 25 it is dropped whole.
TEST(RedeemCodeText, LimitCountsIdeographsAndWideUnitsTwice) {
    const struct {
        const char* name;
        std::string text;
        int limit;
        std::string expected;
    } cases[] = {
        {"ShortTextWhole", "ab", 26, "ab"},
        {"TwentyIdeographsKeepThirteen", Repeat("码", 20), 26, Repeat("码", 13)},
        {"LettersStopAtTheLimit", Repeat("a", 30), 26, Repeat("a", 26)},
        {"AnIdeographOverTheLimitIsKept", "a" + Repeat("码", 20), 26, "a" + Repeat("码", 13)},
        {"FullWidthFormsCountTwo", Repeat("\xEF\xBC\xA1", 14), 26, Repeat("\xEF\xBC\xA1", 13)},
        {"APairIsNeverCut", Repeat("a", 25) + "\xF0\x9F\x8D\x90" + "b", 26, Repeat("a", 25)},
        {"APairEndingOnTheLimitIsKept", Repeat("a", 24) + "\xF0\x9F\x8D\x90" + "b", 26,
         Repeat("a", 24) + "\xF0\x9F\x8D\x90"},
        {"EmptyStaysEmpty", "", 26, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Dialog::LimitStringLen(c.text, c.limit), c.expected) << c.name;
}

// The keycap loses its selector and enclosing mark but keeps its digit. The literal is split
// before "B" and "1" because a hex escape would otherwise swallow them as further digits.
TEST(RedeemCodeText, EmojiGoWithTheirModifiersAndJoiners) {
    // A waving hand with a skin tone, a family joined by ZWJ, a heart with a variation
    // selector, a keycap and a flag, between letters and an ideograph that stay.
    const std::string text =
        "A\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD"
        "B"
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
        "\xE2\x9D\xA4\xEF\xB8\x8F"
        "1\xEF\xB8\x8F\xE2\x83\xA3"
        "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"
        "码é";
    EXPECT_EQ(Dialog::RemoveEmoji(text), "AB1码é");
}

TEST(RedeemCodeText, ValidationRefusesReservedCharactersAndTrailingDotsOrSpaces) {
    // Has to exist before the calls, since the message looked for below is written while they run.
    enginetest::TestLog log;
    for (const std::string bad :
         {"*", "?", "|", "\\", "/", ":", "\"", "'", "<", ">", "#", "{", "}", "%", "~", "&", "[", "]", "\t"}) {
        // The character sits in the middle, so the refusal cannot come from the rule about the end
        // of the text.
        EXPECT_FALSE(Dialog::InputValidation("AB" + bad + "CD")) << "holds " << bad;
    }
    EXPECT_TRUE(log.Contains("含有非法字符"));
    EXPECT_FALSE(Dialog::InputValidation("ABCD."));
    EXPECT_FALSE(Dialog::InputValidation("ABCD "));
    EXPECT_FALSE(Dialog::InputValidation(""));
    // Dots and spaces are refused only at the end; inside or in front they pass.
    for (const char* good : {"ABCD", "A.B C", "码码-_=+!", ".AB", " AB"}) {
        EXPECT_TRUE(Dialog::InputValidation(good)) << good;
    }
}

// The packed dialog from the build's bundles, pushed on the real stack.
class RedeemCodeDialog : public uitest::UiFixture {
protected:
    RedeemCodeDialog() {
        QNewResourceManager::Instance()->Init();
        QDialogAssets::Reset();
        LoadShippedEnglish();
    }
    // The string table is shared by the whole process, so the English rows must not reach tests
    // that run later.
    ~RedeemCodeDialog() override { StringTable().LoadTable("[]"); }

    // The manager hands out its string table as const, but loading rows changes it.
    static QTableString& StringTable() {
        return const_cast<QTableString&>(QTableManager::Instance().GetString());
    }
    // The English column of the game's own string source, as the English table holds it.
    static void LoadShippedEnglish() {
        // The ASSERT macros return from the function they stand in, which a constructor does not
        // allow, hence this separate void function.
        auto text = base::ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/strings.json");
        ASSERT_TRUE(text);
        base::Json rows;
        ASSERT_TRUE(base::ParseJson(*text, rows));
        base::Json english = base::Json::array();
        // A row without an English text keeps its id with an empty value.
        for (const auto& row : rows)
            english.push_back({{"id", row.at("id")}, {"value", row.value("EN", "")}});
        StringTable().LoadTable(base::DumpJson(english));
    }
};

TEST_F(RedeemCodeDialog, TypingKeepsThirteenIdeographsAndDropsEmoji) {
    auto* dialog = dynamic_cast<Dialog*>(Manager().PushDialog("otherui", "Main_Redeem_Code_Dialog"));
    ASSERT_NE(dialog, nullptr) << "the packed code dialog is missing from the build's bundles";
    // Gives the pushed dialog time to open and set up its field and labels.
    RunFrames(30);
    QInputField* field = dialog->inputField.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->CharacterLimit(), 26);
    ASSERT_NE(dialog->placeholderText.Get(), nullptr);
    EXPECT_EQ(dialog->placeholderText->GetText(), "Enter your gift code");
    EXPECT_FALSE(dialog->entered());

    field->OnSelect();
    field->OnTextInput(Repeat("码", 20));
    EXPECT_EQ(field->GetText(), Repeat("码", 13));
    EXPECT_TRUE(dialog->entered());
    EXPECT_FALSE(dialog->placeholderText->Owner().ActiveSelf()) << "the hint hides once there is text";
    ASSERT_NE(dialog->titleLabel.Get(), nullptr);
    EXPECT_EQ(dialog->titleLabel->GetText(), "Gift Code");

    // Clearing comes first, since the 13 ideographs already fill the limit and would leave no room
    // for the next text.
    field->SetText("");
    field->OnTextInput(
        "GIFT\xF0\x9F\x8E\x81"
        "2024\xE2\x9C\xA8");
    EXPECT_EQ(field->GetText(), "GIFT2024");
    EXPECT_EQ(dialog->text(), "GIFT2024");
    dialog->OnSubmit();
    EXPECT_EQ(field->GetText(), "GIFT2024") << "sending does nothing yet";
}

}  // namespace
}  // namespace playerdatatest
