#pragma once

#include "base/Signal.h"
#include "engine/gui/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <string>

namespace engine {

class UiText;

// A one-line text entry (a player name, a gift code): a tap selects it, typed text goes in up to
// the character limit (counted in characters, not bytes), the placeholder shows while it is
// empty, listeners hear each change and the end of editing.
class InputField : public Component, public PointerClickHandler, public SelectHandler {
public:
    static void Describe(ClassBuilder<InputField>& c);

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit); listeners hear a change.
    void SetText(std::string_view text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // The label that shows the text, and what shows while it is empty.
    void SetTextComponent(UiText* label);
    void SetPlaceholder(GameObject* placeholder);
    bool IsFocused() const { return focused_; }
    base::Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
    base::Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

protected:
    void Awake() override { ShowText(); }

private:
    // Valid UTF-8 only, without control characters, cut at the limit.
    std::string Clean(std::string_view text) const;
    void Change(std::string text);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;  // 0: no limit
    bool interactable_ = true;
    Ref<UiText> textComponent_;
    Ref<GameObject> placeholder_;
    bool focused_ = false;
    base::Signal<const std::string&> onValueChanged_;
    base::Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
