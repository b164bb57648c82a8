/*
 * Holds the views of one map page: it creates element views from a pool, positions the roots they
 * hang from, clips and scrolls between map areas, and manages the ladders and Lily. Init must come
 * first, since it stores the map and the size that later steps read. Cells are placed in one
 * shared element space; sub-areas are shown by moving mapRoot while the grid itself stays, so clip
 * rectangles are kept in the grid's space, centred on its origin. A move between areas is a timed
 * sequence whose steps test a Ref to the grid before acting.
 */
#include "game/match3/view/QEraseMapGrid.h"

#include <cmath>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/LilyInMatch3.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

// Gives null both for an element without a view and for a view of another kind, so callers need
// only one test.
QEraseElementView* ViewOf(const QEraseElement& element) {
    return dynamic_cast<QEraseElementView*>(element.view);
}

namespace {

// In cells, not units, and it may fall on a half: a box from 0 to 9 has its centre at 4.5.
glm::vec2 BoxCentre(const QRectInt& box) {
    return {static_cast<float>(box.xMin() + box.xMax()) / 2.0f,
            static_cast<float>(box.yMin() + box.yMax()) / 2.0f};
}

glm::vec4 Offset(glm::vec4 rect, glm::vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.z + by.x, rect.w + by.y};
}

}  // namespace

// The roots are found or made here, before Init places them. They hang from mapRoot if there is
// one, so they scroll with it.
void QEraseMapGrid::Awake() {
    QComponentBase::Awake();
    _groundView = Owner().GetComponentInChildren<QEraseGroundView>(true);
    _element_root = &NewRoot("elementRoot");
    _effect_root = &NewRoot("effectRoot");
    _ground_layer_root = &NewRoot("groundLayerRoot");
    _ladderRoot = &NewRoot("ladderRoot");
    // Effects may fly off the page (to the HUD's counters): the page's clip stops above them.
    if (_effect_root) {
        engine::WorldClip* open = _effect_root->GetComponent<engine::WorldClip>();
        if (!open) open = &_effect_root->AddComponent<engine::WorldClip>();
        open->SetReplaces(true);
    }
}

engine::GameObject& QEraseMapGrid::NewRoot(const char* name) {
    engine::GameObject* parent = mapRoot ? mapRoot.Get() : &Owner();
    // A copy of a grid (the board's further pages) brings its roots along.
    for (engine::GameObject* child : parent->Children())
        if (child->Name() == name) return *child;
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    root.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return root;
}

QEraseGroundView* QEraseMapGrid::groundView() const { return _groundView.Get(); }
LilyInMatch3* QEraseMapGrid::LilyView() const { return _lilyView.Get(); }

// Places the roots and sets the clip. A map of one area is finished after that; a big one is also
// narrowed to its current sub-area and scrolled there without animation.
void QEraseMapGrid::Init(const std::shared_ptr<QEraseMap>& map) {
    _eraseMap = map;
    if (_groundView) _groundView->Init(*map);
    // A save-Lily map is centred by its full size, other maps by the box that GetMapABBox gives.
    const QRectInt box = map->mapType() == MapType::SaveLily ? QRectInt(0, 0, map->width(), map->height())
                                                             : map->GetMapABBox();
    InitRoot(map->width(), map->height(), box);
    // The clip is switched, not its object: the object holds the page itself.
    if (gridMask) gridMask->SetEnabled(true);
    if (!map->isBigMap()) {
        // A board of one area shows its cells and its rim and nothing beyond: pieces entering
        // from above appear at the rim, not over the panels around the board.
        if (gridMask && map->mapType() != MapType::SaveLily) {
            // Half the board's size, as the box is centred on the grid: 9 by 9 cells give 576 each
            // way, and the margin is then added on all four sides.
            const glm::vec2 half =
                glm::vec2(static_cast<float>(box.width()), static_cast<float>(box.height())) *
                (kCellSize / 2.0f);
            gridMask->SetLocalRect(
                {-half.x - kEdgeMargin, -half.y - kEdgeMargin, half.x + kEdgeMargin, half.y + kEdgeMargin});
        }
        return;
    }
    // Duration 0 applies the rectangle at once, which also records it as the start for the next
    // animated change.
    ChangeToMapAreaMask(*map, map->currentSubArea(), 0.0f);
    if (mapRoot)
        mapRoot->GetTransform().SetLocalPosition(glm::vec3(GetSubAreaOffset(map->currentSubArea()), 0.0f));
}

