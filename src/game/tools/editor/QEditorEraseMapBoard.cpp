/*
 * Draws the level editor's marks over the game's board view: text labels, five coloured cell
 * overlays and up to three area outlines, each kind under roots that Awake creates. InitMap has to
 * run before cells are marked, because it stores the board size from which label keys and overlay
 * indexes are worked out. Labels live in maps keyed by cell and are destroyed and remade when
 * their text changes, while overlay squares and outline bars are kept and switched on or off.
 * Floor, worm holes and special generator marks are passed on to the grid's ground view when there
 * is one.
 */
#include "game/tools/editor/QEditorEraseMapBoard.h"

#include <algorithm>
#include <memory>

#include "base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/utils/QGestureRecognizer2d.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QRectInt.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/tools/editor/QEditorEraseMap.h"

namespace {

// Awake pairs entry i with overlay i, so the order must follow the Overlay enum. A new overlay
// needs a name here too: a missing entry would be a null pointer, from which no std::string can be
// built.
constexpr const char* kOverlayRootNames[QEditorEraseMapBoard::OverlayCount] = {
    "itemGen_root", "cellWeight_root", "collectionWeight_root", "giftBoxWeight_root", "introCell_root"};

// A plain white square of one cell, centred, one texture pixel per unit.
std::shared_ptr<const engine::Sprite> WhiteSprite() {
    // Built on the first call and shared from then on by the overlay squares and the outline bars.
    // Being plain white, it takes on exactly the colour each renderer sets.
    static std::shared_ptr<const engine::Sprite> sprite = [] {
        engine::Image image;
        image.width = 128;
        image.height = 128;
        image.pixels.assign(static_cast<std::size_t>(128 * 128 * 4), 255);
        auto made = std::make_shared<engine::Sprite>();
        made->name = "editor_white";
        made->texture = engine::Texture::Create(std::move(image), "editor_white");
        made->rect = {0.0f, 0.0f, 128.0f, 128.0f};
        return std::shared_ptr<const engine::Sprite>(made);
    }();
    return sprite;
}

// Cell (0, 0) has its lower-left corner at the origin, so the half cell added here reaches the
// middle: cell (2, 0) gives 2.5 cells across and 0.5 up.
glm::vec2 CellCentre(QCoordinate co) {
    return {(static_cast<float>(co.x) + 0.5f) * QMatch3::kCellSize,
            (static_cast<float>(co.y) + 0.5f) * QMatch3::kCellSize};
}

// A label over the board: white, so that it reads on the dark floor and on the pieces' shadows.
engine::GameObject& Label(const std::string& text, engine::GameObject& parent, glm::vec2 at, float offset,
                          float size = 30.0f, float alpha = 1.0f) {
    engine::TextRenderer& label = QMatch3::QEraseGroundView::CreateLabel(text, parent, at, offset);
    label.EditSettings([size, alpha](engine::TextSettings& settings) {
        settings.size = size;
        settings.color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
        settings.outline = true;
        settings.outlineWidth = 3.0f;
        settings.outlineColor = engine::Color{0.1f, 0.1f, 0.2f, 1.0f};
    });
    // Over the pieces, under the editor's panels.
    label.SetSortingOrder(100);
    // The owning object is handed back rather than the text component, so that destroying what the
    // label maps hold removes the whole label.
    return label.Owner();
}

}  // namespace

// Runs the base's Awake first, then makes one root for the labels, one per overlay and one for the
// outlines. With a root per overlay, a whole overlay can be shown or hidden in one call.
void QEditorEraseMapBoard::Awake() {
    QEraseMapBoard::Awake();
    _editorRoot = &CreateRoot("editor_root");
    for (int i = 0; i < OverlayCount; ++i) _overlayRoots[i] = &CreateRoot(kOverlayRootNames[i]);
    _mapAreaRoot = &CreateRoot("mapAreaRoot_root");
}

engine::GameObject& QEditorEraseMapBoard::CreateRoot(const std::string& name) {
    QMatch3::QEraseMapGrid* grid = currentMapGrid();
    // Roots hang under the grid's element root, which gives the marks the same local space as the
    // pieces. Without a grid or an element root they fall back to this component's own object.
    engine::GameObject* parent = grid && grid->elementRoot() ? grid->elementRoot() : &Owner();
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    root.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return root;
}

