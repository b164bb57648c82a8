/*
 * Lays out the floor of a board page and manages the marks on it. Awake must run before either
 * init method, because both use the ground mesh it fetches or adds. Init sizes the per-cell
 * arrays, paints the mesh and creates the air and collector marks; worm-hole and generator marks
 * come later, one slot per cell. Marks are placed in the same local space as the mesh, so moving
 * this transform moves floor and marks together. The editor path repaints the mesh from its own
 * map and creates no marks.
 */
#include "game/match3/view/QEraseGroundView.h"

#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/match3/view/QEraseWormHoleView.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

// NewMark adds these to a cell's centre; y grows upward, so the collector sits below the centre
// and the generator above it.
constexpr glm::vec2 kCollectorOffset{0.0f, -51.2f};
constexpr glm::vec2 kGeneratorOffset{0.0f, 64.0f};
constexpr glm::vec2 kHeadOffset{0.0f, -62.0f};  // the bottom edge of the entrance
constexpr glm::vec2 kTailOffset{0.0f, 62.0f};   // the top edge of the exit

}  // namespace

void QEraseGroundView::Awake() {
    QComponentBase::Awake();
    QEraseGroundMesh* mesh = Owner().GetComponent<QEraseGroundMesh>();
    if (!mesh) mesh = &Owner().AddComponent<QEraseGroundMesh>();
    _groundMesh = mesh;
    mesh->SetSorting("Ground", 0);
}

QEraseGroundMesh* QEraseGroundView::groundMesh() const { return _groundMesh.Get(); }

// Unchecked access, laid out column by column: with a height of 9, cell (2, 3) is element 21.
// Callers test the cell through the const overload first, which is why they wrap the array in
// std::as_const.
engine::Ref<engine::GameObject>& QEraseGroundView::Slot(std::vector<engine::Ref<engine::GameObject>>& grid,
                                                        QCoordinate cell) {
    return grid[static_cast<std::size_t>(cell.x * _height + cell.y)];
}

// Returns null for a cell outside the board, and so for any cell before an init method has set the
// size. A non-null result may still point at an empty slot.
const engine::Ref<engine::GameObject>* QEraseGroundView::Slot(
    const std::vector<engine::Ref<engine::GameObject>>& grid, QCoordinate cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= _width || cell.y >= _height) return nullptr;
    return &grid[static_cast<std::size_t>(cell.x * _height + cell.y)];
}

engine::GameObject* QEraseGroundView::Find(const Marks& marks, QCoordinate cell) {
    for (const auto& mark : marks)
        if (mark.first == cell) return mark.second.Get();
    return nullptr;
}

engine::GameObject* QEraseGroundView::NewMark(const std::string& templateName, QCoordinate cell,
                                              glm::vec2 offset) {
    engine::GameObject* mark = nullptr;
    // A loader, once set, replaces the resource manager: when it returns null, the bundle is not
    // tried and no mark is made.
    if (_loader) {
        mark = _loader(templateName);
        if (mark) mark->SetParent(&Owner(), false);
    } else if (QNewResourceManager* resources = QNewResourceManager::Instance()) {
        mark = resources->LoadFromAssetBundle(kBundle, templateName, true, &Owner());
    }
    if (!mark) return nullptr;
    const glm::vec2 at = CellCenter(static_cast<float>(cell.x), static_cast<float>(cell.y)) + offset;
    mark->GetTransform().SetLocalPosition(glm::vec3(at, 0.0f));
    mark->GetTransform().SetLocalScale(1.0f);
    return mark;
}

