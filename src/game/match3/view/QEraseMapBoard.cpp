/*
 * Runs the root of a match-3 board: it gathers the scene parts, builds one map grid per map, fits
 * the content into a screen area, switches pages, scrolls between map areas and converts between
 * cells and world points. Most calls go to the grid that currentMapGrid picks from _currentPage.
 * InitMap comes first, since it sets the pages and the map type; FixBoardIntoWorldRect then stores
 * the scale and place that the page tweens use and return to. Callbacks that run after a tween
 * hold a Ref to the board and test it before touching anything.
 */
#include "game/match3/view/QEraseMapBoard.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/TextAsset.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/LilyInMatch3.h"
#include "game/match3/view/QEraseBackgroundBlur.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

// Returns the sound as a callback, so that a sequence can play it at its own step; MoveToPage
// calls the result at once. The Ref is tested when the callback runs, because the board may be
// gone by then.
std::function<void()> PageSound(const engine::Ref<QEraseMapBoard>& board) {
    return [board] {
        if (board) board->GetEventComp().Send(GameEvents::PlayAudio::Create("m_multiple_page"));
    };
}

}  // namespace

QEraseMapBoard::QEraseMapBoard() = default;
QEraseMapBoard::~QEraseMapBoard() = default;

// Parts that are not found stay null, and the methods here test for that before they use them.
// Only the first grid found is kept: it becomes page 0 and the template from which InitMap makes
// the further pages.
void QEraseMapBoard::Awake() {
    QComponentBase::Awake();
    if (engine::GameObject* mask = Owner().Find("bg_mask")) {
        _bgMaskLayer = mask;
        mask->SetActive(false);
        _bgMask = mask->GetComponent<engine::SpriteRenderer>();
        if (_bgMask) {
            // The mask layer is the background again, drawn over the board around the map area
            // so that nothing of the board shows beyond it; until the board is fitted its hole
            // covers everything.
            const std::shared_ptr<engine::Material>& material = _bgMask->OwnMaterial();
            // _MaskArea holds left, bottom, right and top in world units, the same order that
            // SetLilyMaskArea writes later.
            material->SetFloat("_MaskOutside", 1.0f);
            material->SetVector("_MaskArea", {-1e9f, -1e9f, 1e9f, 1e9f});
        }
    }
    _content = Owner().Find("content");
    if (engine::GameObject* bg = Owner().Find("bg")) _bg = bg->GetComponent<engine::SpriteRenderer>();
    _contentScale = 1.0f;
    _animPlayer = Owner().GetComponent<QAnimationPlayer>();
    // An animation player is added when the object has none, so animPlayer() is set once Awake has
    // run.
    if (!_animPlayer) _animPlayer = &Owner().AddComponent<QAnimationPlayer>();
    _prefinedAnim = std::make_unique<QBoardPredefinedAnim>(this);
    _dropDriver = Owner().GetComponent<QEraseDropDriver>();
    _input = Owner().GetComponentInChildren<QEraseInputBoard>(true);
    _mapGrids.clear();
    if (QEraseMapGrid* grid = Owner().GetComponentInChildren<QEraseMapGrid>(true))
        _mapGrids.emplace_back(grid);
}

// The background sprite was taken by path, so the board has to give it back before it goes.
void QEraseMapBoard::OnDestroy() {
    ReleaseSprite();
    QComponentBase::OnDestroy();
}

QEraseInputBoard* QEraseMapBoard::input() const { return _input.Get(); }
QEraseDropDriver* QEraseMapBoard::dropDriver() const { return _dropDriver.Get(); }
engine::SpriteRenderer* QEraseMapBoard::background() const { return _bg.Get(); }

// Gives null when the page is out of range, as with page 0 and no grids, and also when the grid
// itself has been destroyed. Callers treat null as a board with nothing to do.
QEraseMapGrid* QEraseMapBoard::currentMapGrid() const {
    if (_currentPage < 0 || static_cast<std::size_t>(_currentPage) >= _mapGrids.size()) return nullptr;
    return _mapGrids[static_cast<std::size_t>(_currentPage)].Get();
}

void QEraseMapBoard::SetMaskLayerShown(bool shown) {
    if (_bgMaskLayer) _bgMaskLayer->SetActive(shown);
}

