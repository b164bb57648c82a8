#include "game/playerdata/QMainRedeemCodeDialog.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/ui/localization/QLocalizeLabel.h"

POMVALE_COMPONENT(QMainRedeemCodeDialog, "QMainRedeemCodeDialog", QGameDialogBase)

namespace {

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

int Weight(char16_t unit) { return (unit >= 0x4E00 && unit <= 0x9FFF) || unit > 0xFEFF ? 2 : 1; }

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
    engine::Ref<QMainRedeemCodeDialog> self(this);
    _valueChanged = field->OnValueChanged().Connect([self](const std::string& str) {
        if (auto* dialog = self.Get()) dialog->OnValueChanged(str);
    });
    if (engine::UiText* placeholder = placeholderText.Get())
        QLocalizeLabel::SetText(*placeholder, kPlaceholderKey);
}

void QMainRedeemCodeDialog::OnValueChanged(const std::string& str) {
    _entered = true;
    _text = LimitStringLen(RemoveEmoji(str), CommonUtils::MD5_REDEEM_CODE_LENGTH);
    if (QInputField* field = inputField.Get()) field->SetText(_text);
}

std::string QMainRedeemCodeDialog::LimitStringLen(std::string_view s, int maxLen) {
    int count = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        const char32_t c = base::DecodeUtf8(s, pos);
        if (c > 0xFFFF) {
            // The high half alone reaching the limit would cut the pair: leave it out.
            if (++count >= maxLen) return std::string(s.substr(0, start));
            if (++count >= maxLen) return std::string(s.substr(0, pos));
        } else if ((count += Weight(static_cast<char16_t>(c))) >= maxLen) {
            return std::string(s.substr(0, pos));
        }
    }
    return std::string(s);
}

bool QMainRedeemCodeDialog::InputValidation(std::string_view str) {
    if (str.empty()) return false;
    constexpr std::string_view kForbidden = "*?|\\/:\"'<>#{}%~&[]\t";
    if (str.find_first_of(kForbidden) != std::string_view::npos || str.back() == '.' || str.back() == ' ') {
        base::Log::Info("含有非法字符");
        return false;
    }
    return true;
}

std::string QMainRedeemCodeDialog::RemoveEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = base::DecodeUtf8(text, pos);
        if (!IsEmoji(c)) out.append(text.substr(start, pos - start));
    }
    return out;
}