// Binds the view to a map and resets the marks of the previous one. The map is kept as a plain
// pointer and not owned, so it must outlive its use here. Width and height are copies: after the
// map is resized this has to run again, since SyncMapSize refreshes only the floor.
void QEditorEraseMapBoard::InitMap(QEditorEraseMap& map) {
    _eraseMap = &map;
    _width = map.width();
    _height = map.height();
    if (QMatch3::QEraseInputBoard* touch = input()) {
        touch->Init(_width, _height);
        touch->RegisterGesture({GestureType::TAP, GestureType::SLIDE}, true);
    }
    if (QMatch3::QEraseMapGrid* grid = currentMapGrid()) {
        grid->InitRoot(_width, _height, QRectInt(0, 0, _width, _height));
        if (grid->gridMask) grid->gridMask->SetEnabled(false);
        if (QMatch3::QEraseGroundView* ground = grid->groundView()) ground->InitEditorMap(map);
    }
    // Walks the maps instead of looking cells up, because the stored keys were made with the
    // earlier width: cell (1, 2) has key 17 on a board 8 wide, but 19 on one 9 wide.
    for (auto* labels : {&_dropViews, &_collectionDropViews, &_collectPointViews, &_markViews}) {
        for (auto& [key, label] : *labels)
            if (label) engine::Destroy(*label);
        labels->clear();
    }
    // One slot per cell, so x * height + y stays in range for each cell inside the box. A null
    // slot means that no square has been made there yet.
    const auto cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    for (auto& overlay : _overlays) overlay.assign(cells, nullptr);
    UpdateMapArea();
}

// Lets the base place the board, then replaces the content's scale with one worked out from the
// full size. Without content, or with an empty board, what the base did stands.
void QEditorEraseMapBoard::FitInto(glm::vec3 bottomLeft, glm::vec3 topRight) {
    FixBoardIntoWorldRect(bottomLeft, topRight);
    engine::GameObject* root = content();
    if (!root || _width <= 0 || _height <= 0) return;
    // The whole board and its rim, however many rows and columns it has.
    const float rim = 2.0f * QMatch3::QEraseMapGrid::kEdgeMargin;
    // The smaller ratio wins, so both directions fit: in a square rectangle, a board 9 wide and 10
    // high is scaled by its height. The rim is counted once per direction, as it already covers
    // both sides.
    const float scale =
        std::min((topRight.y - bottomLeft.y) / (static_cast<float>(_height) * QMatch3::kCellSize + rim),
                 (topRight.x - bottomLeft.x) / (static_cast<float>(_width) * QMatch3::kCellSize + rim));
    root->GetTransform().SetLocalScale(scale);
}

void QEditorEraseMapBoard::SyncMapSize(const QEditorEraseMap& map) {
    if (QMatch3::QEraseMapGrid* grid = currentMapGrid())
        if (QMatch3::QEraseGroundView* ground = grid->groundView()) ground->SyncEditorGround(map);
}

// --- Labels ---

void QEditorEraseMapBoard::ClearLabel(std::map<int, engine::Ref<engine::GameObject>>& labels,
                                      QCoordinate co) {
    auto it = labels.find(Key(co));
    if (it == labels.end()) return;
    if (it->second) engine::Destroy(*it->second);
    labels.erase(it);
}

// Replaces whatever label the cell has in this map, so a cell never holds two of one kind. With no
// parent the old label still goes and no new one is made.
void QEditorEraseMapBoard::SetLabel(std::map<int, engine::Ref<engine::GameObject>>& labels,
                                    engine::GameObject* parent, QCoordinate co, const std::string& text,
                                    float offset) {
    ClearLabel(labels, co);
    if (!parent) return;
    // The marks of plain squares stay quiet beside the labels a designer sets on purpose.
    const bool mark = &labels == &_markViews;
    // The map passed in is recognised by its address: only entries of _markViews get the smaller,
    // fainter text.
    labels[Key(co)] = &Label(text, *parent, CellCentre(co), offset, mark ? 24.0f : 30.0f, mark ? 0.6f : 1.0f);
}