// Tells the input which cells it serves: the box of the whole map, or only that of the current
// sub-area on a map shown one area at a time.
void QEraseMapBoard::InitInput(const QEraseMap& map, bool wholeMap) {
    if (!_input) return;
    _input->Init(map.width(), map.height(),
                 wholeMap ? map.GetMapABBox() : map.GetMapAreaABBox(map.currentSubArea()));
}

// Maps and pages pair up by index, so three maps give the found grid and two copies. With no maps
// or no usable grid it leaves after resetting the page, and nothing else changes. The map type is
// taken from the first map and stands for the whole board.
void QEraseMapBoard::InitMap(const std::vector<std::shared_ptr<QEraseMap>>& maps) {
    _currentPage = 0;
    if (maps.empty() || _mapGrids.empty() || !_mapGrids.front()) return;
    QEraseMapGrid* first = _mapGrids.front().Get();
    _mapGrids.resize(1);
    for (std::size_t i = 1; i < maps.size(); ++i) {
        // The copies are made before the first grid is initialised, so they start from the bare
        // template and not from a grid already set up for map 0. They stay hidden until Wander,
        // MoveToPage or SetCurrentPage activates them.
        engine::GameObject& copy = engine::Instantiate(first->Owner(), first->Owner().Parent());
        copy.SetActive(false);
        QEraseMapGrid* grid = copy.GetComponent<QEraseMapGrid>();
        _mapGrids.emplace_back(grid);
        if (grid) grid->Init(maps[i]);
    }
    first->Init(maps[0]);
    // Ladders and Lily go into the current grid, so this needs _currentPage at 0 and the first
    // grid already initialised.
    InitLadder(*maps[0]);
    _mapType = maps[0]->mapType();
    // A big map shows one area at a time: the mask covers what lies around it and touches are
    // limited to that area. A map of one area needs neither.
    if (maps[0]->isBigMap()) {
        SetMaskLayerShown(true);
        InitInput(*maps[0], false);
    } else {
        InitInput(*maps[0], true);
        SetMaskLayerShown(false);
    }
    // The flying pieces' shared draw order starts again with each board.
    QEraseFlyElement::staticOrder = 0;
}

// Fills all pages, not only the visible one, and stops at the shorter of the two lists.
void QEraseMapBoard::FullFillMap(const std::vector<std::shared_ptr<QEraseMap>>& maps) {
    for (std::size_t i = 0; i < maps.size() && i < _mapGrids.size(); ++i)
        if (_mapGrids[i]) _mapGrids[i]->FullFillMap(*maps[i]);
}

// Unlike FullFillMap, this rebuilds only the page now in view.
void QEraseMapBoard::ReFillElements(QEraseMap& map) {
    if (QEraseMapGrid* grid = currentMapGrid()) grid->ReFillElements(map);
}

void QEraseMapBoard::FixBoardIntoRect(const engine::RectTransform& area,
                                      engine::RectTransform* lilyHighLight) {
    // Corner 0 is the bottom left and corner 2 the top right. The fit has to come before Lily's
    // markers are read below, because it changes the content's scale and place and so their world
    // positions.
    const auto corners = area.WorldCorners();
    FixBoardIntoWorldRect(corners[0], corners[2]);
    QEraseMapGrid* grid = currentMapGrid();
    LilyInMatch3* lily = grid ? grid->LilyView() : nullptr;
    if (!lilyHighLight || !lily || !lily->left || !lily->right || !lily->top || !lily->bottom) return;
    // Standing toward the right mirrors her, and her left marker with her: the frame spans the
    // two side markers whichever way she faces.
    const float a = lily->left->GetTransform().Position().x;
    const float b = lily->right->GetTransform().Position().x;
    const float left = std::min(a, b);
    const float right = std::max(a, b);
    const float top = lily->top->GetTransform().Position().y;
    const float bottom = lily->bottom->GetTransform().Position().y;
    FixFriendHighLight(*lilyHighLight, {glm::vec3(left, bottom, 0.0f), glm::vec3(left, top, 0.0f),
                                        glm::vec3(right, top, 0.0f), glm::vec3(right, bottom, 0.0f)});
}