void QEraseGroundView::Init(const QEraseMap& map) {
    _width = map.width();
    _height = map.height();
    const auto cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _wormHoles.assign(cells, nullptr);
    _specialCreator.assign(cells, nullptr);
    _collectorDic.clear();
    _mapAirDic.clear();
    // InitMap empties the tile masks, so it has to run before the SetPiece calls; UpdateMesh after
    // the loop then uploads them in one go.
    _groundMesh->InitMap(_width, _height, static_cast<int>(kCellSize), std::make_shared<QUVGroundAdapter>());
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const QCoordinate cell{x, y};
            if (map.IsAirCell(cell)) {
                // Only an air cell with cells of its column both below and at or above it marks a gap.
                bool below = false;
                bool above = false;
                // In a column with cells at 0, 1 and 4, the air cells 2 and 3 are both marked; an
                // air cell at 5 with no cell above it is not.
                for (int yy = 0; yy < y && !below; ++yy) below = map.IsInside({x, yy});
                for (int yy = y; yy < _height && !above; ++yy) above = map.IsInside({x, yy});
                if (below && above)
                    if (engine::GameObject* mark = NewMark("AIR", cell, {0.0f, 0.0f}))
                        _mapAirDic.emplace_back(cell, mark);
            }
            if (map.IsInside(cell)) _groundMesh->SetPiece(x, y, true);
        }
    }
    // The board starts at 0 in local space, so this shift centres it on the parent's origin: 9
    // columns give x = -576. The 64 has to stay half of kCellSize for that to hold.
    GetTransform().SetLocalPosition(
        glm::vec3(-static_cast<float>(_width) * 64.0f, -static_cast<float>(_height) * 64.0f, 0.0f));
    _groundMesh->UpdateMesh();
    for (QCoordinate point : map.collectPoints()) {
        if (engine::GameObject* mark = NewMark("Collector", point, kCollectorOffset)) {
            mark->SetActive(true);
            _collectorDic.emplace_back(point, mark);
        }
    }
}

// After this, SyncEditorGround alone is enough to show an edit, as long as the board keeps its
// size.
void QEraseGroundView::InitEditorMap(const QEraseMapBase& map) {
    _width = map.width();
    _height = map.height();
    const auto cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _wormHoles.assign(cells, nullptr);
    // The editor places no generators, but the area walk reads this array too.
    _specialCreator.assign(cells, nullptr);
    _groundMesh->InitMap(_width, _height, static_cast<int>(kCellSize), std::make_shared<QUVGroundAdapter>());
    GetTransform().SetLocalPosition(
        glm::vec3(-static_cast<float>(_width) * 64.0f, -static_cast<float>(_height) * 64.0f, 0.0f));
    SyncEditorGround(map);
}

void QEraseGroundView::SyncEditorGround(const QEraseMapBase& map) {
    // Starts from empty masks, since the loop skips cells that became holes and they would
    // otherwise stay painted.
    _groundMesh->CleanMesh();
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            if (!map.IsInside({x, y})) continue;
            // An inside cell with no object at all still counts as floor; what cuts a hole there
            // is an object named NULL_.
            const QEraseElementPtr& object = map.GetElement({x, y}, QElementLayer::OBJECT);
            if (!object || object->name() != QElementName::NULL_) _groundMesh->SetPiece(x, y, true);
        }
    }
    _groundMesh->UpdateMesh();
}

void QEraseGroundView::ShowOther(const QMapArea& area, bool onlyArea) {
    // Cells without a mark pass null and are skipped. Air marks are not touched here; ShowAirCell
    // handles them.
    auto show = [&](engine::GameObject* mark, QCoordinate cell) {
        if (mark) mark->SetActive(!onlyArea || area.Contains(cell));
    };
    for (const auto& mark : _collectorDic) show(mark.second.Get(), mark.first);
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            show(Slot(std::as_const(_specialCreator), {x, y})->Get(), {x, y});
            show(Slot(std::as_const(_wormHoles), {x, y})->Get(), {x, y});
        }
    }
}

void QEraseGroundView::ShowAirCell(const QRectInt& box) {
    for (const auto& mark : _mapAirDic) {
        const QCoordinate c = mark.first;
        // The upper bounds are exclusive: a box with xMin 0 and xMax 9 shows columns 0 to 8.
        if (engine::GameObject* object = mark.second.Get())
            object->SetActive(c.x >= box.xMin() && c.x < box.xMax() && c.y >= box.yMin() && c.y < box.yMax());
    }
}

void QEraseGroundView::SetDisplayArea(const glm::vec4& rect) { _groundMesh->SetDisplayArea(rect); }
void QEraseGroundView::SetDisplayAll() { _groundMesh->DisplayAll(); }

// Replaces whichever end the cell had, so a cell holds at most one mark. The bounds test comes
// first because the writable Slot does not check.
void QEraseGroundView::AddWormHole(QCoordinate cell, bool isHead) {
    if (!Slot(std::as_const(_wormHoles), cell)) return;
    RemoveWormHole(cell);
    engine::GameObject* mark =
        NewMark(isHead ? "WORM_HOLE_HEAD" : "WORM_HOLE_TAIL", cell, isHead ? kHeadOffset : kTailOffset);
    Slot(_wormHoles, cell) = mark;
}