// Moves all roots and the ground by minus the box's centre, so the box sits in the middle of the
// page. They share one offset, so that a cell has the same local position in each of them. A box
// from x = 1 to 8 gives -(1 + 8) * 64 = -576.
void QEraseMapGrid::InitRoot(int w, int h, const QRectInt& box) {
    _width = w;
    _height = h;
    const glm::vec3 at(-static_cast<float>(box.xMin() + box.xMax()) * 64.0f,
                       -static_cast<float>(box.yMin() + box.yMax()) * 64.0f, 0.0f);
    for (engine::GameObject* root :
         {_element_root.Get(), _effect_root.Get(), _ground_layer_root.Get(), _ladderRoot.Get()})
        if (root) root->GetTransform().SetLocalPosition(at);
    if (_groundView) _groundView->GetTransform().SetLocalPosition(at);
}

// How far mapRoot has to move to bring an area's centre to where the whole map's centre was. On a
// map 18 rows high, the lower 9 rows have their centre at 4.5 against 9, so the map moves up by
// 4.5 * 128 = 576. Needs _eraseMap to be set.
glm::vec2 QEraseMapGrid::GetSubAreaOffset(const QMapArea& area) const {
    return (BoxCentre(_eraseMap->GetMapABBox()) - BoxCentre(_eraseMap->GetMapAreaABBox(area))) * kCellSize;
}

// Returns left, bottom, right and top with the area's own bottom-left cell corner at (0, 0). The
// margin is added only on sides that are the map's outer edge, so the rim shows there while an
// inner border cuts exactly at the cells.
glm::vec4 QEraseMapGrid::GetMapMaskArea(const QEraseMap& map, const QMapArea& area) const {
    const QRectInt box = map.GetMapAreaABBox(area);
    float x = 0.0f;
    float y = 0.0f;
    float w = static_cast<float>(box.width()) * kCellSize;
    float h = static_cast<float>(box.height()) * kCellSize;
    if (map.IsBigMapEdge(area, QDirection::LEFT)) {
        // Growing the width and moving x by the same amount leaves the right edge where it was: -m
        // + (w + m) = w. The bottom edge below works alike.
        w += kEdgeMargin;
        x -= kEdgeMargin;
    }
    if (map.IsBigMapEdge(area, QDirection::RIGHT)) w += kEdgeMargin;
    if (map.IsBigMapEdge(area, QDirection::BOTTOM)) {
        h += kEdgeMargin;
        y -= kEdgeMargin;
    }
    if (map.IsBigMapEdge(area, QDirection::TOP)) h += kEdgeMargin;
    return {x, y, x + w, y + h};
}

namespace {

// The mask rectangle of an area in the grid's space, the area's box centred on the grid's origin.
glm::vec4 CentredMaskArea(const QEraseMapGrid& grid, const QEraseMap& map, const QMapArea& area) {
    const QRectInt box = map.GetMapAreaABBox(area);
    // An area 9 cells wide runs from 0 to 1152 and is shifted by -576, so it ends up between -576
    // and 576.
    return Offset(grid.GetMapMaskArea(map, area),
                  {-static_cast<float>(box.width()) * 64.0f, -static_cast<float>(box.height()) * 64.0f});
}

}  // namespace

// Uses the grid's transform, not mapRoot's, so the result is the area's place once it has been
// scrolled to the middle. It can be asked for any area ahead of a move.
glm::vec4 QEraseMapGrid::AreaWorldRect(const QEraseMap& map, const QMapArea& area) const {
    return LocalRectToWorld(GetTransform(), CentredMaskArea(*this, map, area));
}