// Takes the corners as bottom left, top left, top right, bottom right; the top right is not read,
// since the other three fix the size and centre of an upright rectangle. Corners from (100, 50) to
// (300, 450) give the centre (200, 250).
void QEraseMapBoard::FixFriendHighLight(engine::RectTransform& highlight,
                                        const std::array<glm::vec3, 4>& corners) {
    // The size is measured in the frame's own units, so a scaled canvas still fits it to her.
    const engine::Transform& own = highlight.GetTransform();
    const glm::vec3 bottomLeft = own.InverseTransformPoint(corners[0]);
    const glm::vec3 topLeft = own.InverseTransformPoint(corners[1]);
    const glm::vec3 bottomRight = own.InverseTransformPoint(corners[3]);
    const glm::vec3 centre((corners[0].x + corners[3].x) / 2.0f, (corners[0].y + corners[1].y) / 2.0f, 0.0f);
    // A width of 200 world units becomes 400 here if the frame is drawn at half scale, so that on
    // screen it still covers 200.
    highlight.SetSize({bottomRight.x - bottomLeft.x, topLeft.y - bottomLeft.y});
    // The rectangle owns the transform's place: the centre goes in through its anchors.
    const engine::GameObject* parent = highlight.Owner().Parent();
    const glm::vec3 place = parent ? parent->GetTransform().InverseTransformPoint(centre) : centre;
    highlight.SetPlaceInParent(glm::vec2(place));
}

// Has to be called again whenever the target rectangle changes, since scale, base position and
// Lily's mask are all derived from it. The map type must already be set by InitMap, or the
// save-Lily part is skipped.
void QEraseMapBoard::FixBoardIntoWorldRect(glm::vec3 bl, glm::vec3 tr) {
    if (!_content) return;
    const float width = tr.x - bl.x;
    const float height = tr.y - bl.y;
    // The smaller ratio wins, so the board fits both ways and keeps its proportions. An area as
    // high as the reference but twice as wide gives min(1, 2) = 1, with free space at the sides.
    _contentScale = std::min(height / kMapHeightInPixel, width / kMapWidthInPixel);
    engine::Transform& content = _content->GetTransform();
    content.SetLocalScale(_contentScale);
    const glm::vec3 centre = (bl + tr) * 0.5f;
    // Only x and y are centred; the content keeps its own depth.
    content.SetPosition(glm::vec3(centre.x, centre.y, content.Position().z));
    // Read back in local space after the move: this is the resting place that Wander and
    // MoveToPage bring the content back to.
    _contentBasePos = content.LocalPosition();
    if (_mapType == MapType::SaveLily) {
        // The mask is a world rectangle: the map area, 50 units wider on both sides.
        _lilyMaskArea = {bl.x - 50.0f, bl.y, tr.x + 50.0f, tr.y};
        QEraseMapGrid* grid = currentMapGrid();
        // The area's world rectangle depends on the scale just set, so it is worked out last.
        if (grid && grid->eraseMap())
            SetLilyMaskArea(grid->AreaWorldRect(*grid->eraseMap(), grid->eraseMap()->currentSubArea()));
    }
}

// A map area taller than the board would show rows of the next area above or below the current
// one: the opening stops at the area's cells and its rim, and never grows past the map area.
void QEraseMapBoard::SetLilyMaskArea(const glm::vec4& areaWorld) {
    if (!_bgMask) return;
    // Left and right come from the fitted map area, while bottom and top are the overlap of both
    // rectangles. With a map area from -600 to 600 and cells from -400 to 700, the opening runs
    // from -400 to 600.
    const glm::vec4 shown = {_lilyMaskArea.x, std::max(_lilyMaskArea.y, areaWorld.y), _lilyMaskArea.z,
                             std::min(_lilyMaskArea.w, areaWorld.w)};
    _bgMask->OwnMaterial()->SetVector("_MaskArea", shown);
}

void QEraseMapBoard::DisplayMap(std::function<void()> callback) {
    // The preview of pages makes sense only with at least two of them and from the first one;
    // otherwise the board goes straight to its areas.
    if (_mapGrids.size() < 2 || _currentPage != 0) {
        DisplayAllArea(std::move(callback));
        return;
    }
    engine::Ref<QEraseMapBoard> self(this);
    // The callback is moved through both stages, so it runs once, after the wander and after the
    // area display.
    Wander([self, callback = std::move(callback)]() mutable {
        if (self) self->DisplayAllArea(std::move(callback));
    });
}

