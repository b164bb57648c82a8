#pragma once

#include "base/Format.h"
#include "game/core/base/QComponentBase.h"
#include "game/ui/localization/QLocalizationManager.h"

#include "base/EnumNames.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Component;
class UiText;
template <typename T>
class ClassBuilder;
}  // namespace engine

// A text label that shows the translation of its key and shows it again on every language
// change, with the argument it was given. Screens put texts through SetText so that they follow.
class QLocalizeLabel : public QComponentBase {
public:
    POMVALE_NESTED_ENUM(ParamType, int, NONE = 0, INT = 1, FLOAT = 2, STRING = 3, OBJECTS = 4)
    // One argument of the OBJECTS kind, kept by value.
    using Value = std::variant<std::int64_t, double, std::string>;

    static void Describe(engine::ClassBuilder<QLocalizeLabel>& c);

    // Finds the label on the component's object, or adds one, and shows the key's text now.
    static QLocalizeLabel* SetText(engine::Component& component, std::string_view key);
    static QLocalizeLabel* SetText(engine::Component& component, std::string_view key, int value);
    static QLocalizeLabel* SetText(engine::Component& component, std::string_view key, float value);
    static QLocalizeLabel* SetText(engine::Component& component, std::string_view key, std::string_view value);
    static QLocalizeLabel* SetText(engine::Component& component, std::string_view key, std::vector<Value> values);

    // Makes a template's text follow the language: the key the label already follows, or else the
    // key the text shows. Nothing for an empty text.
    static void FollowLanguage(engine::UiText& label);

    const std::string& Key() const { return orgText; }
    ParamType GetParamType() const { return _paramType; }
    // The font of its text element, as the manager last handed it ("DR_Black", "GodoB").
    std::string FontName() const;
    // Shows the text again in the current language.
    void ShowText();

    std::string orgText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static QLocalizeLabel& Ensure(engine::Component& component);
    void OnLanguageChange(const std::string&) { ShowText(); }

    engine::Ref<engine::UiText> _label;
    ParamType _paramType = ParamType::NONE;
    int _intParam = 0;
    float _floatParam = 0.0f;
    std::string _stringParam;
    std::vector<Value> _objectsParam;
    QLocalizationManager::CallbackId _callback = 0;
};
