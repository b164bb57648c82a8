// What a language switch costs: a string table of about 2,000 rows reloaded for the new language,
// its line breaks fixed, the font and culture changed, and 300 labels on screen shown again
// (budget 30 ms: the switch happens while the settings dialog waits for the player). Times are
// medians.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr int kRows = 2000;
constexpr int kLabels = 300;

// Rows in the packed table's form, about as long as the game's texts; every tenth one takes an
// argument and every twentieth has an escaped line break.
std::string StringTable(const std::string& language) {
    std::string json = "[";
    for (int row = 0; row < kRows; ++row) {
        std::string text =
            fmt::format("{} text number {} of the table, long enough for a label", language, row);
        if (row % 10 == 0) text += " ({0})";
        if (row % 20 == 0) text += "\\\\n second line";
        json += fmt::format("{}{{\"id\": \"TID_BENCH_{}\", \"value\": \"{}\"}}", row ? "," : "", row, text);
    }
    return json + "]";
}

struct Stage {
    engine::World world;
    std::vector<std::string> tables;
    engine::UiText* watched = nullptr;  // a label that must follow every switch

    Stage() {
        base::Log::SetConsole(false);
        world.MakeCurrent();
        QNewResourceManager::Instance()->Init();
        tables = {StringTable("EN"), StringTable("RU")};
        QTableManager::Instance().SetSources(
            {[this](std::string_view name) -> std::optional<std::string> {
                 if (name == "string_en") return tables[0];
                 if (name == "string_ru") return tables[1];
                 return std::nullopt;
             },
             [] { return QLocalizationManager::Instance()->CurrentLang(); }});
        QLocalizationManager* localization = QLocalizationManager::Instance();
        localization->Init();
        QTableManager::Instance().LoadStringTable();
        for (int i = 0; i < kLabels; ++i) {
            auto& text = engine::GameObject::Create(fmt::format("label{}", i)).AddComponent<engine::UiText>();
            if (i == 1) watched = &text;
            const std::string key = fmt::format("TID_BENCH_{}", i * 6);
            if (i % 5 == 0)
                QLocalizeLabel::SetText(text, key, i);
            else
                QLocalizeLabel::SetText(text, key);
        }
        world.RunFrame(0.02);
    }
};

void LanguageSwitch(benchmark::State& state) {
    static Stage stage;
    QLocalizationManager* localization = QLocalizationManager::Instance();
    bool russian = false;
    for (auto _ : state) {
        russian = !russian;
        localization->SetCurrentLang(russian ? "RU" : "EN");
    }
    localization->SetCurrentLang("RU");
    if (!stage.watched || stage.watched->GetText().rfind("RU ", 0) != 0)
        state.SkipWithError("the labels did not follow the switch");
    state.counters["labels"] = kLabels;
    state.counters["rows"] = kRows;
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