void QEraseMapGrid::ChangeToMapAreaMask(const QEraseMap& map, const QMapArea& area, float duration) {
    // On a save-Lily board the opening is driven by the board through its own mask, so the grid
    // leaves its clip alone.
    if (map.mapType() == MapType::SaveLily) return;
    const glm::vec4 local = CentredMaskArea(*this, map, area);
    // The area sits centred on the grid. The clip is kept in the grid's space, so that it follows
    // the grid when the board is fitted into the HUD and when pages move; the backdrop's material
    // takes the world rectangle of the moment.
    engine::Ref<QEraseMapGrid> self(this);
    auto apply = [self](const glm::vec4& rect) {
        if (!self) return;
        // Recorded at each step, so that a later change starts from the rectangle now in use and
        // not from an old target.
        self->_maskLocal = rect;
        if (self->maskBg)
            self->maskBg->OwnMaterial()->SetVector("_MaskArea", LocalRectToWorld(self->GetTransform(), rect));
        if (self->gridMask) self->gridMask->SetLocalRect(rect);
    };
    // The first call has no earlier rectangle to blend from, so it jumps to the target even if a
    // duration is given.
    if (duration <= 0.01f || !_maskLocal) {
        apply(local);
        return;
    }
    const glm::vec4 from = *_maskLocal;
    engine::Tweens::Value(0.0f, 1.0f, duration, [apply, from, local](float t) {
        apply(from + (local - from) * t);
    })->SetTarget(Owner());
}

// Passes the ground the area's rectangle in element space: the mask rectangle starts at (0, 0), so
// the box's corner is added. A box starting at column 9 moves it 1152 to the right.
void QEraseMapGrid::ChangeToMapAreaGround(const QMapArea& area) {
    if (!_eraseMap || _eraseMap->mapType() == MapType::SaveLily || !_groundView) return;
    const QRectInt box = _eraseMap->GetMapAreaABBox(area);
    _groundView->SetDisplayArea(
        Offset(GetMapMaskArea(*_eraseMap, area),
               {static_cast<float>(box.xMin()) * kCellSize, static_cast<float>(box.yMin()) * kCellSize}));
}

void QEraseMapGrid::ShowOther(const QMapArea& area, bool onlyArea) {
    if (!_groundView) return;
    _groundView->ShowOther(area, onlyArea);
    if (_eraseMap) _groundView->ShowAirCell(_eraseMap->GetMapAreaABBox(area));
}

// Shows the pieces inside the area and makes the others fully transparent, without removing any
// view. MoveToArea calls it first with both areas joined, then with the new one alone.
void QEraseMapGrid::ShowOnlyAreaElements(const QMapArea& area) {
    if (!_eraseMap || _eraseMap->mapType() == MapType::SaveLily) return;
    const QRectInt box = _eraseMap->GetMapAreaABBox(area);
    glm::vec4 rect = Offset(GetMapMaskArea(*_eraseMap, area), {static_cast<float>(box.xMin()) * kCellSize,
                                                               static_cast<float>(box.yMin()) * kCellSize});
    // Only the right and top edges are pulled in, by 8 units; left and bottom stay at the mask
    // rectangle.
    rect.z -= 8.0f;
    rect.w -= 8.0f;
    ShowOther(area, true);
    for (int x = 0; x < _eraseMap->width(); ++x) {
        for (int y = 0; y < _eraseMap->height(); ++y) {
            QEraseCell* cell = _eraseMap->GetCell({x, y});
            if (!cell) continue;
            for (QElementLayer layer : _eraseMap->mapLayers()) {
                // Cells hold one element per layer at most, so all the map's layers are walked and
                // empty ones skipped.
                const QEraseElementPtr& element = cell->Get(layer);
                if (!element) continue;
                QEraseElementView* view = ViewOf(*element);
                if (!view) continue;
                view->SetAlpha(area.Contains({x, y}) ? 1.0f : 0.0f);
                // Joined graphics reach across several cells, so alpha by cell is not enough and
                // they are cut by the rectangle instead.
                if (QEraseSpliceElementLayer* joined = view->elementViewLayer()) joined->SetDisplayArea(rect);
            }
        }
    }
    // Shared ground layers belong to no single cell and are cut here, once each.
    for (auto& entry : _elementGroundLayer)
        if (entry.second) entry.second->SetDisplayArea(rect);
}

// Nothing is animated here: the callback runs before this returns, so callers must not count on a
// delay.
void QEraseMapGrid::DisplayAllArea(const std::function<void()>& callback) {
    if (callback) callback();
}