// Lays the pages side by side, slides the content left until the last page stands in the fitted
// place, then slides back. With three pages each way takes 2.1 seconds, and the whole preview 1 +
// 2.1 + 0.2 + 2.1 = 5.4 seconds.
void QEraseMapBoard::Wander(std::function<void()> callback) {
    if (!_content) return;
    const auto pages = static_cast<float>(_mapGrids.size());
    for (std::size_t i = 0; i < _mapGrids.size(); ++i) {
        if (!_mapGrids[i]) continue;
        _mapGrids[i]->Owner().SetActive(true);
        _mapGrids[i]->GetTransform().SetLocalPosition(
            glm::vec3(static_cast<float>(i) * kPageStep, 0.0f, 0.0f));
    }
    // Set for the whole preview and cleared in the last callback, so isMoving() tells other code
    // that the content is not at rest.
    _isMoving = true;
    const glm::vec3 base = _contentBasePos;
    engine::Transform& content = _content->GetTransform();
    engine::Ref<QEraseMapBoard> self(this);
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(1.0f);
    sequence->AppendCallback(PageSound(self));
    // The pages stand kPageStep apart inside the content, so the distance has to be multiplied by
    // the content's scale to match what is seen. For three pages that is two scaled steps.
    sequence->Append(engine::Tweens::Move(
        content, glm::vec2(base.x - _contentScale * (pages - 1.0f) * kPageStep, base.y), pages * 0.7f));
    sequence->AppendInterval(0.2f);
    sequence->AppendCallback(PageSound(self));
    sequence->Append(engine::Tweens::Move(content, glm::vec2(base.x, base.y), pages * 0.7f));
    sequence->AppendCallback([self, callback = std::move(callback)] {
        if (!self) return;
        self->_isMoving = false;
        // Puts all grids back at the content's origin and hides the others, which undoes the
        // side-by-side layout.
        self->SetCurrentPage(0);
        if (callback) callback();
    });
    sequence->SetTarget(Owner());
}

// Raises the mask while the grid shows its areas; the follow-up lowers it again on a default map
// and leaves it up on other types. Without a grid the follow-up still runs, so the caller's
// callback is not lost.
void QEraseMapBoard::DisplayAllArea(std::function<void()> callback) {
    SetMaskLayerShown(true);
    QEraseMapGrid* grid = currentMapGrid();
    engine::Ref<QEraseMapBoard> self(this);
    auto then = [self, callback = std::move(callback)] {
        if (!self) return;
        // The grid is looked up again instead of captured, since the page may have changed by the
        // time this runs.
        QEraseMapGrid* current = self->currentMapGrid();
        if (current && current->eraseMap() && current->eraseMap()->mapType() == MapType::Default)
            self->SetMaskLayerShown(false);
        if (callback) callback();
    };
    if (grid)
        grid->DisplayAllArea(then);
    else
        then();
}

// The grid does the scrolling; the board adds the mask, the save-Lily opening and the new touch
// area. The mask goes up first, so that neighbouring rows stay covered while the map slides.
void QEraseMapBoard::MoveToArea(QEraseFlow* flow, const QMapArea& current, const QMapArea& next,
                                std::function<void()> callback) {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid) return;
    SetMaskLayerShown(true);
    engine::Ref<QEraseMapBoard> self(this);
    std::function<void(float)> scrolled;
    if (_mapType == MapType::SaveLily && grid->eraseMap()) {
        // The opening moves its rim from the side the view leaves to the side it reaches.
        const glm::vec4 from = grid->AreaWorldRect(*grid->eraseMap(), current);
        const glm::vec4 to = grid->AreaWorldRect(*grid->eraseMap(), next);
        scrolled = [self, from, to](float t) {
            // Plain linear blend of the four edges: t = 0 gives the old area, 0.5 the middle, 1
            // the new one.
            if (self) self->SetLilyMaskArea(from + (to - from) * t);
        };
    }
    grid->MoveToArea(
        flow, current, next,
        [self, next, callback = std::move(callback)] {
            if (!self) return;
            QEraseMapGrid* g = self->currentMapGrid();
            if (g && g->eraseMap()) {
                const QEraseMap& map = *g->eraseMap();
                // Touches are switched to the new area only after the scroll, and before the
                // callback, so play resumes with the right cells.
                if (self->_input) self->_input->Init(map.width(), map.height(), map.GetMapAreaABBox(next));
                if (map.mapType() == MapType::Default) self->SetMaskLayerShown(false);
            }
            if (callback) callback();
        },
        std::move(scrolled));
}

