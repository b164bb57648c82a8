#pragma once

#include <string>
#include <string_view>

#include "base/Connection.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/widgets/QInputField.h"

// The gift-code box: one text box that takes a code of up to 26 counted characters, without
// emoji, and a button to send it. Nothing in the game opens it yet, and sending does nothing.
class QMainRedeemCodeDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("inputField", &QMainRedeemCodeDialog::inputField);
        c.Field("placeholderText", &QMainRedeemCodeDialog::placeholderText);
        c.Field("titleLabel", &QMainRedeemCodeDialog::titleLabel);
        c.Field("submitLabel", &QMainRedeemCodeDialog::submitLabel);
        c.Method("OnSubmit", &QMainRedeemCodeDialog::OnSubmit);
    }

    static constexpr std::string_view kPlaceholderKey = "TID_UI_INPUT_REDEEM_CODE_PLACE_HOLDER";

    // Cleans what the player typed: emoji out, then cut to the code length.
    void OnValueChanged(const std::string& str);
    void OnSubmit() {}

    // The text up to the unit at which the running count reaches maxLen, counting UTF-16 units:
    // CJK ideographs (U+4E00-U+9FFF) and units above U+FEFF count 2, the rest 1. A character
    // outside the basic plane is two units; when the count reaches maxLen on its first, the
    // character is left out whole rather than cut in half.
    static std::string LimitStringLen(std::string_view s, int maxLen);
    // Whether a code may be sent: not empty, none of * ? | \ / : " ' < > # { } % ~ & [ ] or a tab,
    // and not ending with a full stop or a space.
    static bool InputValidation(std::string_view str);
    // The text without pictographs, skin tones, joiners, variation selectors, keycaps and tags.
    static std::string RemoveEmoji(std::string_view text);

    bool entered() const { return _entered; }
    const std::string& text() const { return _text; }

    engine::Ref<QInputField> inputField;
    engine::Ref<engine::UiText> placeholderText;
    engine::Ref<engine::UiText> titleLabel;
    engine::Ref<engine::UiText> submitLabel;

protected:
    void Awake() override;
    void Start() override;

private:
    bool _entered = false;
    std::string _text;
    base::Connection _valueChanged;
};