// Needs a map, which Init provides. On a default map the scroll takes 1.5 seconds and a pause of
// 1.5 follows, so the callback comes after 3 seconds. On a save-Lily map the climb's lead time
// comes first and Lily reappears before the end.
void QEraseMapGrid::MoveToArea(QEraseFlow* flow, const QMapArea& current, const QMapArea& next,
                               std::function<void()> callback, std::function<void(float)> scrolled) {
    // During the scroll parts of both areas are in view, so both are shown now; the last step
    // narrows the view to the new one.
    const QMapArea both = QMapArea::Combine(current, next);
    ShowOnlyAreaElements(both);
    ChangeToMapAreaGround(both);
    // Runs for the same 1.5 seconds as the scroll below, so clip and map arrive together.
    ChangeToMapAreaMask(*_eraseMap, next, 1.5f);
    const glm::vec2 target = GetSubAreaOffset(next);
    const bool saveLily = _eraseMap->mapType() == MapType::SaveLily;
    engine::Ref<QEraseMapGrid> self(this);
    auto sequence = engine::Tweens::Sequence();
    // The call starts her own sequence at once and returns the wait, so the view begins to move
    // while she is still climbing.
    if (saveLily) sequence->AppendInterval(LilyStartClimbLadder(flow));
    if (mapRoot) sequence->Append(engine::Tweens::LocalMove(mapRoot->GetTransform(), target, 1.5f));
    // Joined to the scroll, not appended, so the caller's blend runs from 0 to 1 while the map
    // moves.
    if (scrolled) sequence->Join(engine::Tweens::Value(0.0f, 1.0f, 1.5f, std::move(scrolled)));
    if (saveLily) {
        // Together 1.1 seconds between the end of the scroll and Lily's return in the new area.
        sequence->AppendInterval(0.1f);
        sequence->AppendInterval(1.0f);
        sequence->AppendCallback([self] {
            if (self) self->LilyAppearAgain();
        });
        sequence->AppendInterval(0.5f);
    } else {
        sequence->AppendInterval(1.5f);
    }
    sequence->AppendCallback([self, next, callback = std::move(callback)] {
        if (!self) return;
        // Done before the callback, so the caller finds the old area already hidden.
        self->ShowOnlyAreaElements(next);
        self->ChangeToMapAreaGround(next);
        if (callback) callback();
    });
    sequence->SetTarget(Owner());
}

// Returns the element's view and makes it only if there is none, so repeated calls do not add a
// second one. Null comes back when the element, the pool, the root or the pooled view is missing,
// and the element is then left without a view.
QEraseElementView* QEraseMapGrid::CreateElement(const std::shared_ptr<QEraseElement>& element) {
    if (!element) return nullptr;
    if (QEraseElementView* existing = ViewOf(*element)) return existing;
    QEraseElementPool* pool = QEraseElementPool::Instance();
    if (!pool || !_element_root) return nullptr;
    QEraseElementView* view = pool->Get(BoardViewLookups::ElementPrefab(*element), _element_root.Get());
    if (!view) return nullptr;
    view->InitElement(element);
    view->Owner().SetName(std::string(base::EnumName(element->name())));
    view->SetPosition(element->coordinate());
    const std::string& groundName = element->cfg().GroundLayer();
    QEraseSpliceElementLayer* joined = nullptr;
    if (!groundName.empty()) {
        // Elements naming the same ground template share one layer. It is made for the first of
        // them, sized to the whole grid, and takes its draw order from that element's layer.
        joined = GroundLayer(groundName);
        if (!joined) {
            joined = pool->GetElementGroundLayer(groundName, _ground_layer_root.Get());
            if (joined) {
                joined->Init(_width, _height, QEraseDefine::ElementLayerToOrder(element->layer(), false));
                _elementGroundLayer.emplace_back(groundName, joined);
            }
        }
    }
    view->SetGroundLayer(joined);
    // Links model and view. From here on ViewOf finds this view, and a further CreateElement
    // returns it.
    element->view = view;
    return view;
}

// A short list searched from the front; null means that no layer of that name has been made, which
// tells CreateElement to fetch one.
QEraseSpliceElementLayer* QEraseMapGrid::GroundLayer(const std::string& templateName) const {
    for (const auto& entry : _elementGroundLayer)
        if (entry.first == templateName) return entry.second.Get();
    return nullptr;
}

