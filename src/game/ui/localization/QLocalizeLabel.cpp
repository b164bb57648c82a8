/*
 * Binds a UiText to a translation key and its argument. Awake finds the text element, registers
 * for language changes and shows the key set in the scene data. The static SetText calls find or
 * add the label, store key and argument, and redraw. All paths meet in ShowText, which reads only
 * the stored state, so a language change can rebuild the same text without the caller.
 */
#include "game/ui/localization/QLocalizeLabel.h"

#include "base/Text.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

POMVALE_COMPONENT(QLocalizeLabel, "QLocalizeLabel", QComponentBase)

namespace {
// The result is a view into the argument's characters, and a text of nothing but white space gives
// an empty one.
std::string_view TrimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void QLocalizeLabel::Describe(engine::ClassBuilder<QLocalizeLabel>& c) { c.Field("orgText", &QLocalizeLabel::orgText); }

void QLocalizeLabel::Awake() {
    QComponentBase::Awake();
    // The trimmed view points into orgText itself, so a separate string is built before the
    // assignment. " TID_OK " becomes "TID_OK"; with the spaces left on, the key would not match
    // its row.
    orgText = std::string(TrimWhiteSpace(orgText));
    _label = SceneObject().GetComponent<engine::UiText>();
    if (auto* manager = QLocalizationManager::Instance()) {
        // Captured as a Ref because a running language change works on a copy of the callbacks and
        // may reach this one after the label is destroyed.
        engine::Ref<QLocalizeLabel> self(this);
        _callback = manager->AddLanguageChange([self](const std::string& code) {
            if (auto* label = self.Get()) label->OnLanguageChange(code);
        });
    }
    ShowText();
}

void QLocalizeLabel::OnDestroy() {
    if (auto* manager = QLocalizationManager::Existing(); manager && _callback) manager->RemoveLanguageChange(_callback);
    _callback = 0;
    QComponentBase::OnDestroy();
}

std::string QLocalizeLabel::FontName() const {
    const engine::UiText* label = _label.Get();
    return label ? label->FontName() : std::string();
}

void QLocalizeLabel::ShowText() {
    engine::UiText* label = _label.Get();
    // Before Awake there is no text element and nothing is drawn; the stored key waits for the
    // ShowText at Awake's end. An empty key leaves the element's present text alone.
    if (!label || orgText.empty()) return;
    auto* manager = QLocalizationManager::Instance();
    if (!manager) return;
    // A language that writes with another font hands it to the label, in its plain style.
    if (const auto& font = manager->CurrentFont(); font && font->name != label->FontName()) {
        label->SetFont(font->name);
        // The style is reset only together with a font change; a label that already uses the
        // current font keeps its own style.
        label->SetFontStyle(engine::FontStyle::Normal);
    }
    std::string text;
    // _paramType says which stored argument is current. The other fields may still hold values
    // from earlier SetText calls and are not read.
    switch (_paramType) {
        case ParamType::NONE: text = manager->Translate(orgText); break;
        case ParamType::INT: text = manager->Translate(orgText, _intParam); break;
        case ParamType::FLOAT: text = manager->Translate(orgText, _floatParam); break;
        case ParamType::STRING: text = manager->Translate(orgText, _stringParam); break;
        case ParamType::OBJECTS: {
            std::vector<base::FormatArg> args;
            args.reserve(_objectsParam.size());
            // Each value becomes a format argument of its own type, and its position in the vector
            // is its placeholder number.
            for (const Value& value : _objectsParam)
                std::visit([&](const auto& v) { args.emplace_back(v); }, value);
            text = manager->Translate(orgText, std::span<const base::FormatArg>(args));
            break;
        }
    }
    label->SetText(std::move(text));
}

QLocalizeLabel& QLocalizeLabel::Ensure(engine::Component& component) {
    engine::GameObject& object = component.Owner();
    // Reusing the label keeps one component, and so one language callback, per object however
    // often a text is set.
    if (auto* label = object.GetComponent<QLocalizeLabel>()) return *label;
    return object.AddComponent<QLocalizeLabel>();
}

void QLocalizeLabel::FollowLanguage(engine::UiText& label) {
    // A label of the kit may follow its key already and show its translation by now.
    if (const auto* localized = label.Owner().GetComponent<QLocalizeLabel>(); localized && !localized->orgText.empty()) {
        // The stored key goes first because the visible text may already be a translation, which
        // would not be found as a key. This overload sets the kind to NONE, so an argument given
        // earlier is no longer used.
        SetText(label, localized->orgText);
    } else if (!label.GetText().empty()) {
        SetText(label, label.GetText());
    }
}

QLocalizeLabel* QLocalizeLabel::SetText(engine::Component& component, std::string_view key) {
    QLocalizeLabel& label = Ensure(component);
    // The new string is complete before orgText is replaced, which FollowLanguage relies on when
    // it passes a label's own orgText as the key.
    label.orgText = std::string(key);
    label._paramType = ParamType::NONE;
    label.ShowText();
    return &label;
}

QLocalizeLabel* QLocalizeLabel::SetText(engine::Component& component, std::string_view key, int value) {
    QLocalizeLabel& label = Ensure(component);
    label.orgText = std::string(key);
    label._paramType = ParamType::INT;
    // The argument is stored before ShowText runs, and stays for later redraws: a text "{0} left"
    // with 5 is filled with 5 again after each switch.
    label._intParam = value;
    label.ShowText();
    return &label;
}

QLocalizeLabel* QLocalizeLabel::SetText(engine::Component& component, std::string_view key, float value) {
    QLocalizeLabel& label = Ensure(component);
    label.orgText = std::string(key);
    label._paramType = ParamType::FLOAT;
    label._floatParam = value;
    label.ShowText();
    return &label;
}

QLocalizeLabel* QLocalizeLabel::SetText(engine::Component& component, std::string_view key, std::string_view value) {
    QLocalizeLabel& label = Ensure(component);
    label.orgText = std::string(key);
    label._paramType = ParamType::STRING;
    // Copied, since the caller's characters may be gone by the time the language changes.
    label._stringParam = std::string(value);
    label.ShowText();
    return &label;
}

QLocalizeLabel* QLocalizeLabel::SetText(engine::Component& component, std::string_view key, std::vector<Value> values) {
    QLocalizeLabel& label = Ensure(component);
    label.orgText = std::string(key);
    label._paramType = ParamType::OBJECTS;
    // The label takes over the whole list, replacing any earlier one, so later redraws do not
    // depend on the caller.
    label._objectsParam = std::move(values);
    label.ShowText();
    return &label;
}
