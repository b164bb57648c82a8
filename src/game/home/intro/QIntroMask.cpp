/*
 * Turns board areas and a UI element into canvas rectangles, merges them into one hole list and
 * hands that list to the image's material. The setters convert their input at once and then call
 * SetMask, which does nothing until Awake has made the material; Awake therefore ends with its own
 * SetMask, so that holes set earlier still appear. Touch filtering reads separate state: cutting a
 * hole does not let touches through, which takes a touchable area or touchable rectangles as well.
 */
#include "game/home/intro/QIntroMask.h"

#include <cmath>

#include "engine/gui/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/levelflow/QEraseManager.h"

namespace {

constexpr const char* kRectArr = "_RectArr";
constexpr float kVisibleAlpha = 0.5f;
// Practically invisible, yet the image still takes part in hit-testing.
constexpr float kHiddenAlpha = 0.01f;

bool ContainsPoint(const engine::UiRect& rect, glm::vec2 point) {
    return point.x >= rect.min.x && point.y >= rect.min.y && point.x < rect.min.x + rect.size.x &&
           point.y < rect.min.y + rect.size.y;
}

}  // namespace

// The rectangle is measured here once, so an element that moves afterwards must be set again for
// the hole to follow. A null element measures as a zero-sized rectangle, which SetMask leaves out.
void QIntroMask::SetMaskTransform(engine::RectTransform* element) {
    _maskTransform = engine::Ref<engine::RectTransform>(element);
    _maskRect = GetMaskRectUnderCanvas();
    SetMask();
}

void QIntroMask::SetHighLightCoordList(std::optional<std::vector<glm::vec4>> areas) {
    _highLightCoordList = std::move(areas);
    if (_highLightCoordList) {
        _coordRectList = GetCoordRects();
    } else {
        _coordRectList.clear();
    }
    SetMask();
}

void QIntroMask::AddHighLightCoord(const std::vector<glm::vec4>& areas) {
    if (!_highLightCoordList) _highLightCoordList.emplace();
    _highLightCoordList->insert(_highLightCoordList->end(), areas.begin(), areas.end());
    // Converts the whole list again, old areas included, so that rectangles and areas keep
    // matching by index.
    _coordRectList = GetCoordRects();
    SetMask();
}

// Replaces only the rectangle; the element from SetMaskTransform stays stored, and the next
// measurement of it overwrites this value.
void QIntroMask::SetHighlightRect(engine::UiRect rect) {
    _maskRect = rect;
    SetMask();
}

void QIntroMask::SetMaskVisible(bool visible) {
    engine::Graphic* image = _image.Get();
    // Looks the image up itself, because this may be called before Awake has stored it.
    if (!image) image = Owner().GetComponent<engine::Graphic>();
    if (!image) return;
    _image = engine::Ref<engine::Graphic>(image);
    engine::Color color = image->GetColor();
    color.a = visible ? kVisibleAlpha : kHiddenAlpha;
    image->SetColor(color);
}

bool QIntroMask::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    if (!IsBlockTouch) return false;
    // A touchable element decides alone; the rectangles below are not consulted while it exists.
    if (const engine::RectTransform* area = _touchableArea.Get())
        return !area->ContainsScreenPoint(screenPoint);
    if (!_touchableWorldRects) return true;
    const engine::RectTransform* canvas = _cachedCanvasTransform.Get();
    if (!canvas) return true;
    // The rectangles are in canvas space, so the screen point is brought there before comparing.
    // Without a canvas no comparison is possible and the touch is caught.
    const glm::vec2 local = canvas->ScreenPointToLocal(screenPoint);
    for (const engine::UiRect& rect : *_touchableWorldRects)
        if (ContainsPoint(rect, local)) return false;
    return true;
}

void QIntroMask::FindCanvas() {
    // Searches by name only while nothing is cached, so a canvas that appears later is still found
    // by the next call.
    if (_cachedCanvasTransform) return;
    engine::GameObject* canvas = Owner().GetWorld().Find("Canvas");
    if (canvas)
        _cachedCanvasTransform =
            engine::Ref<engine::RectTransform>(canvas->GetComponent<engine::RectTransform>());
}

// Dereferences the cached canvas unchecked: callers must run FindCanvas and test the result first.
glm::vec2 QIntroMask::WorldToCanvas(glm::vec3 world) const {
    return glm::vec2(_cachedCanvasTransform->GetTransform().InverseTransformPoint(world));
}

engine::UiRect QIntroMask::GetMaskRectUnderCanvas() {
    FindCanvas();
    const engine::RectTransform* element = _maskTransform.Get();
    if (!_cachedCanvasTransform || !element) return {};
    const auto world = element->WorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
        _worldCorners[i] = world[i];
        _canvasCorners[i] = WorldToCanvas(world[i]);
    }
    // Bottom left to top right.
    return {_canvasCorners[0], _canvasCorners[2] - _canvasCorners[0]};
}

std::vector<engine::UiRect> QIntroMask::GetCoordRects() {
    FindCanvas();
    std::vector<engine::UiRect> rects;
    if (!_cachedCanvasTransform || !_highLightCoordList) return rects;
    rects.reserve(_highLightCoordList->size());
    for (const glm::vec4& area : *_highLightCoordList) rects.push_back(GetRectUnderCanvasByCoordinate(area));
    return rects;
}

