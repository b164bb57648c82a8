#include <algorithm>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/anim/Animator.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMouseHoleView.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"

namespace app {

namespace {

constexpr const char* kSheetScene = "ElementSheet";
// Room under each cell for its name: two lines of small text.
constexpr float kLabelWidth = 104.0f;
constexpr float kLabelHeight = 36.0f;

struct SheetOptions {
    std::string sheet;
    int cellPx = 96;
    bool check = false;
};

// One cell of the sheet: an element, shown by its row's view template, with what it is called.
struct Entry {
    QElementName name;
    std::string param;
    int level = 0;  // a LEVEL value to show, 0 for the element's own
    std::string label;
    // Another element drawn in the same cell (a lock chain over the piece), or EMPTY.
    QElementName over = QElementName::EMPTY;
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
        } else if (item.value == QElementName::ENERGYBOMB_A) {
            entries.push_back({item.value, "", 0, id});
            entries.push_back({item.value, "", 0, id + " + LOCK", QElementName::LOCK_CHAIN1});
        } else if (item.value == QElementName::MOUSE_HOLE) {
            entries.push_back({item.value, "1", 0, id});
        } else if (item.value == QElementName::RAINBOW_CAKE) {
            entries.push_back({item.value, "126", 0, id});
        } else if (item.value == QElementName::BUTTON) {
            entries.push_back({item.value, "3", 0, id + " after left"});
        } else {
            entries.push_back({item.value, "", 0, id});
        }
    }
    return entries;
}

// The cells an entry's view covers, counted from its own cell up and to the right.
glm::ivec2 BlockOf(const Entry& entry) {
    if (entry.name == QElementName::BEAR) {
        static constexpr int kBears[][2] = {{1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}};
        const int param = std::atoi(entry.param.c_str());
        const auto& form = param >= 1 && param <= 7 ? kBears[param - 1] : kBears[7];
        return {form[0], form[1]};
    }
    auto row = QTableManager::Instance().GetM3ElementByID(entry.name);
    return row ? glm::ivec2(std::max(1, row->Width()), std::max(1, row->Height())) : glm::ivec2(1, 1);
}

// Colour woods show the colour their level data would give them.
std::string SheetParam(const Entry& entry) {
    if (!entry.param.empty()) return entry.param;
    switch (entry.name) {
        case QElementName::COLOR_WOOD1:
            return "1";
        case QElementName::COLOR_WOOD2:
            return "4";
        case QElementName::COLOR_WOOD3:
            return "5";
        default:
            return {};
    }
}

// Puts a view in the state the sheet shows: the mouse out of its hole, a button joined to the
// button before it on its left.
void PoseForSheet(QMatch3::QEraseElementView& view, const std::shared_ptr<QEraseElement>& element) {
    if (auto* hole = dynamic_cast<QMatch3::QEraseMouseHoleView*>(&view)) {
        hole->PlayMouseAnimation("MoleShow2", QMatch3::QEraseMouseHoleView::kStateTime, true);
        if (engine::Animator* mouse = hole->mouseAnimation.Get())
            mouse->StepAnimation(QMatch3::QEraseMouseHoleView::kStateTime);
    }
    if (auto* button = dynamic_cast<QMatch3::QEraseButtonView*>(&view)) {
        auto* self = dynamic_cast<QEraseButtonElement*>(element.get());
        if (!self) return;
        QEraseMapBase map;
        map.InitMap(2, 1);
        auto before = QEraseElementFactory::Create(QElementName::BUTTON, "3");
        map.SetElement({0, 0}, before, true);
        map.SetElement({1, 0}, element, true);
        self->Init(1, {0, 0});
        if (auto* first = dynamic_cast<QEraseButtonElement*>(before.get()))
            first->Init(1, QCoordinate::invalid);
        button->ShowButtonConnect(map);
    }
}

// The floor of the block of cells that a view covers, in the board's checker, under the view.
void AddBlockFloor(engine::GameObject& picture, glm::ivec2 block) {
    const auto dark = QMatch3::BoardViewLookups::ElementSprite("tile_dark");
    const auto light = QMatch3::BoardViewLookups::ElementSprite("tile_light");
    for (int x = 0; x < block.x; ++x) {
        for (int y = 0; y < block.y; ++y) {
            auto& tile = engine::GameObject::Create("floor", &picture);
            tile.GetTransform().SetLocalPosition({(x + 0.5f) * 128.0f, (y + 0.5f) * 128.0f, 0.0f});
            auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite((x + y) % 2 == 0 ? dark : light);
            renderer.SetSortingLayerName("Ground");
        }
    }
}

// A long element name breaks after the underscore nearest its middle, so that it takes two lines
// rather than shrinking out of sight.
std::string LabelText(const std::string& label) {
    constexpr std::size_t kOneLine = 10;
    if (label.size() <= kOneLine) return label;
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '_' && label[i] != ' ') continue;
        const auto distance = [&](std::size_t at) {
            return std::abs(static_cast<long>(at) - static_cast<long>(label.size() / 2));
        };
        if (best == std::string::npos || distance(i) < distance(best)) best = i;
    }
    if (best == std::string::npos) return label;
    return label.substr(0, best + 1) + "\n" + label.substr(best + 1);
}

// A piece fills its cell as on the board; a column is never narrower than a readable label, so
// small cells stand apart. The sheet grows downward past the screen when its rows need it.
struct SheetLayout {
    float cell = 0.0f, pitchX = 0.0f, pitchY = 0.0f, height = 0.0f;
    int columns = 1;
};