// Clears the cell's label and its special generator mark before anything else, so index -1 acts as
// removal, and changing from a special type to Default leaves no mark behind.
void QEditorEraseMapBoard::SetDrop(QCoordinate co, int index, CreatorType type,
                                   const std::vector<QElementName>& eles) {
    ClearLabel(_dropViews, co);
    if (QMatch3::QEraseMapGrid* grid = currentMapGrid())
        if (QMatch3::QEraseGroundView* ground = grid->groundView()) ground->RemoveSpecialGenPos(co);
    if (index == -1 || !_eraseMap || !_eraseMap->IsInside(co)) return;
    if (type == CreatorType::Default) {
        SetLabel(_dropViews, _editorRoot.Get(), co, "drop" + std::to_string(index), 40.0f);
        return;
    }
    const int number = static_cast<int>(type);
    // The text is the type's number followed by what is left of the index after ten times that
    // number: a type of value 2 with index 23 reads "2" and "3", so "23".
    SetLabel(_dropViews, _editorRoot.Get(), co, std::to_string(number) + std::to_string(index - number * 10),
             40.0f);
    if (QMatch3::QEraseMapGrid* grid = currentMapGrid())
        if (QMatch3::QEraseGroundView* ground = grid->groundView()) {
            // The ground view takes a creator, not a list of names, so a temporary record is
            // filled with the element names as text and a creator is built from it for display.
            QEraseMapData::CreatorData data;
            for (QElementName name : eles) data.elements.emplace_back(std::string(base::EnumName(name)), 1);
            ground->AddSpecialGenPos(co, QEraseElementCreator::CreatorNormal(data, index, {}, nullptr));
        }
}

void QEditorEraseMapBoard::SetCollectionDrop(QCoordinate co, bool value) {
    // An existing label is left alone, as its text never varies; setting the same value twice
    // therefore costs nothing.
    if (!value) {
        ClearLabel(_collectionDropViews, co);
    } else if (!_collectionDropViews.count(Key(co))) {
        SetLabel(_collectionDropViews, _editorRoot.Get(), co, "掉落", -30.0f);
    }
}

void QEditorEraseMapBoard::SetCollectPoint(QCoordinate co, bool value) {
    if (!value) {
        ClearLabel(_collectPointViews, co);
    } else if (!_collectPointViews.count(Key(co))) {
        SetLabel(_collectPointViews, _editorRoot.Get(), co, "收集", -30.0f);
    }
}

// RANDOM and AIR share one map, so switching between them replaces the label. Any other name,
// EMPTY included, removes it.
void QEditorEraseMapBoard::SetObjectMark(QCoordinate co, QElementName mark) {
    if (mark == QElementName::RANDOM)
        SetLabel(_markViews, _editorRoot.Get(), co, "随机", 0.0f);
    else if (mark == QElementName::AIR)
        SetLabel(_markViews, _editorRoot.Get(), co, "穿透", 0.0f);
    else
        ClearLabel(_markViews, co);
}

engine::GameObject* QEditorEraseMapBoard::DropLabel(QCoordinate co) const {
    auto it = _dropViews.find(Key(co));
    return it == _dropViews.end() ? nullptr : it->second.Get();
}

engine::GameObject* QEditorEraseMapBoard::MarkLabel(QCoordinate co) const {
    auto it = _markViews.find(Key(co));
    return it == _markViews.end() ? nullptr : it->second.Get();
}

// --- Overlays ---

