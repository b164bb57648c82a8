/*
 * Checks the rename dialog, from the text rules for a name up to paying for it. The NameText tests
 * call the static helpers RemoveEmoji, LimitStringLen and TrimName directly. The NameDialog tests
 * type into the packed dialog, submit, run frames for tips and closing, then read the user record
 * and the fixture's sent list. The fixture's pay flag decides whether a gem cost is met.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "game/collection/profile/QMainChangeNameDialog.h"
#include "game/playerdata/QUserData.h"

namespace collectiontest {
namespace {

using Dialog = QMainChangeNameDialog;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(NameText, EmojiSequencesGoAndPlainSymbolsStay) {
    const struct {
        const char* name;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"PictographWithSkinTone", "Ann\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", "Ann"},
        {"JoinedFamily",
         "A\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
         "B",
         "AB"},
        {"FlagPair", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5Jo", "Jo"},
        {"KeycapTakesItsDigit", "Ann1\xEF\xB8\x8F\xE2\x83\xA3", "Ann"},
        {"KeycapWithoutSelector", "#\xE2\x83\xA3x", "x"},
        {"BasicPlaneWithSelector", "Sun\xE2\x98\x80\xEF\xB8\x8F\xC2\xA9\xE2\x84\xA2", "Sun"},
        {"DigitsHashAndStarStay", "Ann#1*2", "Ann#1*2"},
        {"IdeographsAndAccentsStay", "梨子é", "梨子é"},
        {"RareIdeographOutsideTheBasicPlaneStays", "\xF0\xA0\x80\x80", "\xF0\xA0\x80\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dialog::RemoveEmoji(c.typed), c.kept) << c.name;
}

TEST(NameText, WeightLimitAndTrim) {
    // An ideograph weighs as much as two Latin letters: twelve "a" or six "梨" fill the limit.
    EXPECT_EQ(Dialog::LimitStringLen(Repeat("a", 13), Dialog::MAX_LENGTH), Repeat("a", 12));
    EXPECT_EQ(Dialog::LimitStringLen(Repeat("梨", 7), Dialog::MAX_LENGTH), Repeat("梨", 6));
    // The limit is tested before a character is added, not after. Eleven "a" weigh 11, still under
    // 12, so "梨" is taken and the total reaches 13; the "b" after it is dropped.
    EXPECT_EQ(Dialog::LimitStringLen(Repeat("a", 11) + "梨" + "b", Dialog::MAX_LENGTH),
              Repeat("a", 11) + "梨");
    // The bytes E3 80 80 are the ideographic space U+3000, which must be trimmed like an ordinary
    // blank. Blanks between characters stay, as the last case shows.
    EXPECT_EQ(Dialog::TrimName("  Pear \xE3\x80\x80"), "Pear");
    EXPECT_EQ(Dialog::TrimName(" \t "), "");
    EXPECT_EQ(Dialog::TrimName("梨 子"), "梨 子");
}

class NameDialog : public ProfileFixture {
protected:
    // Selects the field as well, so that Type can send text input to it right away.
    Dialog& Open() {
        Dialog* dialog = Push<Dialog>("otherui", "Main_ChangeName_Dialog");
        if (!dialog || !dialog->input) throw std::runtime_error("the packed name dialog is missing");
        dialog->input->OnSelect();
        return *dialog;
    }
    // Empties the field first, so that the text replaces what was there. The new text goes through
    // OnTextInput as typing would, which is where the tests expect the filter and the limit to
    // act.
    void Type(Dialog& dialog, const std::string& text) {
        dialog.input->SetText("");
        dialog.input->OnTextInput(text);
    }
};

TEST_F(NameDialog, TypingDropsEmojiAndStopsAtTheWeightLimit) {
    Dialog& dialog = Open();
    EXPECT_EQ(dialog.placeholderText->GetText(), "Dahlia");
    // No rename has been made yet, so the free tip shows and the gem tip is hidden.
    EXPECT_TRUE(dialog.priceTip->ActiveSelf());
    EXPECT_FALSE(dialog.gemTip->ActiveSelf());
    Type(dialog, Repeat("b", 13));
    EXPECT_EQ(dialog.input->GetText(), Repeat("b", 12));
    Type(dialog, Repeat("梨", 7));
    EXPECT_EQ(dialog.input->GetText(), Repeat("梨", 6));
    // The literal is split because "a" is a hex digit and would be read as part of the \x90
    // escape.
    Type(dialog,
         "Pe\xF0\x9F\x8D\x90"
         "ar");
    EXPECT_EQ(dialog.input->GetText(), "Pear");
}

TEST_F(NameDialog, RefusedNamesKeepTheDialogAndTheRecord) {
    Dialog& dialog = Open();
    // A name of blanks only is empty after trimming and gets its own tip; a full stop or a slash
    // gets the tip for characters that are not allowed.
    const struct {
        const char* typed;
        const char* tip;
    } cases[] = {{"   ", "tip TID_UI_SETTING_NAME_TIP1"},
                 {"Pear.", "tip TID_UI_SETTING_NAME_TIP2"},
                 {"Pe/ar", "tip TID_UI_SETTING_NAME_TIP2"}};
    // One dialog serves all the cases, which works only because a refusal leaves it open. The sent
    // list is cleared each time so that exactly one tip is compared.
    for (const auto& c : cases) {
        sent.clear();
        Type(dialog, c.typed);
        dialog.OnSubmit();
        RunFrames(20);
        EXPECT_EQ(sent, std::vector<std::string>{c.tip}) << c.typed;
        EXPECT_TRUE(IsOpen("Main_ChangeName_Dialog")) << c.typed;
    }
    EXPECT_EQ(Record().GetDisplayName(), "Dahlia");
    EXPECT_EQ(Record().ChangeNameTimes(), 0);
}

TEST_F(NameDialog, UnchangedOrSameNameClosesWithoutARename) {
    // Submitted with nothing typed: the old name is only a placeholder, and this must not count as
    // an empty name.
    Open().OnSubmit();
    RunFrames(30);
    EXPECT_FALSE(IsOpen("Main_ChangeName_Dialog"));
    Dialog& again = Open();
    // The blank at the end is trimmed before the comparison, so this is the same name and must
    // neither be counted nor charged.
    Type(again, "Dahlia ");
    again.OnSubmit();
    RunFrames(30);
    EXPECT_FALSE(IsOpen("Main_ChangeName_Dialog"));
    EXPECT_EQ(Record().ChangeNameTimes(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(NameDialog, TheFirstRenameIsFreeAndLaterOnesAreBoughtWithGems) {
    Dialog& first = Open();
    Type(first, "Pear ");
    first.OnSubmit();
    RunFrames(30);
    EXPECT_EQ(Record().GetDisplayName(), "Pear") << "a trailing blank is trimmed";
    EXPECT_EQ(Record().ChangeNameTimes(), 1);
    EXPECT_EQ(sent, std::vector<std::string>{"ChangeName"});
    EXPECT_FALSE(IsOpen("Main_ChangeName_Dialog"));

    // Cleared so that the paid attempt is compared alone; pay is set to false to have the cost
    // refused.
    sent.clear();
    pay = false;
    Dialog& second = Open();
    EXPECT_FALSE(second.priceTip->ActiveSelf());
    EXPECT_TRUE(second.gemTip->ActiveSelf());
    // The price depends on the rename count, now 1, so the dialog has to be opened anew to show
    // it.
    EXPECT_EQ(second.gemPriceLabel->GetText(), "50");
    Type(second, "Plum");
    second.OnSubmit();
    RunFrames(30);
    // The cost is asked for but no ChangeName follows, which shows that the rename waits for the
    // payment.
    EXPECT_EQ(sent, std::vector<std::string>{"cost GEM 50 ChangeName"});
    EXPECT_EQ(Record().GetDisplayName(), "Pear") << "not paid: nothing changes";
    EXPECT_TRUE(IsOpen("Main_ChangeName_Dialog"));

    sent.clear();
    pay = true;
    // The same dialog is submitted again without typing, so a refused payment must also leave
    // "Plum" in the field.
    second.OnSubmit();
    RunFrames(30);
    // The order matters: the cost comes first and the rename is sent only after it is met.
    EXPECT_EQ(sent, (std::vector<std::string>{"cost GEM 50 ChangeName", "ChangeName"}));
    EXPECT_EQ(Record().GetDisplayName(), "Plum");
    EXPECT_EQ(Record().ChangeNameTimes(), 2);
    EXPECT_FALSE(IsOpen("Main_ChangeName_Dialog"));
}

}  // namespace
}  // namespace collectiontest
