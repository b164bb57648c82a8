#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"

namespace app {

namespace {

constexpr const char* kSheetScene = "ElementSheet";

struct SheetOptions {
    std::string sheet;
    int cellPx = 96;
};

// One cell of the sheet: an element, shown by its row's view template, with what it is called.
struct Entry {
    QElementName name;
    std::string param;
    int level = 0;  // a LEVEL value to show, 0 for the element's own
    std::string label;
};

std::vector<Entry> SheetEntries() {
    std::vector<Entry> entries;
    for (const auto& item : base::EnumTableOf<QElementName>().Entries()) {
        auto row = QTableManager::Instance().GetM3ElementByID(item.value);
        if (!row || row->Template().empty()) continue;
        const std::string id(item.name);
        if (item.value == QElementName::BEAR) {
            for (int param = 1; param <= 8; ++param)
                entries.push_back({item.value, std::to_string(param), 0, id + " " + std::to_string(param)});
        } else if (item.value == QElementName::PUDDING) {
            for (int level = 1; level <= 6; ++level)
                entries.push_back({item.value, "", level, id + " " + std::to_string(level)});
        } else if (item.value == QElementName::COLOR_BOX) {
            entries.push_back({item.value, "12345612", 0, id});
        } else if (item.value == QElementName::COLOR_BOTTLE) {
            entries.push_back({item.value, "12345", 0, id});
        } else {
            entries.push_back({item.value, "", 0, id});
        }
    }
    return entries;
}

void BuildSheet(const SheetOptions& options) {
    SetUpShotLanguage("");
    std::string error;
    if (!HeadlessLevels::LoadTables("", error)) {
        base::Log::Error("shot --sheet: " + error);
        ReportUnknownScreen(kSheetScene);
        return;
    }
    QMatch3::QEraseManager::Init();
    auto& poolObject = engine::GameObject::Create("ElementPool");
    auto* pool = &poolObject.AddComponent<QMatch3::QEraseElementPool>();
    auto& sheet = engine::GameObject::Create("Sheet");

    const float cell = static_cast<float>(std::max(32, options.cellPx));
    const float pitchY = cell * 1.3f;  // room for the label under the picture
    const int columns = std::max(1, static_cast<int>(1040.0f / cell));
    const std::vector<Entry> entries = SheetEntries();
    int index = 0;
    for (const Entry& entry : entries) {
        const int column = index % columns, line = index / columns;
        ++index;
        auto& slot = engine::GameObject::Create(entry.label, &sheet);
        slot.GetTransform().SetLocalPosition(
            {-520.0f + (column + 0.5f) * cell, 940.0f - (line + 0.5f) * pitchY, 0.0f});
        auto element = QEraseElementFactory::Create(entry.name, entry.param);
        if (entry.level > 0) element->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, entry.level);
        const std::string templateName = QMatch3::QEraseManager::GetElementPrefab(*element);
        auto& picture = engine::GameObject::Create("picture", &slot);
        picture.GetTransform().SetLocalPosition({-0.4f * cell, -0.4f * cell + 0.15f * cell, 0.0f});
        picture.GetTransform().SetLocalScale(glm::vec3(cell * 0.8f / 128.0f, cell * 0.8f / 128.0f, 1.0f));
        if (QMatch3::QEraseElementView* view = pool->Get(templateName, &picture)) {
            view->InitElement(element);
            view->SetPosition(QCoordinate{0, 0});
        } else {
            base::Log::Error("shot --sheet: no view template " + templateName + " for " + entry.label);
        }
        auto& label = engine::GameObject::Create("label", &slot);
        label.GetTransform().SetLocalPosition({0.0f, -0.5f * cell, 0.0f});
        auto& text = label.AddComponent<engine::TextRenderer>();
        text.SetSortingLayerName("GameUI");
        text.EditSettings([&](engine::TextSettings& settings) {
            settings.size = std::max(9.0f, cell * 0.13f);
            settings.rect = {-cell * 0.5f, -cell * 0.15f, cell * 0.5f, cell * 0.15f};
            settings.wrap = false;
            settings.bestFit = true;
            settings.minSize = 6;
            settings.maxSize = static_cast<int>(settings.size);
        });
        text.SetText(entry.label);
    }
}

void AddShotSheetOptions(CLI::App& root) {
    CLI::App* shot = root.get_subcommand("shot");
    auto options = std::make_shared<SheetOptions>();
    shot->add_option("--cell-px", options->cellPx, "Size of a sheet cell in pixels")->capture_default_str();
    // A sheet is its own scene: it stands for --template.
    shot->add_option("--sheet", options->sheet, "A sheet of board pictures to show: elements")
        ->check(CLI::IsMember({"elements"}))
        ->each([shot](const std::string&) {
            CLI::Option* screen = shot->get_option("--template");
            if (screen && screen->count() == 0) {
                screen->add_result(kSheetScene);
                screen->run_callback();
            }
        });
    engine::SceneManager::RegisterScene(kSheetScene, [options](engine::World&) { BuildSheet(*options); });
}

}  // namespace

// Registers after "shot", beside its other options.
POMVALE_COMMAND("shot sheet", AddShotSheetOptions)

}  // namespace app