// A special piece in foam draws over the foam.
void QEraseMapGrid::FixForFoam(QCoordinate cell) {
    // Does nothing until both the foam and a special piece are in the cell and the piece has its
    // view. It can therefore be called after creating either one, in any order.
    if (!_eraseMap) return;
    const QEraseElementPtr& foam = _eraseMap->GetElement(cell, QElementLayer::FOAM);
    const QEraseElementPtr& object = _eraseMap->GetElement(cell, QElementLayer::OBJECT);
    if (!foam || foam->group() != QElementGroup::FOAM || !object ||
        !QEraseDefine::IsSpecialElement(object->name()))
        return;
    if (auto* special = dynamic_cast<QEraseSpecialElementView*>(object->view))
        special->SetLayerOrder(QEraseDefine::ElementLayerToOrder(QElementLayer::FOAM, false) + 1);
}

// The same idea for a lock chain over an energy bomb: it has no effect unless both are in the cell
// and the bomb's view exists.
void QEraseMapGrid::FixForLockChain(QCoordinate cell) {
    if (!_eraseMap) return;
    const QEraseElementPtr& chain = _eraseMap->GetElement(cell, QElementLayer::LOCK_CHAIN);
    const QEraseElementPtr& object = _eraseMap->GetElement(cell, QElementLayer::OBJECT);
    if (!chain || chain->group() != QElementGroup::LOCK_CHAIN || !object ||
        object->group() != QElementGroup::ENERGY_BOMB)
        return;
    if (auto* bomb = dynamic_cast<QEraseEnergyBombView*>(object->view)) bomb->FixLayerForLockChain();
}

// Goes layer by layer over the whole map, so a cell's foam or chain may be created well before or
// after its piece. That is why the two fixes run after each element and not once at the end.
void QEraseMapGrid::FullFillMap(QEraseMap& map) {
    for (QElementLayer layer : map.mapLayers()) {
        for (int x = 0; x < map.width(); ++x) {
            for (int y = 0; y < map.height(); ++y) {
                const QEraseElementPtr& element = map.GetElement({x, y}, layer);
                if (!element) continue;
                CreateElement(element);
                FixForFoam({x, y});
                FixForLockChain({x, y});
                if (element->group() == QElementGroup::BUTTON)
                    if (auto* button = dynamic_cast<QEraseButtonView*>(element->view))
                        button->ShowButtonConnect(map);
            }
        }
    }
    if (map.hasWormHole() && _groundView) {
        // The connections are keyed by exit, with the entrance as value; the flag marks the
        // entrance.
        for (const auto& [exit, entrance] : map.wormHoleConnect()) {
            _groundView->AddWormHole(entrance, true);
            _groundView->AddWormHole(exit, false);
        }
    }
}

// Returns the shown views to the pool and builds new ones from the map, for when the elements have
// changed as a whole.
void QEraseMapGrid::ReFillElements(QEraseMap& map) {
    if (_element_root) {
        // The views are listed first and released afterwards, as releasing may take children off
        // the root while it is being walked. Inactive children are passed over.
        std::vector<QEraseElementView*> views;
        for (engine::GameObject* child : _element_root->Children())
            if (child->ActiveSelf())
                if (auto* view = child->GetComponent<QEraseElementView>()) views.push_back(view);
        for (QEraseElementView* view : views) view->Release(true);
    }
    for (QElementLayer layer : map.mapLayers()) {
        for (int x = 0; x < map.width(); ++x) {
            for (int y = 0; y < map.height(); ++y) {
                const QEraseElementPtr& element = map.GetElement({x, y}, layer);
                if (!element) continue;
                // Without this CreateElement would find the old, released view and return it in
                // place of a new one.
                element->view = nullptr;
                CreateElement(element);
                FixForFoam({x, y});
            }
        }
    }
}

// Fades the ground meshes found below the grid and the marks below the ground view; element views
// hanging from the other roots are not touched.
void QEraseMapGrid::SetGroundViewAlpha(float alpha) {
    for (QEraseGroundMesh* mesh : Owner().GetComponentsInChildren<QEraseGroundMesh>(true))
        mesh->SetAlpha(alpha);
    if (_groundView)
        for (QEraseBaseView* mark : _groundView->Owner().GetComponentsInChildren<QEraseBaseView>(true))
            mark->SetAlpha(alpha);
}

// --- Ladders and Lily ---

const std::vector<QCoordinate>* QEraseMapGrid::Ladder(int index) const {
    // Null stands for no map or no ladder of that number, so callers may ask for the index before
    // the first or after the last. The pointer leads into the map's own data; code that runs later
    // copies the cells it needs.
    if (!_eraseMap) return nullptr;
    auto it = _eraseMap->ladderLinkInfo.find(index);
    return it == _eraseMap->ladderLinkInfo.end() ? nullptr : &it->second;
}

