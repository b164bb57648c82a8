/*
 * Takes a new player name from typing or a random pick, cleans it, and stores it once any price is
 * paid. Each edit passes through OnValueChanged, which strips emoji and then limits the length;
 * OnSubmit trims and checks the result. A free rename goes straight to Rename, while a paid one
 * gets there only from the payment callback. _isChanged tells a confirm without any edit apart
 * from one with an empty box.
 */
#include "game/collection/profile/QMainChangeNameDialog.h"

#include "base/Text.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"

POMVALE_COMPONENT(QMainChangeNameDialog, "QMainChangeNameDialog", QGameDialogBase)

namespace {

// Regional indicators lie inside this range but have their own test: U+1F600 passes here, U+1F1FA
// does not.
bool IsPictograph(char32_t c) { return c >= 0x1F000 && c <= 0x1FAFF && !(c >= 0x1F1E6 && c <= 0x1F1FF); }
bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
// These are ordinary text by themselves, so they are dropped only when KeycapEnd finds the rest of
// a keycap behind them.
bool IsKeycapBase(char32_t c) { return c == '#' || c == '*' || (c >= '0' && c <= '9'); }

// The emoji of the basic plane, which other texts use as plain symbols only rarely.
bool IsBasicPlaneEmoji(char32_t c) {
    // The block from U+2600 to U+27BF goes whole, including plain symbols such as the check mark
    // U+2713. Arrows are picked more narrowly: U+2192 stays, U+2194 goes.
    return c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 ||
           (c >= 0x2194 && c <= 0x2199) || c == 0x21A9 || c == 0x21AA || (c >= 0x231A && c <= 0x231B) ||
           c == 0x2328 || c == 0x23CF || (c >= 0x23E9 && c <= 0x23F3) || (c >= 0x23F8 && c <= 0x23FA) ||
           c == 0x24C2 || c == 0x25AA || c == 0x25AB || c == 0x25B6 || c == 0x25C0 ||
           (c >= 0x25FB && c <= 0x25FE) || (c >= 0x2600 && c <= 0x27BF) || c == 0x2934 || c == 0x2935 ||
           (c >= 0x2B05 && c <= 0x2B07) || c == 0x2B1B || c == 0x2B1C || c == 0x2B50 || c == 0x2B55 ||
           c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

// Marks that only ever belong to a sequence; alone they go too.
bool IsSequenceMark(char32_t c) {
    return c == 0x200D || c == 0x20E3 || (c >= 0xFE00 && c <= 0xFE0F) || IsSkinTone(c) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

char32_t At(std::string_view text, std::size_t pos, std::size_t& next) {
    // Past the end this gives 0 and leaves next at pos, so callers can look ahead without a bounds
    // check of their own.
    next = pos;
    return pos < text.size() ? base::DecodeUtf8(text, next) : 0;
}

// Where a keycap that starts at pos ends, or pos when none does.
std::size_t KeycapEnd(std::string_view text, std::size_t afterBase) {
    // The variation selector is optional. For "1", U+FE0F, U+20E3 with afterBase 1, next moves to
    // 4 and then 7, and 7 is returned. A result of 0 means no keycap, which cannot be mistaken for
    // an end because a real one lies past the base.
    std::size_t next = 0;
    char32_t c = At(text, afterBase, next);
    if (c == 0xFE0F) c = At(text, next, next);
    return c == 0x20E3 ? next : 0;
}

bool IsBlankAt(std::string_view text, std::size_t pos, std::size_t& next) {
    const char32_t c = At(text, pos, next);
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x00A0 ||
           c == 0x3000;
}

}  // namespace

void QMainChangeNameDialog::Start() {
    QGameDialogBase::Start();
    QUserData* player = gamerules::Player();
    // A missing player is treated like one who has never renamed, so the free layout shows.
    const bool free = !player || player->ChangeNameTimes() <= 0;
    if (priceTip) priceTip->SetActive(free);
    if (gemTip) gemTip->SetActive(!free);
    if (!free && nameRoot) {
        if (auto* rect = nameRoot->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (gemPriceLabel) {
        auto config = gamerules::Config();
        gemPriceLabel->SetText(std::to_string(config ? config->ChangeNamePrice() : 0));
    }
    QInputField* field = input.Get();
    if (!field) {
        QError("the name dialog has no input field");
        return;
    }
    field->SetCharacterLimit(MAX_LENGTH);
    engine::Ref<QMainChangeNameDialog> self(this);
    _valueChanged = field->OnValueChanged().Connect([self](const std::string& str) {
        if (auto* dialog = self.Get()) dialog->OnValueChanged(str);
    });
    // The current name is only the hint; the box's own text is not set here, so confirming
    // untouched just closes the dialog.
    if (placeholderText) placeholderText->SetText(player ? player->GetDisplayName() : std::string());
}

void QMainChangeNameDialog::RandomName() {
    if (input) input->SetText(QGameTools::GetRandomPlayerName());
    _isChanged = true;
}

void QMainChangeNameDialog::OnValueChanged(const std::string& str) {
    _isChanged = true;
    // Emoji go first so that they use up none of the allowed length.
    if (input) input->SetText(LimitStringLen(RemoveEmoji(str), MAX_LENGTH));
}

void QMainChangeNameDialog::OnSubmit() {
    if (!_isChanged) {
        CloseDialog();
        return;
    }
    // Trimming comes before the comparisons, so a name of blanks counts as empty and the old name
    // with a trailing space counts as unchanged.
    const std::string name = TrimName(input ? input->GetText() : std::string());
    if (name.empty()) {
        GetEventComp().Send(GameEvents::PromptShowTip::Create("TID_UI_SETTING_NAME_TIP1"));
        return;
    }
    QUserData* player = gamerules::Player();
    if (!player || name == player->GetDisplayName()) {
        CloseDialog();
        return;
    }
    // Validation has to precede the payment request, or the player could be charged for a name
    // that is then refused.
    if (!InputValidation(name)) {
        GetEventComp().Send(GameEvents::PromptShowTip::Create("TID_UI_SETTING_NAME_TIP2"));
        return;
    }
    if (player->ChangeNameTimes() <= 0) {
        Rename(name);
        return;
    }
    auto config = gamerules::Config();
    // The callback holds its own copy of the name and a Ref to the dialog, as it may run after
    // this method has returned. If payment fails, the dialog stays open with the text in place.
    engine::Ref<QMainChangeNameDialog> self(this);
    GetEventComp().Send(GameEvents::UserCheckAndCostItem::Create(
        ItemType::GEM, config ? config->ChangeNamePrice() : 0,
        [self, name](bool paid) {
            if (paid && self) self->Rename(name);
        },
        ResourceSlot::ChangeName));
}

void QMainChangeNameDialog::Rename(const std::string& name) {
    // The name is stored before ChangeName is sent, so listeners that read it from the player get
    // the new one.
    if (QUserData* player = gamerules::Player()) player->SetUserName(name, true);
    CloseDialog();
    GetEventComp().Send(GameEvents::ChangeName::Create());
}

std::string QMainChangeNameDialog::LimitStringLen(std::string_view s, int maxLen) {
    return CommonUtils::LimitStringLen(s, maxLen);
}

bool QMainChangeNameDialog::InputValidation(std::string_view str) {
    return CommonUtils::InputValidation(str);
}

std::string QMainChangeNameDialog::RemoveEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    bool joined = false;  // the last character removed was a joiner: what follows belongs to it
    while (pos < text.size()) {
        std::size_t next = 0;
        const char32_t c = At(text, pos, next);
        // Keycaps are tested before anything is copied, as the digit would otherwise be kept. In
        // "A1", U+FE0F, U+20E3, "7", the base at byte 1 makes pos jump to 8, which leaves "A7".
        if (IsKeycapBase(c)) {
            if (std::size_t end = KeycapEnd(text, next)) {
                pos = end;
                continue;
            }
        }
        // After a joiner, any character above U+FFFF goes, even one outside the emoji ranges. A
        // basic-plane letter there is kept and ends the sequence.
        const bool emoji = IsPictograph(c) || IsRegionalIndicator(c) || IsBasicPlaneEmoji(c) ||
                           IsSequenceMark(c) || (joined && c > 0xFFFF);
        if (!emoji) {
            out.append(text.substr(pos, next - pos));
            joined = false;
        } else {
            joined = c == 0x200D;
        }
        pos = next;
    }
    return out;
}

std::string QMainChangeNameDialog::TrimName(std::string_view text) {
    std::size_t next = 0;
    while (!text.empty() && IsBlankAt(text, 0, next)) text.remove_prefix(next);
    // Walk back to the start of the last character each time.
    for (;;) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them backwards stops just
        // after the lead byte. For "Al" plus U+3000, five bytes, start falls from 5 to 3 and then
        // to 2, and the three-byte blank is cut.
        std::size_t start = text.size();
        while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
        // Empty text ends here, before start could wrap below zero.
        if (start == 0) break;
        --start;
        if (!IsBlankAt(text, start, next)) break;
        text.remove_suffix(text.size() - start);
    }
    return std::string(text);
}