SheetLayout LayOut(const SheetOptions& options, std::size_t count) {
    SheetLayout layout;
    layout.cell = static_cast<float>(std::max(32, options.cellPx));
    layout.pitchX = std::max(layout.cell * 1.1f, kLabelWidth + 8.0f);
    layout.pitchY = layout.cell + kLabelHeight + 10.0f;
    layout.columns = std::max(1, static_cast<int>(1040.0f / layout.pitchX));
    const auto lines = static_cast<float>((count + static_cast<std::size_t>(layout.columns) - 1) /
                                          static_cast<std::size_t>(layout.columns));
    layout.height = std::max(engine::RectTransform::kCanvasSize.y, lines * layout.pitchY + 40.0f);
    return layout;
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
    const std::vector<Entry> entries = SheetEntries();
    auto& poolObject = engine::GameObject::Create("ElementPool");
    auto* pool = &poolObject.AddComponent<QMatch3::QEraseElementPool>();
    auto& sheet = engine::GameObject::Create("Sheet");

    const SheetLayout layout = LayOut(options, entries.size());
    const float cell = layout.cell, pitchX = layout.pitchX, pitchY = layout.pitchY;
    const int columns = layout.columns;
    const float top = layout.height / 2.0f - 20.0f;
    const float left = -static_cast<float>(columns) * pitchX / 2.0f;
    int index = 0;
    for (const Entry& entry : entries) {
        const int column = index % columns, line = index / columns;
        ++index;
        auto& slot = engine::GameObject::Create(entry.label, &sheet);
        // The slot's origin is the middle of its picture's cell; the label hangs below it.
        slot.GetTransform().SetLocalPosition({left + (static_cast<float>(column) + 0.5f) * pitchX,
                                              top - static_cast<float>(line) * pitchY - cell / 2.0f, 0.0f});
        auto element = QEraseElementFactory::Create(entry.name, SheetParam(entry));
        if (entry.level > 0) element->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, entry.level);
        const std::string templateName = QMatch3::QEraseManager::GetElementPrefab(*element);
        // A view larger than a cell is shrunk so that the block it covers fits the sheet's cell.
        const glm::ivec2 block = BlockOf(entry);
        const float scale = cell / 128.0f / static_cast<float>(std::max(block.x, block.y));
        auto& picture = engine::GameObject::Create("picture", &slot);
        picture.GetTransform().SetLocalPosition({-64.0f * block.x * scale, -64.0f * block.y * scale, 0.0f});
        picture.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
        // A bear lies across a block of cells: the block shows what it covers.
        if (entry.name == QElementName::BEAR) AddBlockFloor(picture, block);
        if (QMatch3::QEraseElementView* view = pool->Get(templateName, &picture)) {
            view->InitElement(element);
            view->SetPosition(QCoordinate{0, 0});
            PoseForSheet(*view, element);
        } else {
            base::Log::Error("shot --sheet: no view template " + templateName + " for " + entry.label);
        }
        if (entry.over != QElementName::EMPTY) {
            auto cover = QEraseElementFactory::Create(entry.over, "");
            if (QMatch3::QEraseElementView* top =
                    pool->Get(QMatch3::QEraseManager::GetElementPrefab(*cover), &picture)) {
                top->InitElement(cover);
                top->SetPosition(QCoordinate{0, 0});
                for (engine::GameObject* child : picture.Children())
                    if (auto* bomb = child->GetComponent<QMatch3::QEraseEnergyBombView>())
                        bomb->FixLayerForLockChain();
            }
        }
        auto& label = engine::GameObject::Create("label", &slot);
        label.GetTransform().SetLocalPosition({0.0f, -cell / 2.0f - 4.0f - kLabelHeight / 2.0f, 0.0f});
        auto& text = label.AddComponent<engine::TextRenderer>();
        text.SetSortingLayerName("GameUI");
        text.EditSettings([&](engine::TextSettings& settings) {
            const float width = std::max(kLabelWidth, pitchX - 8.0f);
            settings.size = 17.0f;
            settings.rect = {-width / 2.0f, -kLabelHeight / 2.0f, width / 2.0f, kLabelHeight / 2.0f};
            settings.wrap = true;
            settings.bestFit = true;
            settings.minSize = 12;
            settings.maxSize = 17;
        });
        text.SetText(LabelText(entry.label));
    }
}

// The elements sheet's height in canvas units, from the tables alone, before any screen opens.
float SheetHeight(const SheetOptions& options) {
    std::string error;
    if (!HeadlessLevels::LoadTables("", error)) return 0.0f;
    return LayOut(options, SheetEntries().size()).height;
}

void AddShotSheetOptions(CLI::App& root) {
    CLI::App* shot = root.get_subcommand("shot");
    auto options = std::make_shared<SheetOptions>();
    shot->add_option("--cell-px", options->cellPx, "Size of a sheet cell in pixels")->capture_default_str();
    // A sheet is its own scene: it stands for --template.
    shot->add_flag("--check", options->check,
                   "With --sheet effects: exit 1 naming each effect, clip, sound, sprite or curve missing");
    shot->add_option("--sheet", options->sheet, "A sheet of board pictures to show: elements or effects")
        ->check(CLI::IsMember({"elements", "effects"}))
        ->each([shot, options](const std::string& sheet) {
            CLI::Option* screen = shot->get_option("--template");
            if (screen && screen->count() == 0) {
                screen->add_result(sheet == "effects" ? kEffectSheetScene : kSheetScene);
                screen->run_callback();
            }
            if (sheet == "elements") SetShotHeightSource([options] { return SheetHeight(*options); });
        });
    engine::SceneManager::RegisterScene(kSheetScene, [options](engine::World&) { BuildSheet(*options); });
    engine::SceneManager::RegisterScene(kEffectSheetScene,
                                        [options](engine::World&) { BuildEffectSheet(options->check); });
}

}  // namespace

// Registers after "shot", beside its other options.
POMVALE_COMMAND("shot sheet", AddShotSheetOptions)

}  // namespace app