void QEraseGroundView::RemoveWormHole(QCoordinate cell) {
    if (!Slot(std::as_const(_wormHoles), cell)) return;
    engine::Ref<engine::GameObject>& slot = Slot(_wormHoles, cell);
    if (slot) engine::Destroy(*slot);
    // Cleared by hand so that GetWormHole returns null straight away, without depending on when
    // the destroyed object goes.
    slot = nullptr;
}

// Empties the slots but keeps the array's size, so AddWormHole still works afterwards.
void QEraseGroundView::ClearWormWole() {
    for (auto& slot : _wormHoles) {
        if (slot) engine::Destroy(*slot);
        slot = nullptr;
    }
}

engine::GameObject* QEraseGroundView::GetWormHole(QCoordinate cell) const {
    const auto* slot = Slot(_wormHoles, cell);
    return slot ? slot->Get() : nullptr;
}

void QEraseGroundView::SetWormHoleColor(QCoordinate cell, int index) {
    engine::GameObject* mark = GetWormHole(cell);
    if (!mark) return;
    engine::TextRenderer* label = mark->GetComponentInChildren<engine::TextRenderer>(true);
    // The new label becomes a child of the mark, where the search above finds it on the next call.
    if (!label) label = &CreateLabel("", *mark, {0.0f, 0.0f}, 0.0f);
    label->SetText(std::to_string(index + 1));
}

engine::TextRenderer& QEraseGroundView::CreateLabel(const std::string& text, engine::GameObject& parent,
                                                    glm::vec2 position, float offset) {
    auto& object = engine::GameObject::Create(text, &parent);
    object.GetTransform().SetLocalPosition(glm::vec3(position.x, position.y + offset, 20.0f));
    auto& label = object.AddComponent<engine::TextRenderer>();
    label.EditSettings([](engine::TextSettings& settings) {
        settings.size = 30.0f;
        settings.align = engine::TextAlign::MiddleCenter;
        settings.color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    });
    label.SetText(text);
    label.SetSortingLayerName("UI");
    label.SetSortingOrder(1000000);
    return label;
}

// Null means either that the cell has no mark or that its mark carries no such view.
QEraseWormHoleView* QEraseGroundView::GetWormHoleView(QCoordinate cell) const {
    engine::GameObject* mark = GetWormHole(cell);
    return mark ? mark->GetComponentInChildren<QEraseWormHoleView>(true) : nullptr;
}

void QEraseGroundView::AddSpecialGenPos(QCoordinate cell,
                                        const QEraseElementCreator::CreatorNormal& generator) {
    if (!Slot(std::as_const(_specialCreator), cell)) return;
    RemoveSpecialGenPos(cell);
    engine::GameObject* mark = NewMark("SpecialCreator", cell, kGeneratorOffset);
    Slot(_specialCreator, cell) = mark;
    // A mark without this view still keeps its slot; the generator's elements are then not passed
    // on.
    if (auto* view = mark ? mark->GetComponentInChildren<QEraseSpecialCreatorView>(true) : nullptr)
        view->Init(generator.elements());
}

void QEraseGroundView::RemoveSpecialGenPos(QCoordinate cell) {
    if (!Slot(std::as_const(_specialCreator), cell)) return;
    engine::Ref<engine::GameObject>& slot = Slot(_specialCreator, cell);
    if (slot) engine::Destroy(*slot);
    slot = nullptr;
}

engine::GameObject* QEraseGroundView::GetSpecialCreator(QCoordinate cell) const {
    const auto* slot = Slot(_specialCreator, cell);
    return slot ? slot->Get() : nullptr;
}

engine::GameObject* QEraseGroundView::GetAirMarker(QCoordinate cell) const { return Find(_mapAirDic, cell); }
engine::GameObject* QEraseGroundView::GetCollector(QCoordinate cell) const {
    return Find(_collectorDic, cell);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseGroundView, "QMatch3.QEraseGroundView", QComponentBase)
POMVALE_COMPONENT(QMatch3::QEraseWormHoleView, "QMatch3.QEraseWormHoleView", QMatch3::QEraseBaseView)
