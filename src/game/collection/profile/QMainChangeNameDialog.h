#pragma once

#include <string>
#include <string_view>

#include "base/Connection.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/widgets/QInputField.h"

namespace engine {
class GameObject;
}  // namespace engine

// Renaming the player: a text box that drops emoji as they are typed and stops at a weight of 12
// (an ideograph weighs two), a dice button for a random name, and a confirm button. The first
// rename is free, later ones cost the game-config price in gems.
class QMainChangeNameDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("input", &QMainChangeNameDialog::input);
        c.Field("placeholderText", &QMainChangeNameDialog::placeholderText);
        c.Field("gemTip", &QMainChangeNameDialog::gemTip);
        c.Field("gemPriceLabel", &QMainChangeNameDialog::gemPriceLabel);
        c.Field("nameRoot", &QMainChangeNameDialog::nameRoot);
        c.Field("priceTip", &QMainChangeNameDialog::priceTip);
        c.Method("RandomName", &QMainChangeNameDialog::RandomName);
        c.Method("OnSubmit", &QMainChangeNameDialog::OnSubmit);
    }

    static constexpr int MAX_LENGTH = 12;

    void RandomName();
    void OnValueChanged(const std::string& str);
    void OnSubmit();

    static std::string LimitStringLen(std::string_view s, int maxLen);
    static bool InputValidation(std::string_view str);
    // The text without emoji sequences: pictographs with their skin tones, joiners and variation
    // selectors, flag pairs, keycaps, and the emoji of the basic plane (arrows, weather, suits, the
    // copyright and trade marks). Plain digits, '#' and '*' stay.
    static std::string RemoveEmoji(std::string_view text);
    // Blanks trimmed at both ends, the ideographic and no-break spaces among them.
    static std::string TrimName(std::string_view text);

    bool isChanged() const { return _isChanged; }

    engine::Ref<QInputField> input;
    engine::Ref<engine::UiText> placeholderText;  // the input's hint: the name as it stands
    engine::Ref<engine::GameObject> gemTip;
    engine::Ref<engine::UiText> gemPriceLabel;
    engine::Ref<engine::GameObject> nameRoot;
    engine::Ref<engine::GameObject> priceTip;

protected:
    void Start() override;

private:
    void Rename(const std::string& name);

    bool _isChanged = false;
    base::Connection _valueChanged;
};
