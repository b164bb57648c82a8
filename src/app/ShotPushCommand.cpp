// Extends the shot command with `--push BUNDLE/DIALOG`: the picture shows the main scene's UI root
// with those dialogs pushed in order over a full-screen backdrop (overlays loaded above them), in the
// language of `--lang`.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/TextAsset.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/rewards/QCommonChestRewardDialog.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/QUserDataSelectDialog.h"
#include "game/playerdata/SaveDataText.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace app {
namespace {

constexpr const char* kSceneName = "Dialogs";
constexpr const char* kBackdropBundle = "shot";
// One second at 60 frames a second: longer than any open clip, shorter than a tip.
constexpr int kSettledFrames = 60;

struct PushOptions {
    std::vector<std::string> dialogs;
    std::string tip;
    std::string lang;
    std::vector<std::string> selectRecords;  // device copy, cloud copy
    std::string rewards;                     // ITEM:COUNT,...
};

// "ITEM:COUNT,ITEM:COUNT" as a reward dictionary in that order; none when a part is not two numbers.
std::optional<QDropHelper::DropDict> ParseRewards(const std::string& text) {
    QDropHelper::DropDict rewards;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const std::string part = text.substr(begin, end - begin);
        int item = 0, count = 0;
        char extra = 0;
        if (std::sscanf(part.c_str(), "%d:%d%c", &item, &count, &extra) != 2) return std::nullopt;
        rewards.emplace(item, QDropHelper::CreateDropItem(item, count));
        begin = end + 1;
    }
    return rewards;
}

// Fills a pushed reward screen with the rewards of `--rewards`, as the screen that grants them does.
void ShowRewards(QGameDialogBase* dialog, const std::string& text) {
    if (text.empty()) return;
    const auto rewards = ParseRewards(text);
    if (!rewards) return;
    if (auto* full = dynamic_cast<QCommonRewardFullScreenDialog*>(dialog))
        full->Init(*rewards, "TID_GET_REWARD_DESC", "TID_GET_REWARD_TITLE");
    else if (auto* chest = dynamic_cast<QCommonChestRewardDialog*>(dialog))
        chest->Init(*rewards);
}

// A record read from a plain document file, as the record chooser shows it; null with error
// saying why when the file cannot be read or holds no record.
std::shared_ptr<QUserData> ReadRecordFile(const std::string& path, std::string& error) {
    const auto text = base::ReadFile(path);
    if (!text) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto record = std::make_shared<QUserData>();
    try {
        base::Json document;
        if (!playerdata::ParseDocument(*text, document, &error)) throw playerdata::SaveDataError(error);
        record->FromJson(document);
    } catch (const std::exception& failure) {
        error = path + " is not a record: " + failure.what();
        return nullptr;
    }
    return record;
}

std::shared_ptr<QUserData> RecordFromFile(const std::string& path) {
    std::string error;
    auto record = ReadRecordFile(path, error);
    if (!record) base::Log::Error("shot: " + error);
    return record;
}

// The full-screen dialog under the pushed ones: the orchard, so that the dim mask has something
// to dim, as the home screen would be.
std::shared_ptr<const engine::Template> Backdrop() {
    static const std::shared_ptr<const engine::Template> backdrop = [] {
        nlohmann::ordered_json tree = {{"name", "Backdrop"},
                                       {"components", nlohmann::ordered_json::array()},
                                       {"children", nlohmann::ordered_json::array()}};
        tree["components"].push_back(
            {{"type", "RectTransform"},
             {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}});
        tree["components"].push_back(
            {{"type", "QGameDialogBase"},
             {"fields", {{"isFullScreen", true}, {"openSound", "None"}, {"closeSound", "None"}}}});
        for (const char* layer : {"sky", "hills_far", "midground", "cottage", "foreground"}) {
            nlohmann::ordered_json child = {{"name", layer}, {"components", nlohmann::ordered_json::array()}};
            child["components"].push_back(
                {{"type", "RectTransform"},
                 {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}});
            child["components"].push_back(
                {{"type", "Image"},
                 {"fields", {{"sprite", std::string("background/big/orchard:") + layer}}}});
            tree["children"].push_back(child);
        }
        return engine::Template::FromJson(tree, "Backdrop");
    }();
    return backdrop;
}

// The string tables come from bundle "tables" in the language asked for.
void SetUpStringTables(const std::string& lang) {
    QTableManager::Instance().SetSources(
        {[](std::string_view name) -> std::optional<std::string> {
             QNewResourceManager* resources = QNewResourceManager::Instance();
             auto text =
                 resources ? resources->LoadFromAssetBundle<engine::TextAsset>("tables", name) : nullptr;
             if (!text) return std::nullopt;
             return std::string(text->Text());
         },
         [] {
             QLocalizationManager* localization = QLocalizationManager::Existing();
             return localization ? localization->CurrentLang()
                                 : std::string(QLocalizationManager::DEFAULT_LANG);
         }});
    QLocalizationManager* localization = QLocalizationManager::Instance();
    if (!QLocalizationManager::IsInited()) localization->Init();
    QTableManager::Instance().LoadStringTable();
    localization->SetCurrentLang(lang.empty() ? std::string(QLocalizationManager::DEFAULT_LANG) : lang);
}

// The home screens show a player: a new record (its counts, the first background, level 1) with
// the player-data logic that hands its values to the counters.
void SetUpNewPlayer() {
    QTableManager& tables = QTableManager::Instance();
    for (const char* key : {"game_config", "item", "backgrounds", "level", "m3_booster"})
        tables.LoadOneTable(key);
    auto record = std::make_shared<QUserData>();
    if (auto first = tables.GetBackgroundsByID(1)) record->SetBackgroundId(first->Id());
    QGameRuntime* runtime = QGameRuntime::Instance();
    runtime->SetUserData(record);
    runtime->AddLogicActive<QUserDataLogic>();
}