LadderItem* QEraseMapGrid::GetLadder(QCoordinate cell) const {
    for (const auto& entry : _ladderView)
        if (entry.first == cell) return entry.second.Get();
    return nullptr;
}

// A cell that already has a piece keeps it and is only initialised again with the new type, so one
// cell never gets two pieces through this path.
void QEraseMapGrid::SyncLadder(QEraseMapBoard& board, QCoordinate cell, LadderItemType type) {
    LadderItem* item = GetLadder(cell);
    if (!item) {
        QNewResourceManager* resources = QNewResourceManager::Instance();
        engine::GameObject* object =
            resources ? resources->LoadFromAssetBundle(QEraseElementPool::kBundle, "LadderItem", true,
                                                       _ladderRoot.Get())
                      : nullptr;
        item = object ? object->GetComponent<LadderItem>() : nullptr;
        if (!item) {
            base::Log::Error("Ladder piece template LadderItem is missing");
            return;
        }
        object->GetTransform().SetLocalScale(1.0f);
        // Remembered only after the template proved complete, so a failed load leaves no empty
        // entry.
        _ladderView.emplace_back(cell, item);
    }
    item->Init(board, cell, type);
}

void QEraseMapGrid::RemoveLadder(QCoordinate cell) {
    for (auto it = _ladderView.begin(); it != _ladderView.end(); ++it) {
        if (it->first != cell) continue;
        // The object may already be gone, in which case only the entry is dropped. Erasing ends
        // the loop, as the iterator is no longer valid after it.
        if (it->second) engine::Destroy(it->second->Owner());
        _ladderView.erase(it);
        return;
    }
}

void QEraseMapGrid::UnlockLadder(QCoordinate cell) {
    if (LadderItem* item = GetLadder(cell)) item->Unlock();
}

// The board's effect catalogue opens the lock with its effect and sounds.
void QEraseMapGrid::PlayLadderUnlock(QCoordinate cell) {
    // The catalogue belongs to the board above. A grid without one still opens the lock, only
    // without the effect.
    QEraseMapBoard* board = Owner().GetComponentInParent<QEraseMapBoard>(true);
    QBoardPredefinedAnim* catalogue = board ? board->prefinedAnim() : nullptr;
    if (catalogue)
        catalogue->LadderUnlock(GetLadder(cell), cell);
    else
        UnlockLadder(cell);
}

// Lily is loaded once; further calls place the same view at another cell with a new direction.
void QEraseMapGrid::InitLily(QCoordinate cell, QDirection direction) {
    if (!_lilyView) {
        QNewResourceManager* resources = QNewResourceManager::Instance();
        // The bundle table spells it "saveLily"; bundle names are lower case.
        engine::GameObject* object =
            resources ? resources->LoadFromAssetBundle("savelily", "Lily", true, _ladderRoot.Get()) : nullptr;
        LilyInMatch3* lily = object ? object->GetComponent<LilyInMatch3>() : nullptr;
        if (!lily) {
            base::Log::Error("Lily's template is missing");
            return;
        }
        object->GetTransform().SetLocalScale(1.0f);
        _lilyView = lily;
    }
    _lilyView->Init(CellCenter(static_cast<float>(cell.x), static_cast<float>(cell.y)), direction);
}

float QEraseMapGrid::LilyStartClimbLadder(QEraseFlow*) {
    constexpr float kWalk = 0.5f;
    constexpr float kClimb = 2.0f;
    const std::vector<QCoordinate>* ladder = Ladder(_eraseMap ? _eraseMap->SubAreaIndex() : 0);
    if (!ladder || ladder->empty()) return kWalk + kClimb / 3.0f;
    // A ladder of two cells has no lock: she walks and climbs it all the same.
    LadderItem* lock = ladder->size() > 2 ? GetLadder((*ladder)[2]) : nullptr;
    const bool isLocked = lock && lock->IsLocked();
    engine::Ref<QEraseMapGrid> self(this);
    const QCoordinate foot = ladder->front();
    const QCoordinate top = ladder->back();
    auto sequence = engine::Tweens::Sequence();
    if (isLocked) {
        // The steps copy the cells they need, so they do not depend on the ladder list still being
        // there when they run.
        sequence->AppendCallback([self, cell = (*ladder)[2]] {
            if (self) self->PlayLadderUnlock(cell);
        });
        // Half a second for the lock to open before she sets off; the returned time includes it.
        sequence->AppendInterval(0.5f);
    }
    sequence->AppendCallback([self, foot, kWalk] {
        if (self && self->_lilyView)
            self->_lilyView->Walk(CellCenter(static_cast<float>(foot.x), static_cast<float>(foot.y)), kWalk);
    });
    sequence->AppendInterval(kWalk);
    sequence->AppendCallback([self, top, kClimb] {
        if (self && self->_lilyView)
            self->_lilyView->Climb(CellCenter(static_cast<float>(top.x), static_cast<float>(top.y)), kClimb);
    });
    sequence->SetTarget(Owner());
    return (isLocked ? 0.5f : 0.0f) + kWalk + kClimb / 3.0f;
}

