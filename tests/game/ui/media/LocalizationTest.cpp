/*
 * The tests cover the path from a string table row to what a player sees: translation, composite
 * formats, durations, fonts, and the labels and images that follow a language switch. One loaded
 * table serves whatever language is current, so a test that wants other words after a switch
 * replaces the rows itself. Components are given a frame to start in, and after that they answer a
 * switch inside the SetCurrentLang call. The two language map tests need no fixture because they
 * use static functions alone.
 */
#include "MediaFixture.h"

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "base/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QGameSettings.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizationImage.h"
#include "game/ui/localization/QLocalizationImageRoot.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <map>
#include <vector>

namespace mediatest {
namespace {

// The raw literal hands its backslashes to the JSON parser as typed. TID_LINES therefore holds a
// real line break once parsed, while TID_ESCAPED holds a backslash and an n that the localisation
// still has to turn into one.
const char* kStrings = R"([
  {"id": "TID_UI_GAME_NAME", "value": "Pomvale"},
  {"id": "TID_EMPTY", "value": ""},
  {"id": "TID_LINES", "value": "one\ntwo"},
  {"id": "TID_ESCAPED", "value": "one\\ntwo"},
  {"id": "TID_COUNT", "value": "{0:D2} of {1,3}|{{x}}"},
  {"id": "TID_BROKEN", "value": "needs {2}"},
  {"id": "TID_CODE_MINUTE", "value": "{0} minute"},
  {"id": "TID_CODE_MINUTES", "value": "{0} minutes"},
  {"id": "TID_CODE_HOURS", "value": "{0} h"},
  {"id": "TID_CODE_HOUR_MINUTE", "value": "{0} h {1} min"}
])";

class Localization : public MediaFixture {
protected:
    Localization() {
        QNewResourceManager::Instance()->Init();
        // These rows replace the single one the base fixture loaded, and they are in place before
        // the manager is initialised.
        LoadStrings(kStrings);
        manager = QLocalizationManager::Instance();
        manager->Init();
    }
    QLocalizationManager* manager = nullptr;
};

// A row with empty text counts as untranslated, the same as no row at all, so a gap in the table
// shows up on screen as its key.
TEST_F(Localization, MissingRowsAndEmptyTextsShowTheKey) {
    EXPECT_EQ(manager->Translate("TID_UI_GAME_NAME"), "Pomvale");
    EXPECT_EQ(CommonUtils::GetAppName(), "Pomvale");
    EXPECT_EQ(manager->Translate("TID_NOPE"), "TID_NOPE");
    EXPECT_EQ(manager->Translate("TID_EMPTY"), "TID_EMPTY");
    EXPECT_EQ(manager->Translate("tid_ui_game_name"), "tid_ui_game_name") << "keys are exact";
}

TEST_F(Localization, EscapedAndPlainLineBreaksBothEndAsLineBreaks) {
    EXPECT_EQ(manager->Translate("TID_LINES"), "one\ntwo");
    EXPECT_EQ(manager->Translate("TID_ESCAPED"), "one\ntwo");
    // Updating again must leave text that was already converted as it is, so running the
    // conversion more than once does no harm.
    QLocalizationManager::UpdateStringTable();
    EXPECT_EQ(manager->Translate("TID_ESCAPED"), "one\ntwo");
}

// D2 pads 7 to "07", a width of 3 sets "ab" to the right as " ab", and doubled braces come out as
// single ones. The two blanks after "of" are thus one from the text and one from the padding.
TEST_F(Localization, CompositeFormatsFillValuesAndMalformedOnesShowThePlainText) {
    const base::FormatArg values[] = {7, "ab"};
    EXPECT_EQ(manager->Translate("TID_COUNT", std::span<const base::FormatArg>(values)), "07 of  ab|{x}");
    // One argument fills index 0 alone, so {2} has no value. The raw text is returned instead of
    // an exception or a half-filled string.
    EXPECT_EQ(manager->Translate("TID_BROKEN", 3), "needs {2}");
    EXPECT_EQ(manager->Translate("TID_NOPE", 3), "TID_NOPE");
}