// Also serves as the clean-up after a page animation: it hides the other pages and resets the
// offsets that Wander and MoveToPage gave them. A page out of range hides them all, and
// currentMapGrid then gives null.
void QEraseMapBoard::SetCurrentPage(int page) {
    _currentPage = page;
    for (std::size_t i = 0; i < _mapGrids.size(); ++i) {
        if (!_mapGrids[i]) continue;
        _mapGrids[i]->Owner().SetActive(static_cast<int>(i) == page);
        _mapGrids[i]->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    if (QEraseMapGrid* grid = currentMapGrid())
        if (grid->eraseMap()) InitInput(*grid->eraseMap(), true);
}

// Asking for the page already shown, or for one that does not exist, does nothing, and the
// callback is not called.
void QEraseMapBoard::MoveToPage(int page, std::function<void()> callback) {
    if (page == _currentPage || page < 0 || static_cast<std::size_t>(page) >= _mapGrids.size() || !_content)
        return;
    QEraseMapGrid* old = currentMapGrid();
    _currentPage = page;
    // The old page goes one step to the left of the content's origin and the new one onto it. With
    // the content then shifted one step to the right, the old page appears where it was, and both
    // slide left together.
    if (old) old->GetTransform().SetLocalPosition(glm::vec3(-kPageStep, 0.0f, 0.0f));
    if (QEraseMapGrid* grid = currentMapGrid()) {
        grid->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        grid->Owner().SetActive(true);
    }
    _isMoving = true;
    PageSound(engine::Ref<QEraseMapBoard>(this))();
    const glm::vec3 base = _contentBasePos;
    engine::Transform& content = _content->GetTransform();
    // The start offset is scaled, as the page step lies inside the scaled content: base + scale *
    // step - scale * step leaves the old page exactly at base.
    content.SetLocalPosition(glm::vec3(base.x + _contentScale * kPageStep, base.y, base.z));
    engine::Ref<QEraseMapBoard> self(this);
    engine::Tweens::LocalMove(content, glm::vec2(base.x, base.y), 1.0f)
        ->SetEase(engine::Ease::OutSine)
        .OnComplete([self, page, callback = std::move(callback)] {
            if (!self) return;
            // Hides the old page now that it has slid out, and sets the input up for the new map.
            self->SetCurrentPage(page);
            self->_isMoving = false;
            if (callback) callback();
        });
}

void QEraseMapBoard::SetMapContentHide(bool hide) {
    if (_content) _content->SetActive(!hide);
}

// --- Backgrounds ---

void QEraseMapBoard::ShowBackground(const std::shared_ptr<const engine::Sprite>& sprite) {
    // Both cover the screen alike, so that the mask lies exactly over the background.
    for (engine::SpriteRenderer* renderer : {_bg.Get(), _bgMask.Get()}) {
        if (!renderer) continue;
        renderer->SetSprite(sprite);
        if (auto* fit = renderer->Owner().GetComponent<QEraseMapBackground>()) fit->FitImage();
    }
}

void QEraseMapBoard::SetBackground(int backgroundId) {
    // The previous sprite is given back before the new path overwrites _spritePath, which is the
    // only record of it.
    ReleaseSprite();
    std::optional<std::string> path;
    auto sprite = BoardViewLookups::BackgroundSprite(backgroundId, path);
    // The path is stored even if no sprite came back, so ReleaseSprite can still return whatever
    // was loaded under it.
    _spritePath = path.value_or("");
    if (!sprite) return;
    // A big picture keeps no pixels on the device: the blur starts from its bytes in the bundle,
    // whose name is the release key without the picture's.
    engine::Image pixels;
    // The bytes are fetched only if the texture has no pixels in memory. The length test keeps the
    // subtraction below from wrapping round and the bundle name from being empty.
    if (sprite->texture && !sprite->texture->CpuCopy() && _spritePath.size() > sprite->name.size()) {
        // A key of 20 characters with a picture name of 6 leaves the first 14 as the bundle name.
        const std::string bundle = _spritePath.substr(0, _spritePath.size() - sprite->name.size());
        if (QNewResourceManager* resources = QNewResourceManager::Existing())
            if (auto bytes =
                    resources->LoadFromAssetBundle<engine::TextAsset>(bundle, sprite->name + ".bytes"))
                pixels = engine::Image::Decode(bytes->Bytes(), bytes->Size());
    }
    // An image that was not loaded or decoded has width 0, and null is passed in its place. If no
    // blurred sprite results, the sharp one is shown.
    auto blurred = QEraseBackgroundBlur::GetBlurSprite(sprite, pixels.width > 0 ? &pixels : nullptr);
    ShowBackground(blurred ? blurred : sprite);
}

void QEraseMapBoard::SetBackground(const std::string& spriteName) {
    ReleaseSprite();
    std::optional<std::string> path;
    auto sprite = BoardViewLookups::BackgroundSprite(spriteName, path);
    _spritePath = path.value_or("");
    if (sprite) ShowBackground(sprite);
}

void QEraseMapBoard::ReleaseSprite() {
    // Clearing the path afterwards makes a second call harmless, so the sprite is not unloaded
    // twice.
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    _spritePath.clear();
}

// --- Views ---

QEraseElementView* QEraseMapBoard::CreateElement(const std::shared_ptr<QEraseElement>& element) {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid) return nullptr;
    QEraseElementView* view = grid->CreateElement(element);
    // A new piece may be a special one under foam or the foam itself, so the draw order of its
    // cell is settled after each creation.
    if (element) grid->FixForFoam(element->coordinate());
    return view;
}

