#pragma once

#include "base/Culture.h"
#include "base/Format.h"
#include "game/core/base/Singleton.h"
#include "game/ui/localization/QGameFont.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language the player reads: translation of "TID_" keys through the current string table,
// the line-break fix of its texts, the number culture and the text font of each language, and
// the callbacks that labels and images register to follow a switch.
class QLocalizationManager : public Singleton<QLocalizationManager> {
public:
    using LanguageCallback = std::function<void(const std::string&)>;

    static constexpr std::string_view DEFAULT_LANG = "EN";
    static constexpr std::string_view TEXT_INTEGER_FORMAT_SPECIFIER = "F0";
    static constexpr std::string_view TEXT_DICIMAL_FORMAT_SPECIFIER = "F2";
    static constexpr std::string_view LOCALIZE_BUNDLE_PFX = "localize_";
    static constexpr std::string_view kSystemFontName = "Fonts/Arial Black";
    static constexpr int kSystemFontSize = 36;

    void Init();
    static bool IsInited() { return _isInited; }

    const std::string& CurrentLang() const { return _currentLang; }
    // Switches the language (an unsupported code becomes "EN"); a changed code reloads the string
    // table, culture and font. The callbacks always run, with the code now in use.
    void SetCurrentLang(std::string_view code);

    // The key's text in the current language; the key itself without a row or with an empty text.
    std::string Translate(std::string_view key) const;
    // The text as a composite format filled with the values; the plain text when it is malformed.
    std::string Translate(std::string_view key, std::span<const base::FormatArg> values) const;
    template <typename T>
    std::string Translate(std::string_view key, const T& value) const {
        const base::FormatArg values[] = {base::FormatArg(value)};
        return Translate(key, std::span<const base::FormatArg>(values));
    }

    // Turns each backslash + "n" in the loaded string table's texts into a line break.
    static void UpdateStringTable();

    const std::shared_ptr<const QGameFont>& CurrentFont() const { return _currentFont; }
    const base::Culture& CurrentCulture() const { return *_currentCultureInfo; }
    static bool IsLanguageSupported(std::string_view code);

    // Callbacks run in the order they were added; a handle removes one.
    using CallbackId = std::uint64_t;
    CallbackId AddLanguageChange(LanguageCallback callback);
    void RemoveLanguageChange(CallbackId id);
    std::size_t LanguageChangeCount() const { return LanguangeChangeEvent.size(); }

    // Game language code -> platform code, as built by Init ("RU" -> "be").
    const std::map<std::string, std::string, std::less<>>& ReverseLangMap() const { return reverseLangMap; }
    // The platform's language map: platform code -> game code, in the platform's order.
    static const std::vector<std::pair<std::string, std::string>>& PlatformLangMap();

    // For tests: forget Init.
    static void ResetForTests() { _isInited = false; }

private:
    void SetCurrentFont();
    static std::shared_ptr<const QGameFont> LoadFont(std::string_view name, std::string_view language);
    static std::shared_ptr<const QGameFont> SystemFont();

    std::string _currentLang = std::string(DEFAULT_LANG);
    const base::Culture* _currentCultureInfo = &base::Culture::Device();
    std::map<std::string, const base::Culture*, std::less<>> _specificCultures;
    std::map<std::string, std::string, std::less<>> reverseLangMap;
    std::shared_ptr<const QGameFont> _currentFont;
    std::vector<std::pair<CallbackId, LanguageCallback>> LanguangeChangeEvent;
    CallbackId _nextCallbackId = 1;
    inline static bool _isInited = false;
};