void BuildDialogsScene(const PushOptions& options) {
    SetUpShotLanguage(options.lang);
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.SetActive(false);
    canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    canvas.AddComponent<engine::Canvas>();
    QUIManager& manager = QUIRoot::Build(canvas);

    // The bundles, with the backdrop beside them.
    QDialogAssets::Reset();
    const QDialogAssets::Source shared = QDialogAssets::Get();
    QDialogAssets::Source withBackdrop = shared;
    withBackdrop.loadTemplate = [shared](const std::string& bundle, const std::string& asset) {
        return bundle == kBackdropBundle ? Backdrop() : shared.loadTemplate(bundle, asset);
    };
    QDialogAssets::Set(withBackdrop);
    manager.PushDialog(kBackdropBundle, "Backdrop");
    const bool home = std::any_of(options.dialogs.begin(), options.dialogs.end(),
                                  [](const std::string& path) { return path.rfind("home/", 0) == 0; });
    if (home) SetUpNewPlayer();
    // Reward views look their items up, and jigsaw pieces their puzzles.
    if (!options.rewards.empty())
        for (const char* key : {"item", "backgrounds", "player_avatar"})
            QTableManager::Instance().LoadOneTable(key);
    for (const std::string& path : options.dialogs) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) {
            base::Log::Error("--push wants BUNDLE/DIALOG, not " + path);
            continue;
        }
        const std::string bundle = path.substr(0, slash), name = path.substr(slash + 1);
        if (name == "Main_Waiting_Dialog") {
            QMainWaitingDialog::ShowWaiting("TID_UI_WAITING");
            continue;
        }
        try {
            QGameDialogBase* dialog = manager.PushDialog(bundle, name);
            if (auto* chooser = dynamic_cast<QUserDataSelectDialog*>(dialog);
                chooser && options.selectRecords.size() == 2)
                chooser->Init(RecordFromFile(options.selectRecords[0]),
                              RecordFromFile(options.selectRecords[1]), {});
            ShowRewards(dialog, options.rewards);
        } catch (const std::exception&) {
            // Not a dialog: an overlay (the waiting overlay, the prompt layer) shows above the stack.
            if (!manager.LoadTemplate(bundle, name)) {
                base::Log::Error("shot: nothing to show for " + path);
                ReportUnknownScreen(path);
            }
        }
    }
    // A tip goes to whichever prompt layer was loaded, as the game sends it.
    if (!options.tip.empty()) manager.GetEventComp().Send(GameEvents::PromptShowTip::Create(options.tip));
}

}  // namespace

// `--lang` takes the game's own code ("RU", "CHS") or a device language as `run --lang` does
// ("ru", "zh-TW"), which goes through the same map as a device's.
void SetUpShotLanguage(const std::string& lang) {
    if (QNewResourceManager* resources = QNewResourceManager::Instance(); resources && !resources->IsInited())
        resources->Init();
    const bool gameCode = lang.empty() || QLocalizationManager::IsLanguageSupported(lang);
    SetUpStringTables(gameCode ? lang : QPlatformUtils::SystemLangToLanguageCode(lang));
}

// Registers after "shot" ("shot" sorts before "shot push").
void AddShotPushOptions(CLI::App& root) {
    CLI::App* shot = root.get_subcommand("shot");
    auto options = std::make_shared<PushOptions>();
    shot->add_option("--push", options->dialogs, "Dialogs to push over the UI root, BUNDLE/DIALOG, in order");
    shot->add_option("--tip", options->tip,
                     "A tip (text or TID_ key) for a pushed otherui/Common_Prompt_Layer");
    shot->add_option("--select-records", options->selectRecords,
                     "Two record documents (device, cloud) for a pushed otherui/Main_User_Data_Select_Dialog")
        ->expected(2);
    shot->add_option("--rewards", options->rewards,
                     "ITEM:COUNT,... (item table ids) for a pushed otherui/Main_Get_Reward or "
                     "otherui/Main_Chest_Reward_Dialog")
        ->check([](const std::string& text) {
            return ParseRewards(text) ? std::string() : std::string("wants ITEM:COUNT,ITEM:COUNT,...");
        });
    // With --push the picture is the dialog scene; --template is then not needed.
    CLI::Option* screen = shot->get_option("--template");
    screen->required(false);
    screen->default_val(kSceneName);
    shot->parse_complete_callback([options, shot] {
        // A record that cannot be shown ends the command before any window opens.
        for (const std::string& path : options->selectRecords) {
            const auto text = base::ReadFile(path);
            if (!text) throw CLI::ValidationError("--select-records", "cannot read " + path);
            base::Json document;
            std::string error = "not an object";
            if (!playerdata::ParseDocument(*text, document, &error) || !document.is_object())
                throw CLI::ValidationError("--select-records", path + ": " + error);
        }
        if (CLI::Option* lang = shot->get_option("--lang"); lang && lang->count() > 0)
            options->lang = lang->as<std::string>();
        // Pushed dialogs open with their clips and the dim mask fades in with them: unless told
        // otherwise, the picture waits until they have finished.
        if (CLI::Option* frames = shot->get_option("--frames");
            frames && frames->count() == 0 && !options->dialogs.empty()) {
            frames->add_result(std::to_string(kSettledFrames));
            frames->run_callback();
        }
    });
    engine::SceneManager::RegisterScene(kSceneName,
                                        [options](engine::World&) { BuildDialogsScene(*options); });
}

POMVALE_COMMAND("shot push", AddShotPushOptions)

}  // namespace app