// Gives each ladder cell its kind by position. A first ladder of five cells becomes FloorBottom,
// Rope, Locked, Rope, FloorUp; on later ladders the first cell is Rope too. The lock is at index
// 2, which the grid's ladder methods also count on.
void QEraseMapBoard::InitLadder(const QEraseMap& map) {
    bool first = true;
    for (const auto& [index, cells] : map.ladderLinkInfo) {
        (void)index;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QCoordinate cell = cells[i];
            LadderItemType type = LadderItemType::Rope;
            if (i == 0) {
                if (first) {
                    // Lily stands one cell beside the foot of the first ladder: a foot at x = 3
                    // puts her at 2 with LEFT, one at x = 6 puts her at 7 with RIGHT.
                    // LilyAppearAgain splits in the same way, counted from the area's left side.
                    if (cell.x < 6)
                        InitLily({cell.x - 1, cell.y}, QDirection::LEFT);
                    else
                        InitLily({cell.x + 1, cell.y}, QDirection::RIGHT);
                    type = LadderItemType::FloorBottom;
                }
            } else if (i == 2) {
                type = LadderItemType::Locked;
            } else if (i + 1 == cells.size()) {
                type = LadderItemType::FloorUp;
            }
            SyncLadder(cell, type);
        }
        first = false;
    }
}

void QEraseMapBoard::SyncLadder(QCoordinate cell, LadderItemType type) {
    if (QEraseMapGrid* grid = currentMapGrid()) grid->SyncLadder(*this, cell, type);
}

void QEraseMapBoard::RemoveLadder(QCoordinate cell) {
    if (QEraseMapGrid* grid = currentMapGrid()) grid->RemoveLadder(cell);
}

void QEraseMapBoard::UnlockLadder(QCoordinate cell) {
    if (QEraseMapGrid* grid = currentMapGrid()) grid->UnlockLadder(cell);
}

void QEraseMapBoard::InitLily(QCoordinate cell, QDirection direction) {
    if (QEraseMapGrid* grid = currentMapGrid()) grid->InitLily(cell, direction);
}

engine::GameObject* QEraseMapBoard::GetSpecialCreator(QCoordinate cell) const {
    QEraseMapGrid* grid = currentMapGrid();
    return grid && grid->groundView() ? grid->groundView()->GetSpecialCreator(cell) : nullptr;
}

// --- Geometry ---