TEST_F(Localization, DurationsAsTheTimersShowThem) {
    struct Case {
        std::string (*format)(std::int64_t);
        std::int64_t seconds;
        const char* expected;
    };
    // DurationToHMS leaves out the hours below one hour and lets them run past a day: 200 * 3600 +
    // 61 seconds is 200:01:01. DurationToHMSFull starts again after 24 hours, so 25 hours read
    // 01:00:00. DurationToMS has no hours, so 6000 seconds are 100 minutes. The energy texts pick
    // singular or plural for minutes, and name both units when 7260 seconds leave one minute over
    // two hours.
    const Case cases[] = {
        {CommonUtils::DurationToHMS, 59, "00:59"},         {CommonUtils::DurationToHMS, 3600, "01:00:00"},
        {CommonUtils::DurationToHMS, 25 * 3600, "25:00:00"}, {CommonUtils::DurationToHMS, 200 * 3600 + 61, "200:01:01"},
        {CommonUtils::DurationToHMSFull, 25 * 3600, "01:00:00"}, {CommonUtils::DurationToMS, 6000, "100:00"},
        {CommonUtils::UnlimitedEnergyDurationToHMS, 60, "1 minute"},
        {CommonUtils::UnlimitedEnergyDurationToHMS, 120, "2 minutes"},
        {CommonUtils::UnlimitedEnergyDurationToHMS, 7200, "2 h"},
        {CommonUtils::UnlimitedEnergyDurationToHMS, 7260, "2 h 1 min"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

// Listeners hear the code that was really set, EN and not XX. They are also called when the
// language did not change, so three calls give three entries. After the removal the switch to DE
// adds none.
TEST_F(Localization, UnsupportedCodesBecomeEnglishAndCallbacksAlwaysRun) {
    std::vector<std::string> heard;
    auto id = manager->AddLanguageChange([&](const std::string& code) { heard.push_back(code); });
    manager->SetCurrentLang("XX");
    EXPECT_EQ(manager->CurrentLang(), "EN");
    manager->SetCurrentLang("EN");
    manager->SetCurrentLang("EN");
    EXPECT_EQ(heard, (std::vector<std::string>{"EN", "EN", "EN"}));
    manager->RemoveLanguageChange(id);
    manager->SetCurrentLang("DE");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Localization, FontsAndCulturesByLanguage) {
    EXPECT_EQ(manager->CurrentFont()->name, "DR_Black");
    EXPECT_EQ(manager->CurrentFont()->faces.size(), 2u);
    manager->SetCurrentLang("KR");
    EXPECT_EQ(manager->CurrentFont()->name, "GodoB");
    EXPECT_EQ(manager->CurrentFont()->faces.size(), 1u);
    manager->SetCurrentLang("RU");
    EXPECT_EQ(manager->CurrentFont()->name, "DR_Black");
    EXPECT_EQ(manager->CurrentCulture().decimalSeparator, ",");
    // The number format follows the current culture: Russian writes a decimal comma, and F2 pads
    // 1.5 to two places.
    EXPECT_EQ(CommonUtils::ToLocalizedString(1.5f, "F2"), "1,50");
    manager->SetCurrentLang("CHS");
    EXPECT_EQ(manager->CurrentCulture().language, "EN") << "zhs has no culture";
    manager->SetCurrentLang("IN");
    EXPECT_EQ(manager->CurrentCulture().language, "IN");
    // Several platform codes can lead to one game language, so going back gives a single one of
    // them: "be" for RU and "ms" for IN, not the codes one would expect first.
    EXPECT_EQ(manager->ReverseLangMap().at("RU"), "be");
    EXPECT_EQ(manager->ReverseLangMap().at("IN"), "ms");
}

// Devices name their language as platform codes, language tags or POSIX locales; each reaches
// the table a player of that language reads, and anything else reads English.
TEST(LanguageMap, DeviceLanguagesReachTheTablesAPlayerExpects) {
    // For Chinese the script outweighs the region: zh-Hans-HK is simplified although HK alone
    // means traditional, and zh-Hant-CN is the other way round. Case, separators and an encoding
    // suffix do not matter. A bare zh gives CHS here, while the platform map tested below pairs zh
    // with CH, so the two must not be swapped for each other.
    const std::pair<const char*, const char*> cases[] = {
        {"zh", "CHS"},      {"zh-Hans", "CHS"},    {"zh-CN", "CHS"},      {"zh-SG", "CHS"},
        {"zh_CN.UTF-8", "CHS"}, {"zh-Hans-HK", "CHS"}, {"zhs", "CHS"},
        {"zh-Hant", "CH"},  {"zh-TW", "CH"},       {"zh-HK", "CH"},       {"zh-MO", "CH"},
        {"zh_TW.UTF-8", "CH"}, {"zh-Hant-CN", "CH"},
        {"pt-BR", "PT"},    {"pt-PT", "PT"},       {"pt", "PT"},
        {"en", "EN"},       {"en-GB", "EN"},       {"ru", "RU"},          {"uk", "RU"},
        {"be-BY", "RU"},    {"de_AT.UTF-8", "DE"}, {"ko-KR", "KR"},       {"ja-JP", "JP"},
        {"fr-CA", "FR"},    {"it", "IT"},          {"tr-TR", "TR"},       {"es-419", "ES"},
        {"nl-BE", "DU"},    {"id", "IN"},          {"in", "IN"},          {"ms-MY", "IN"},
        {"DE", "DE"},       {"th", "TH"},
        {"sv-SE", "EN"},    {"xx", "EN"},          {"", "EN"},            {"C", "EN"},
    };
    for (const auto& [device, table] : cases)
        EXPECT_EQ(QPlatformUtils::SystemLangToLanguageCode(device), table) << device;
}

// The reverse map keeps the last platform code of each language, as the cultures are looked up.
TEST(LanguageMap, ReverseMapKeepsTheLastPlatformCode) {
    std::map<std::string, std::string> reverse;
    // A later pair overwrites an earlier one with the same game code, so the order of the platform
    // map decides the result. Moving a row there can change which culture a language finds.
    for (const auto& [platform, game] : QLocalizationManager::PlatformLangMap()) reverse[game] = platform;
    const std::map<std::string, std::string> expected = {
        {"EN", "en"}, {"CHS", "zhs"}, {"CH", "zh"}, {"RU", "be"}, {"DE", "de"}, {"PT", "pt"}, {"KR", "ko"}, {"JP", "ja"},
        {"FR", "fr"}, {"IT", "it"},   {"TR", "tr"}, {"ES", "es"}, {"DU", "nl"}, {"IN", "ms"}, {"TH", "th"}};
    EXPECT_EQ(reverse, expected);
}

TEST_F(Localization, LabelsFollowASwitchWithTheirArguments) {
    auto& object = engine::GameObject::Create("label");
    auto& text = object.AddComponent<engine::UiText>();
    // SetText puts a QLocalizeLabel on the text's object if needed, which keeps the key and the
    // argument 5 for later switches.
    QLocalizeLabel::SetText(text, "TID_CODE_MINUTES", 5);
    EXPECT_EQ(text.GetText(), "5 minutes");
    EXPECT_EQ(object.GetComponent<QLocalizeLabel>()->FontName(), "DR_Black");
    EXPECT_EQ(text.FontName(), "DR_Black");
    text.SetFontStyle(engine::FontStyle::Bold);
    // The rows change before the switch because the switch is what makes the label translate
    // again. The new text still shows 5, so the argument was kept and not just the finished
    // string.
    LoadStrings(R"([{"id": "TID_CODE_MINUTES", "value": "{0} Minuten"}])");
    manager->SetCurrentLang("KR");
    EXPECT_EQ(text.GetText(), "5 Minuten");
    EXPECT_EQ(text.FontName(), "GodoB") << "the text element takes the language's font";
    EXPECT_EQ(text.GetFontStyle(), engine::FontStyle::Normal) << "in its plain style";
    QLocalizeLabel::SetText(text, "TID_MISSING");
    EXPECT_EQ(text.GetText(), "TID_MISSING");
    // SetText has run twice on this label by now, yet destroying it removes exactly one listener.
    // A second call must not register again, and a destroyed label must not stay registered.
    const std::size_t before = manager->LanguageChangeCount();
    engine::Destroy(object);
    RunFrames(1);
    EXPECT_EQ(manager->LanguageChangeCount(), before - 1);
}

TEST_F(Localization, PerLanguageImagesFallBackToEnglish) {
    auto& object = engine::GameObject::Create("banner");
    auto& image = object.AddComponent<engine::UiImage>();
    object.AddComponent<QLocalizationImage>().imageName = "banner";
    // The switch comes before the image's first frame, so the image has to read the current
    // language when it starts. The later switch to FR needs no frame, and as no French banner is
    // found the English one is shown.
    manager->SetCurrentLang("DE");
    RunFrames(1);
    ASSERT_NE(image.OverrideSprite(), nullptr);
    EXPECT_EQ(image.OverrideSprite()->name, "banner_de");
    manager->SetCurrentLang("FR");
    EXPECT_EQ(image.OverrideSprite()->name, "banner_en");
}

// Children are chosen by the language code at the start of their names. "CHS_a" also begins with
// "CH" and is the first child, so a plain prefix test would pick it for traditional Chinese.
TEST_F(Localization, TheChildSwitcherNeverTakesChineseSimplifiedForTraditional) {
    auto& root = engine::GameObject::Create("root");
    auto& simplified = engine::GameObject::Create("CHS_a", &root);
    auto& traditional = engine::GameObject::Create("CH_b", &root);
    root.AddComponent<QLocalizationImageRoot>();
    RunFrames(1);
    manager->SetCurrentLang("CH");
    EXPECT_TRUE(traditional.ActiveSelf());
    EXPECT_FALSE(simplified.ActiveSelf());
    manager->SetCurrentLang("CHS");
    EXPECT_TRUE(simplified.ActiveSelf());
    EXPECT_FALSE(traditional.ActiveSelf());
    // No child is named for FR, and the simplified one that was active before is still shown, so
    // the root does not end up empty.
    manager->SetCurrentLang("FR");
    EXPECT_TRUE(simplified.ActiveSelf());
}

// The language the device settings restore: "DE", chosen earlier by this build.
void StoreChosenLanguage(const char* code) {
    // Two entries are needed, the language and a flag whose key ends in nativeVersion. Building
    // that key from the constant keeps the helper matching when the number changes.
    base::Preferences::Shared().SetString("settings.lang", code);
    base::Preferences::Shared().SetInt("GameSetting__" + std::to_string(QGameSettings::nativeVersion), 1);
}

// The test makes no SetCurrentLang call, so banner_de can come from nothing but the stored choice.
// The value is stored before the settings are asked for and before the image exists.
TEST_F(Localization, AnImageStartsInTheDeviceSettingsLanguage) {
    StoreChosenLanguage("DE");
    QGameSettings::Instance();
    auto& object = engine::GameObject::Create("banner");
    auto& image = object.AddComponent<engine::UiImage>();
    object.AddComponent<QLocalizationImage>().imageName = "banner";
    RunFrames(1);
    ASSERT_NE(image.OverrideSprite(), nullptr);
    EXPECT_EQ(image.OverrideSprite()->name, "banner_de");
}

TEST_F(Localization, BeforeTheLocalisationIsReadyTheSwitcherTakesTheSavedLanguage) {
    StoreChosenLanguage("DE");
    // The fixture has already initialised the manager, so it is reset to get back to the state
    // before it is ready. The English child comes first, which means that simply showing the first
    // child would fail the test.
    QLocalizationManager::ResetForTests();
    auto& root = engine::GameObject::Create("root");
    auto& english = engine::GameObject::Create("EN_a", &root);
    auto& german = engine::GameObject::Create("DE_b", &root);
    root.AddComponent<QLocalizationImageRoot>();
    RunFrames(1);
    EXPECT_TRUE(german.ActiveSelf());
    EXPECT_FALSE(english.ActiveSelf());
}

TEST_F(Localization, PromptTranslatesOnlyKeys) {
    std::vector<std::string> tips;
    auto listener = QEventManager::Instance()->Listen<GameEvents::PromptShowTip>(
        [&](GameEvents::PromptShowTip* event) { tips.push_back(event->text); });
    CommonUtils::Prompt("TID_UI_GAME_NAME");
    CommonUtils::Prompt("plain words");
    EXPECT_EQ(tips, (std::vector<std::string>{"Pomvale", "plain words"}));
    // The listener writes to a local vector by reference, so it must be removed before the test
    // returns. The tips are checked with no frame in between, which shows that the event is
    // delivered inside Prompt.
    QEventManager::Instance()->RemoveListener(listener);
}

}  // namespace
}  // namespace mediatest