void QEditorEraseMapBoard::SetItemBoosterView(int overlay, QCoordinate co, int type) {
    // Cells outside the board are ignored. The overlay number is not checked here: the callers
    // pass constants of the Overlay enum, and a new caller must do the same.
    if (!co.IsInBox(_width, _height) || !_overlayRoots[overlay]) return;
    // Column by column, unlike Key, which counts row by row: on a board 9 high, cell (2, 3) is
    // slot 2 * 9 + 3 = 21.
    auto& slot = _overlays[overlay][static_cast<std::size_t>(co.x) * static_cast<std::size_t>(_height) +
                                    static_cast<std::size_t>(co.y)];
    // The square is made on the cell's first call, even for type 0, and reused later, when only
    // its visibility and colour change.
    if (!slot) {
        engine::GameObject& object = engine::GameObject::Create("Booster", _overlayRoots[overlay].Get());
        object.GetTransform().SetLocalPosition(glm::vec3(CellCentre(co), 0.0f));
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(WhiteSprite());
        renderer.SetSortingLayerName("Effect");
        renderer.SetSortingOrder(1000);
        slot = &renderer;
    }
    slot->SetEnabled(type != 0);
    // Every type but 1 gets red, including 0, whose square has just been hidden.
    slot->SetColor(type == 1 ? engine::Color{0.0f, 1.0f, 0.0f, 0.4f} : engine::Color{1.0f, 0.0f, 0.0f, 0.4f});
}

void QEditorEraseMapBoard::SetItemBoosterType(QCoordinate co, int type) {
    SetItemBoosterView(ItemBooster, co, type);
}
void QEditorEraseMapBoard::SetCellWeightType(QCoordinate co, int type) {
    SetItemBoosterView(CellWeight, co, type);
}
void QEditorEraseMapBoard::SetCollectionWeightType(QCoordinate co, int type) {
    SetItemBoosterView(CollectionWeight, co, type);
}
void QEditorEraseMapBoard::SetGiftBoxWeightType(QCoordinate co, int type) {
    SetItemBoosterView(GiftBoxWeight, co, type);
}
void QEditorEraseMapBoard::SetIntroCell(QCoordinate co, bool value) {
    // Intro cells have only two states, so true becomes type 2, the red square, and false becomes
    // 0, which hides it.
    SetItemBoosterView(IntroCell, co, value ? 2 : 0);
}

// Switches the root and leaves the squares' own state alone, so showing the overlay again brings
// back the same cells. The other display switches work the same way.
void QEditorEraseMapBoard::SetItemBoosterDisplay(bool value) {
    if (_overlayRoots[ItemBooster]) _overlayRoots[ItemBooster]->SetActive(value);
}
void QEditorEraseMapBoard::SetCellWeightDisplay(bool value) {
    if (_overlayRoots[CellWeight]) _overlayRoots[CellWeight]->SetActive(value);
}
void QEditorEraseMapBoard::SetCollectionWeightDisplay(bool value) {
    if (_overlayRoots[CollectionWeight]) _overlayRoots[CollectionWeight]->SetActive(value);
}
void QEditorEraseMapBoard::SetGiftBoxWeightDisplay(bool value) {
    if (_overlayRoots[GiftBoxWeight]) _overlayRoots[GiftBoxWeight]->SetActive(value);
}
void QEditorEraseMapBoard::SetIntroWeightDisplay(bool value) {
    if (_overlayRoots[IntroCell]) _overlayRoots[IntroCell]->SetActive(value);
}

engine::SpriteRenderer* QEditorEraseMapBoard::OverlayAt(int overlay, QCoordinate co) const {
    // Both arguments are checked because callers may pass any number. Null also comes back for a
    // cell whose square was never made.
    if (overlay < 0 || overlay >= OverlayCount || !co.IsInBox(_width, _height)) return nullptr;
    return _overlays[overlay][static_cast<std::size_t>(co.x) * static_cast<std::size_t>(_height) +
                              static_cast<std::size_t>(co.y)]
        .Get();
}

engine::GameObject* QEditorEraseMapBoard::OverlayRoot(int overlay) const {
    return overlay >= 0 && overlay < OverlayCount ? _overlayRoots[overlay].Get() : nullptr;
}

// --- Worm holes, offset and sub-areas ---

void QEditorEraseMapBoard::AddWormHole(QCoordinate co, bool isHead, int index) {
    QMatch3::QEraseMapGrid* grid = currentMapGrid();
    QMatch3::QEraseGroundView* ground = grid ? grid->groundView() : nullptr;
    if (!ground) return;
    // The hole is added before it is coloured, since the colour call finds it by its cell.
    ground->AddWormHole(co, isHead);
    ground->SetWormHoleColor(co, index);
}