// The whole part of x and y picks the cell whose centre anchors the hole, and the fraction shifts
// it by that share of a cell. With area (2.5, 3, 2, 1), a cell size of 80 and the centre of cell
// (2, 3) at (100, 40), min is (0.5 * 80 + 100 - 40, 40 - 40) = (100, 0) and the size is (160, 80).
engine::UiRect QIntroMask::GetRectUnderCanvasByCoordinate(glm::vec4 area) {
    FindCanvas();
    if (!_cachedCanvasTransform) return {};
    const glm::vec2 cell(std::trunc(area.x), std::trunc(area.y));
    const glm::vec2 centre = WorldToCanvas(Coordinate2WorldPos(cell));
    // Measured as the canvas distance between two neighbouring columns and used for both axes, so
    // cells are taken to be square. With no board both positions are zero, the size stays 0 and
    // the next call measures again.
    if (std::abs(_canvasCellSize) < 0.001f) {
        _canvasCellSize = WorldToCanvas(Coordinate2WorldPos({2.0f, 1.0f})).x -
                          WorldToCanvas(Coordinate2WorldPos({1.0f, 1.0f})).x;
    }
    const float s = _canvasCellSize;
    const glm::vec2 min((area.x - cell.x) * s + centre.x - s / 2.0f,
                        (area.y - cell.y) * s + centre.y - s / 2.0f);
    return {min, glm::vec2(area.z * s, area.w * s)};
}

glm::vec3 QIntroMask::Coordinate2WorldPos(glm::vec2 cell) const {
    const QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->GetWorldPosByCoordinate(cell) : glm::vec3(0.0f);
}

// Rebuilds the list from the stored rectangles without measuring anything, so these must be up to
// date before the call. Board holes come first, then the UI hole.
void QIntroMask::SetMask() {
    if (!_material) return;
    _rectList.clear();
    const std::size_t cells = std::min<std::size_t>(_coordRectList.size(), kMaxCellHoles);
    for (std::size_t i = 0; i < cells; ++i) {
        const engine::UiRect& rect = _coordRectList[i];
        // The margin is added on both sides, hence twice in the size: min (100, 0) with size (160,
        // 80) becomes (87, -13, 186, 106).
        _rectList.emplace_back(rect.min.x - kCellHoleMargin, rect.min.y - kCellHoleMargin,
                               rect.size.x + 2.0f * kCellHoleMargin, rect.size.y + 2.0f * kCellHoleMargin);
    }
    if (_maskRect.size.x > 0.001f && _maskRect.size.y > 0.001f) {
        _rectList.emplace_back(_maskRect.min.x, _maskRect.min.y, _maskRect.size.x, _maskRect.size.y);
        engine::RectTransform* border = highlightBorder.Get();
        if (const engine::RectTransform* element = _maskTransform.Get(); border && element) {
            // The layout places a UI element from its anchors, so the element's world place goes in
            // as the border's place in its parent.
            const engine::GameObject* parent = border->Owner().Parent();
            const glm::vec3 world = element->GetTransform().Position();
            border->SetPivot(element->Pivot());
            border->SetPlaceInParent(
                glm::vec2(parent ? parent->GetTransform().InverseTransformPoint(world) : world));
            border->SetSizeDelta(element->Rect().size);
        }
    }
    while (_rectList.size() < static_cast<std::size_t>(kMaxCellHoles)) _rectList.emplace_back(0.0f);
    // Unused entries were filled with zeros above, so holes from an earlier, longer list do not
    // linger in the material.
    _material->SetVectorArray(kRectArr, _rectList);
}

void QIntroMask::Awake() {
    _image = engine::Ref<engine::Graphic>(Owner().GetComponent<engine::Graphic>());
    FindCanvas();
    if (engine::Graphic* image = _image.Get()) {
        // The image draws its own copy of the mask material, so that two masks never share holes.
        _material =
            image->GetMaterial() ? image->GetMaterial()->Clone() : engine::Material::Create("UI/IntroMask");
        image->SetMaterial(_material);
    }
    // A board's scale can change between plays (a banner, the window's size): each new play
    // measures its cells again.
    engine::Ref<QIntroMask> self(this);
    GetEventComp().Listen<GameEvents::EraseStartGame>([self](GameEvents::EraseStartGame*) {
        // The listener holds a Ref and checks it, since the event may arrive after the mask is
        // gone.
        if (QIntroMask* mask = self.Get()) mask->ResetCellSize();
    });
    // Measures again what was set before Awake, as the canvas may not have been found at that
    // time.
    if (_maskTransform) _maskRect = GetMaskRectUnderCanvas();
    const QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    if (manager && manager->IsInM3() && _highLightCoordList && !_highLightCoordList->empty())
        _coordRectList = GetCoordRects();
    SetMask();
}

void QIntroMask::Update() {
    // Sends the last list again each frame; the rectangles themselves are not recalculated here.
    if (_material && !_rectList.empty()) _material->SetVectorArray(kRectArr, _rectList);
}

POMVALE_COMPONENT(QIntroMask, "QIntroMask", QComponentBase)