glm::vec2 QEraseMapBoard::Coordinate2Pos(QCoordinate cell) {
    return CellCenter(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

glm::vec2 QEraseMapBoard::Coordinate2Pos(QCoordinate cell, int width, int height) {
    // The centre of a piece whose bottom-left cell is given. A 2 by 2 piece at cell (2, 3) has its
    // centre at (3 * 128, 4 * 128) = (384, 512).
    return {(static_cast<float>(cell.x) + static_cast<float>(width) / 2.0f) * kCellSize,
            (static_cast<float>(cell.y) + static_cast<float>(height) / 2.0f) * kCellSize};
}

glm::vec2 QEraseMapBoard::Coordinate2Pos(float x, float y) { return CellCenter(x, y); }

namespace {

glm::vec3 ToWorld(const QEraseMapGrid* grid, glm::vec2 local) {
    // Without a grid the local point is returned unchanged. World2Local does the same, so the two
    // stay each other's inverse.
    if (!grid || !grid->elementRoot()) return glm::vec3(local, 0.0f);
    return grid->elementRoot()->GetTransform().TransformPoint(glm::vec3(local, 0.0f));
}

}  // namespace

glm::vec3 QEraseMapBoard::Coordinate2WordPos(QCoordinate cell) const {
    return ToWorld(currentMapGrid(), Coordinate2Pos(cell));
}
glm::vec3 QEraseMapBoard::Coordinate2WordPos(QCoordinate cell, int width, int height) const {
    return ToWorld(currentMapGrid(), Coordinate2Pos(cell, width, height));
}
glm::vec3 QEraseMapBoard::Coordinate2WordPos(float x, float y) const {
    return ToWorld(currentMapGrid(), Coordinate2Pos(x, y));
}

glm::vec3 QEraseMapBoard::World2Local(glm::vec3 world) const {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid || !grid->elementRoot()) return world;
    return grid->elementRoot()->GetTransform().InverseTransformPoint(world);
}

// Tested in the element root's space, so scale, scrolling and page offsets are already accounted
// for. The borders count as inside: a board 9 cells wide accepts x from 0 to 1152.
bool QEraseMapBoard::IsWorldPosOnBoard(glm::vec3 world) const {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid) return false;
    const glm::vec3 local = World2Local(world);
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= static_cast<float>(grid->width()) * kCellSize &&
           local.y <= static_cast<float>(grid->height()) * kCellSize;
}

// The corners run bottom left, top left, top right, bottom right, the order that
// FixFriendHighLight takes.
std::array<glm::vec3, 4> QEraseMapBoard::GetMapBoardRect() const {
    QEraseMapGrid* grid = currentMapGrid();
    const float w = grid ? static_cast<float>(grid->width()) * kCellSize : 0.0f;
    const float h = grid ? static_cast<float>(grid->height()) * kCellSize : 0.0f;
    return {ToWorld(grid, {0.0f, 0.0f}), ToWorld(grid, {0.0f, h}), ToWorld(grid, {w, h}),
            ToWorld(grid, {w, 0.0f})};
}

std::array<glm::vec3, 4> QEraseMapBoard::GetMapBoardAreaRect() const {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid || !grid->eraseMap()) return GetMapBoardRect();
    const QEraseMap& map = *grid->eraseMap();
    const QMapArea& area = map.currentSubArea();
    const auto lb = glm::vec2(area.leftBottom.x, area.leftBottom.y);
    const auto rt = glm::vec2(area.rightTop.x, area.rightTop.y);
    const auto w = static_cast<float>(map.subAreaWidth());
    const auto h = static_cast<float>(map.subAreaHeight());
    // Whole coordinates stand for cell centres, so half a cell is taken off to reach the outer
    // edge. The area's right top is therefore read as one past its last cell.
    return {Coordinate2WordPos(lb.x - 0.5f, lb.y - 0.5f), Coordinate2WordPos(lb.x - 0.5f, lb.y + h - 0.5f),
            Coordinate2WordPos(rt.x - 0.5f, rt.y - 0.5f), Coordinate2WordPos(lb.x + w - 0.5f, lb.y - 0.5f)};
}

glm::vec2 QEraseMapBoard::GetMapBoardCenter() const {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid) return {0.0f, 0.0f};
    // Half of a 128-unit cell per column and row: a 9 by 9 board has its centre at (576, 576), in
    // element space and not in the world.
    return {static_cast<float>(grid->width()) * 64.0f, static_cast<float>(grid->height()) * 64.0f};
}

glm::vec2 QEraseMapBoard::GetMapAreaCenter() const {
    QEraseMapGrid* grid = currentMapGrid();
    if (!grid || !grid->eraseMap()) return GetMapBoardCenter();
    const QMapArea& area = grid->eraseMap()->currentSubArea();
    // Halfway between the two corners: (left + right) / 2 * 128 equals (left + right) * 64. An
    // area from x = 9 to x = 18 has its centre at 1728.
    return {static_cast<float>(area.leftBottom.x + area.rightTop.x) * 64.0f,
            static_cast<float>(area.leftBottom.y + area.rightTop.y) * 64.0f};
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseMapBoard, "QMatch3.QEraseMapBoard", QComponentBase)