void QEditorEraseMapBoard::RemoveWormHole(QCoordinate co) {
    QMatch3::QEraseMapGrid* grid = currentMapGrid();
    if (QMatch3::QEraseGroundView* ground = grid ? grid->groundView() : nullptr) ground->RemoveWormHole(co);
}

// The offset counts cells: (2, -1) becomes two cell sizes to the right and one down. The grid's
// position is set outright, not added to, and the touch input gets the same distance so that taps
// match what is drawn.
void QEditorEraseMapBoard::UpdateOffset(QCoordinate offset) {
    const glm::vec2 by(static_cast<float>(offset.x) * QMatch3::kCellSize,
                       static_cast<float>(offset.y) * QMatch3::kCellSize);
    if (QMatch3::QEraseMapGrid* grid = currentMapGrid())
        grid->GetTransform().SetLocalPosition(glm::vec3(by, 0.0f));
    if (QMatch3::QEraseInputBoard* touch = input()) touch->Offset(by);
}

void QEditorEraseMapBoard::UpdateMapArea() {
    // All bars are hidden first, so an outline whose area is gone does not linger. A map without
    // extra sub-areas shows none, not even the first area's.
    for (auto& line : _areaLines)
        for (auto& bar : line)
            if (bar) bar->SetActive(false);
    if (!_eraseMap || _eraseMap->subAreaCfgs().empty()) return;
    ShowArea(0, _eraseMap->basePoint(), _eraseMap->subAreaWidth(), _eraseMap->subAreaHeight());
    const auto& areas = _eraseMap->subAreaCfgs();
    for (std::size_t i = 0; i < areas.size() && i + 1 < 3; ++i)
        ShowArea(static_cast<int>(i) + 1, areas[i].basePoint, _eraseMap->subAreaWidth(),
                 _eraseMap->subAreaHeight());
}

// An outline as four bars of the plain sprite: red, green and blue for the three lines.
void QEditorEraseMapBoard::ShowArea(int line, QCoordinate basePoint, int w, int h) {
    static const engine::Color kColours[3] = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    constexpr float kThick = 8.0f;
    auto& bars = _areaLines[line];
    // Bars are created on the first use of a line and only moved and resized later. Without the
    // root none are made, and the loop below has nothing to place.
    while (bars.size() < 4 && _mapAreaRoot) {
        engine::GameObject& bar = engine::GameObject::Create("line", _mapAreaRoot.Get());
        auto& renderer = bar.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(WhiteSprite());
        renderer.SetMode(engine::SpriteRenderer::DrawMode::Sliced);
        renderer.SetColor(kColours[line]);
        renderer.SetSortingLayerName("Effect");
        // One above the overlay squares in the same sorting layer, so the outlines stay visible
        // where they cross.
        renderer.SetSortingOrder(1001);
        bars.push_back(&bar);
    }
    const float left = static_cast<float>(basePoint.x) * QMatch3::kCellSize;
    const float bottom = static_cast<float>(basePoint.y) * QMatch3::kCellSize;
    const float right = left + static_cast<float>(w) * QMatch3::kCellSize;
    const float top = bottom + static_cast<float>(h) * QMatch3::kCellSize;
    // Each entry holds the two ends of one side as x, y, x, y: bottom, top, left, right. One
    // extent is zero, and adding the thickness to both gives the bar its width and closes the
    // corners: a side 256 long becomes 264 by 8.
    const glm::vec4 rects[4] = {{left, bottom, right, bottom},
                                {left, top, right, top},
                                {left, bottom, left, top},
                                {right, bottom, right, top}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        const glm::vec4 r = rects[i];
        bars[i]->SetActive(true);
        bars[i]->GetTransform().SetLocalPosition(glm::vec3((r.x + r.z) / 2.0f, (r.y + r.w) / 2.0f, 0.0f));
        if (auto* renderer = bars[i]->GetComponent<engine::SpriteRenderer>())
            renderer->SetSize({r.z - r.x + kThick, r.w - r.y + kThick});
    }
}

POMVALE_COMPONENT(QEditorEraseMapBoard, "QEditorEraseMapBoard", QMatch3::QEraseMapBoard)
