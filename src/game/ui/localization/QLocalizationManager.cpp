/*
 * Keeps the current language and what depends on it: string table texts, number culture, font and
 * the listeners. Init builds the language maps and cultures and sets the first font.
 * SetCurrentLang then reloads the dependent parts before it tells the listeners, so a label that
 * redraws in its callback already reads the new texts and font. Translate looks keys up in the
 * table that QTableManager holds, and missing texts or fonts fall back to the key or the system
 * font.
 */
#include "game/ui/localization/QLocalizationManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "base/JsonDepth.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/FontFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/text/Font.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/types/SystemLanguages.h"
#include "game/ui/resources/QNewResourceManager.h"

POMVALE_COMPONENT(QLocalizationManager, "QLocalizationManager", QComponentBase)

namespace {

// The platform codes whose number culture the platform can make; "zhs" is none of them, so
// simplified Chinese writes numbers as English does.
bool PlatformHasCulture(std::string_view platformCode) {
    // The std::less<> comparator lets count take the string_view directly, without building a
    // string for each lookup.
    static const std::set<std::string, std::less<>> known = {"en", "zh", "be", "de", "pt", "ko", "ja",
                                                             "fr", "it", "tr", "es", "nl", "ms", "th"};
    return known.count(platformCode) > 0;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& QLocalizationManager::PlatformLangMap() {
    // The platform utilities' language map, which sits in a leaf header both can read.
    return SystemLanguageMap();
}

void QLocalizationManager::Init() {
    reverseLangMap.clear();
    // Should several platform codes share one game code, the last in the map's order is kept. The
    // loop over supported languages below depends on this map being filled first.
    for (const auto& [platform, game] : PlatformLangMap()) reverseLangMap[game] = platform;
    SetCurrentFont();
    UpdateStringTable();
    _specificCultures.clear();
    for (const auto& [code, display] : QGameConfig::LanguageSupported) {
        // The lookup uses the upper-case code, but the culture is stored under the code as the
        // config spells it, and SetCurrentLang searches with that spelling. A language skipped
        // here gets the default culture there.
        auto platform = reverseLangMap.find(base::ToUpperInvariant(code));
        if (platform == reverseLangMap.end() || !PlatformHasCulture(platform->second)) continue;
        _specificCultures[code] = &base::Culture::ForLanguage(code);
    }
    // Init starts from the default culture; a switch to another code in SetCurrentLang replaces
    // it.
    _currentCultureInfo = &base::Culture::ForLanguage(DEFAULT_LANG);
    _isInited = true;
}

bool QLocalizationManager::IsLanguageSupported(std::string_view code) {
    return QGameConfig::IsLanguageSupported(code);
}

void QLocalizationManager::SetCurrentLang(std::string_view code) {
    // Compared with the code as passed, before the fallback to the default language. Setting the
    // same code again skips the reload but still runs the callbacks.
    const bool changed = code != _currentLang;
    // Assigned before the reload because SetCurrentFont picks the font from _currentLang.
    _currentLang = IsLanguageSupported(code) ? std::string(code) : std::string(DEFAULT_LANG);
    if (changed) {
        QTableManager::Instance().LoadStringTable();
        // Freshly loaded rows carry their line breaks as backslash and "n" again, so the
        // conversion has to follow each load.
        UpdateStringTable();
        auto culture = _specificCultures.find(code);
        _currentCultureInfo =
            culture != _specificCultures.end() ? culture->second : &base::Culture::ForLanguage(DEFAULT_LANG);
        SetCurrentFont();
    }
    // A callback may add or remove callbacks: walk a copy of the list as it stood.
    const auto callbacks = LanguangeChangeEvent;
    // A copy, since a callback may itself switch the language; the rest of this walk still
    // receives the code it began with.
    const std::string current = _currentLang;
    for (const auto& [id, callback] : callbacks) {
        // A callback that throws a standard exception is logged and the ones after it still run.
        try {
            callback(current);
        } catch (const std::exception& error) {
            base::Log::Exception("language change", error);
        }
    }
}

std::string QLocalizationManager::Translate(std::string_view key) const {
    auto row = QTableManager::Instance().GetStringByID(std::string(key));
    if (!row) return std::string(key);
    const std::string& text = row->strCol[QTableString::ID_VALUE];
    return text.empty() ? std::string(key) : text;
}

// The key itself serves as the format when it has no row, so a caller may pass a plain text with
// placeholders. An empty result gives the key as well.
std::string QLocalizationManager::Translate(std::string_view key,
                                            std::span<const base::FormatArg> values) const {
    // Numbers in texts follow the device's conventions, not the language's culture.
    std::string text = base::FormatWith(base::Culture::Device(), Translate(key), values);
    return text.empty() ? std::string(key) : text;
}

void QLocalizationManager::UpdateStringTable() {
    for (const auto& row : QTableManager::Instance().GetString().entries()) {
        // The fix belongs to loading the rows; the registry made them and owns them mutable.
        auto& columns = const_cast<QTableString::Entry&>(*row).strCol;
        // Column 0 is left as loaded; only the columns after it are converted.
        for (std::size_t i = 1; i < columns.size(); ++i) {
            std::string& text = columns[i];
            // Two characters shrink to one, so searching from at + 1 resumes right behind the new
            // break. Running the whole conversion again changes nothing, as no such pair is left;
            // Init and SetCurrentLang can therefore both call it.
            for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
                text.replace(at, 2, "\n");
        }
    }
}

QLocalizationManager::CallbackId QLocalizationManager::AddLanguageChange(LanguageCallback callback) {
    // Ids count up from 1 and are not handed out again, which lets holders use 0 for "not
    // registered".
    const CallbackId id = _nextCallbackId++;
    LanguangeChangeEvent.emplace_back(id, std::move(callback));
    return id;
}

void QLocalizationManager::RemoveLanguageChange(CallbackId id) {
    // An id that is not in the list removes nothing. Removal during a language change does not
    // stop a callback already in the copied list.
    std::erase_if(LanguangeChangeEvent, [id](const auto& entry) { return entry.first == id; });
}

// The last resort when the data yields no font: a name and a size with an empty face list, where
// LoadFont insists on at least one face.
std::shared_ptr<const QGameFont> QLocalizationManager::SystemFont() {
    auto font = std::make_shared<QGameFont>();
    font->name = std::string(kSystemFontName);
    font->size = kSystemFontSize;
    return font;
}

// A font of the data is a small list of the faces it draws with, in fallback order, beside the
// face files in its bundle.
std::shared_ptr<const QGameFont> QLocalizationManager::LoadFont(std::string_view name,
                                                                std::string_view bundle) {
    auto* resources = QNewResourceManager::Instance();
    if (!resources) return nullptr;
    auto description = resources->LoadFromAssetBundle<engine::TextAsset>(bundle, name);
    if (!description) return nullptr;
    auto font = std::make_shared<QGameFont>();
    font->name = std::string(name);
    try {
        // The depth is checked before the parser sees the text. This throw, malformed JSON, a
        // missing "faces" entry and a face that is not a string all end in the handler below,
        // which logs and reports no font.
        if (!base::JsonWithinDepth(description->Text()))
            throw std::runtime_error("the description nests too deeply");
        auto json = nlohmann::json::parse(description->Text());
        for (const auto& face : json.at("faces"))
            if (auto file = resources->LoadFromAssetBundle<engine::FontFile>(bundle, face.get<std::string>()))
                font->faces.push_back(std::move(file));
    } catch (const std::exception& error) {
        base::Log::Error("font " + std::string(name) + " in bundle " + std::string(bundle) + ": " +
                         error.what());
        return nullptr;
    }
    // Faces whose file does not load were skipped above with the order of the others kept; the
    // font fails only when none is left.
    if (font->faces.empty()) return nullptr;
    // Labels name their font; the text engine draws that name with these faces from now on.
    if (!engine::Font::IsRegistered(font->name)) {
        // A name is registered once. Loading the same font again builds a new QGameFont, but the
        // text engine keeps the faces registered first.
        std::vector<std::shared_ptr<const std::string>> files;
        // The aliasing constructor points at the face's bytes while sharing ownership of the whole
        // FontFile, so the file stays alive for the font engine without copying its data.
        for (const auto& face : font->faces) files.emplace_back(face, &face->bytes);
        engine::Font::Register(font->name, engine::Font::FromFiles(font->name, files));
    }
    return font;
}

void QLocalizationManager::SetCurrentFont() {
    // Returns a pointer into the config's own table, or null when the language has no entry.
    auto nameOf = [](std::string_view code) -> const std::string* {
        for (const auto& [language, font] : QGameConfig::FontByLanguage)
            if (language == code) return &font;
        return nullptr;
    };
    std::string language = _currentLang;
    const std::string* name = nameOf(language);
    if (!name) {
        name = nameOf(DEFAULT_LANG);
        // The language moves along with the name, so that the bundle searched below belongs to the
        // language the font was listed for.
        language = std::string(DEFAULT_LANG);
    }
    if (!name) {
        _currentFont = SystemFont();
        return;
    }
    // The common bundle is tried first, then the language's own. For a language without an entry
    // this means the default language's font from "common", then from "localize_en", then the
    // system font, so _currentFont is not null afterwards.
    auto font = LoadFont(*name, "common");
    if (!font) font = LoadFont(*name, std::string(LOCALIZE_BUNDLE_PFX) + base::ToLowerInvariant(language));
    _currentFont = font ? font : SystemFont();
}
