/*
 * Holds an edited line of text and keeps its label and placeholder in step with it. Text set by
 * code, typed or shortened goes through Change, which stores it, shows it and then tells the
 * listeners. Focus decides whether keys are taken: it starts with a click or selection and ends in
 * OnDeselect, which reports the final text.
 */
#include "engine/gui/InputField.h"

#include "base/Text.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/UiText.h"

namespace engine {

void InputField::Describe(ClassBuilder<InputField>& c) {
    c.Field("text", &InputField::text_);
    c.Field("characterLimit", &InputField::characterLimit_);
    c.Field("interactable", &InputField::interactable_);
    c.Field("textComponent", &InputField::textComponent_);
    c.Field("placeholder", &InputField::placeholder_);
}

// Skipped characters do not count towards the limit: with a limit of 3, "ab", a line feed and "cd"
// become "abc".
std::string InputField::Clean(std::string_view text) const {
    std::string clean;
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        const char32_t c = base::DecodeUtf8(text, pos);
        if (pos == before) ++pos;  // never stall on a bad byte
        if (c == 0xFFFD || c < 0x20 || c == 0x7F) continue;  // broken sequences and control keys
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
        base::AppendUtf8(clean, c);
        ++count;
    }
    return clean;
}

// Equal text returns early, so a listener that sets the same text again starts no endless round.
// The label is updated before the signal, so listeners find the new text already shown.
void InputField::Change(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    onValueChanged_.Emit(text_);
}

void InputField::SetText(std::string_view text) { Change(Clean(text)); }

// A negative limit becomes 0, no limit. Text already over a new limit is cut at once, and
// listeners hear of it.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Change(Clean(text_));
}

void InputField::SetTextComponent(UiText* label) {
    textComponent_ = label;
    ShowText();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ShowText() {
    if (UiText* label = textComponent_.Get()) label->SetText(text_);
    if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!interactable_) return;
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() != &Owner()) {
        events->SetSelected(&Owner());
    } else {
        // Already selected, or no event system is running: no selection change will bring the
        // focus, so it is set here.
        focused_ = true;
    }
}

void InputField::OnSelect() {
    if (interactable_) focused_ = true;
}

// The focus is cleared before the signal, so one edit reports its end once, even if a listener
// deselects again.
void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Emit(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !interactable_) return;
    // Old and new text are cleaned together, so that the limit holds for the whole.
    Change(Clean(text_ + std::string(utf8)));
}

void InputField::OnBackspace() {
    // With empty text, count - 1 below would wrap around.
    if (!focused_ || text_.empty()) return;
    const std::size_t count = base::CodePointCount(text_);
    Change(std::string(base::TruncateCodePoints(text_, count - 1)));
}

void InputField::OnSubmit() {
    if (!focused_) return;
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &Owner()) {
        events->SetSelected(nullptr);  // deselecting ends the edit
    } else {
        OnDeselect();
    }
}

}  // namespace engine

POMVALE_COMPONENT(engine::InputField, "InputField", engine::Component)