// Brings Lily into the new area: she is placed one cell above the ladder she climbed and walks to
// the side of the next ladder's foot. If either ladder is missing or empty she stays as she is.
void QEraseMapGrid::LilyAppearAgain() {
    if (!_eraseMap || !_lilyView) return;
    // Counts on the map still giving the index of the area she is leaving, since the next ladder
    // is looked up at index + 1. MoveToArea runs this before its final callback.
    const int index = _eraseMap->SubAreaIndex();
    const std::vector<QCoordinate>* current = Ladder(index);
    const std::vector<QCoordinate>* next = Ladder(index + 1);
    if (!current || current->empty() || !next || next->empty()) return;
    const QCoordinate top = current->back();
    const glm::vec2 start = CellCenter(static_cast<float>(top.x), static_cast<float>(top.y + 1));
    const QCoordinate foot = next->front();
    const auto& areas = _eraseMap->mapSubAreas();
    const int nextLeft = static_cast<std::size_t>(index + 1) < areas.size()
                             ? areas[static_cast<std::size_t>(index + 1)].leftBottom.x
                             : 0;
    // Measured from the new area's left side. A foot 7 columns in gives RIGHT and she stops at
    // column 8; one 5 columns in gives LEFT and she stops at 4.
    const QDirection direction = foot.x - nextLeft > 5 ? QDirection::RIGHT : QDirection::LEFT;
    const int side = direction == QDirection::RIGHT ? 1 : -1;
    const glm::vec2 target = CellCenter(static_cast<float>(foot.x + side), static_cast<float>(foot.y));
    _lilyView->Init(start, direction);
    // A steady pace of 768 units, or six cells, per second: from column 2 to column 8 takes one
    // second, and no distance takes none.
    const float seconds = std::abs(target.x - start.x) / 768.0f;
    _lilyView->Walk(target, seconds);
    engine::Ref<LilyInMatch3> lily = _lilyView;
    // Turns her to stand once the walk is over. The Ref is tested because she may be destroyed on
    // the way.
    engine::Tweens::DelayedCall(seconds, [lily, direction] {
        if (lily) lily->Stand(direction);
    })->SetTarget(Owner());
}

void QEraseMapGrid::LilySuccess(QEraseFlow*) {
    if (_lilyView) _lilyView->Success();
    const std::vector<QCoordinate>* ladder = Ladder(_eraseMap ? _eraseMap->SubAreaIndex() : 0);
    // Index 2 is the lock's place, so ladders with fewer than three cells have none to open.
    if (ladder && ladder->size() >= 3) PlayLadderUnlock((*ladder)[2]);
}

// Fades out Lily and the ladder pieces of the current area over the given time; the pieces are not
// removed from the list.
void QEraseMapGrid::DisappearForSaveLily(float duration) {
    if (!_eraseMap) return;
    const int index = _eraseMap->SubAreaIndex();
    if (const std::vector<QCoordinate>* ladder = Ladder(index))
        for (QCoordinate cell : *ladder)
            if (LadderItem* item = GetLadder(cell)) item->DoFade(duration);
    // The last piece of the ladder before is faded too. In the first area the lookup uses index
    // -1, and without such a ladder this step is skipped.
    if (const std::vector<QCoordinate>* previous = Ladder(index - 1); previous && !previous->empty())
        if (LadderItem* item = GetLadder(previous->back())) item->DoFade(duration);
    if (_lilyView) _lilyView->DoFade(duration);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseMapGrid, "QMatch3.QEraseMapGrid", QComponentBase)
