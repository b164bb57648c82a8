/*
 * Runs the text box of a gift-code dialog. Awake ties the title and button texts to the language,
 * and Start limits the field and subscribes to its changes. Each change is then cleaned, kept as
 * the dialog's text and written back to the field.
 */
#include "game/playerdata/QMainRedeemCodeDialog.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/ui/localization/QLocalizeLabel.h"

POMVALE_COMPONENT(QMainRedeemCodeDialog, "QMainRedeemCodeDialog", QGameDialogBase)

namespace {

// Joiners, selectors and keycaps are listed beside the pictures so that a removed sequence leaves
// no invisible remains: "1", U+FE0F, U+20E3 comes out as a plain "1".
bool IsEmoji(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF)     // pictographs, emoticons, flags' letters, skin tones
           || (c >= 0x2600 && c <= 0x27BF)    // symbols and dingbats
           || (c >= 0x2300 && c <= 0x23FF)    // watches, hourglasses, media keys
           || (c >= 0x2B00 && c <= 0x2BFF)    // stars, circles and arrows
           || (c >= 0xFE00 && c <= 0xFE0F)    // variation selectors
           || (c >= 0xE0020 && c <= 0xE007F)  // tags of sub-national flags
           || c == 0x200D                     // joiner of sequences
           || c == 0x20E3;                    // keycap
}

}  // namespace

// The template's title and button texts are keys: they follow the language.
void QMainRedeemCodeDialog::Awake() {
    QGameDialogBase::Awake();
    for (engine::UiText* label : {titleLabel.Get(), submitLabel.Get()}) {
        if (label) QLocalizeLabel::FollowLanguage(*label);
    }
}

void QMainRedeemCodeDialog::Start() {
    QGameDialogBase::Start();
    QInputField* field = inputField.Get();
    if (!field) {
        QError("the code dialog has no input field");
        return;
    }
    field->SetCharacterLimit(CommonUtils::MD5_REDEEM_CODE_LENGTH);
    // The handler keeps a Ref instead of a bare this and resolves it on each call, so a change
    // that arrives when the dialog is gone is ignored.
    engine::Ref<QMainRedeemCodeDialog> self(this);
    _valueChanged = field->OnValueChanged().Connect([self](const std::string& str) {
        if (auto* dialog = self.Get()) dialog->OnValueChanged(str);
    });
    if (engine::UiText* placeholder = placeholderText.Get())
        QLocalizeLabel::SetText(*placeholder, kPlaceholderKey);
}

void QMainRedeemCodeDialog::OnValueChanged(const std::string& str) {
    _entered = true;
    // Emoji go first, so they use up none of the length allowed for the code.
    _text = LimitStringLen(RemoveEmoji(str), CommonUtils::MD5_REDEEM_CODE_LENGTH);
    if (QInputField* field = inputField.Get()) field->SetText(_text);
}

std::string QMainRedeemCodeDialog::LimitStringLen(std::string_view s, int maxLen) {
    return CommonUtils::LimitStringLen(s, maxLen);
}

bool QMainRedeemCodeDialog::InputValidation(std::string_view str) { return CommonUtils::InputValidation(str); }

std::string QMainRedeemCodeDialog::RemoveEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // DecodeUtf8 moves pos past the character, which is the loop's only step forward; start to
        // pos then spans its bytes, and a kept character is copied unchanged.
        const char32_t c = base::DecodeUtf8(text, pos);
        if (!IsEmoji(c)) out.append(text.substr(start, pos - start));
    }
    return out;
}
