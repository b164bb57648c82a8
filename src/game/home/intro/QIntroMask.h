#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/EventHandlers.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

// A full-screen darkening layer with clear holes that also filters touches: a touch inside an
// allowed region passes to what lies below, any other is caught. The tutorial opens the element a
// step is about with it, and the HUD opens the board while a booster is aimed.
//
// It sits on a UI image. The holes go to the image's material as "_RectArr", and the image then
// draws only what lies around them, in one pass. All rectangles are (x, y, width, height) in the
// local space of the scene object named "Canvas", in canvas units; board areas are
// (x, y, width, height) in cells, where a fractional x or y shifts the hole by part of a cell.
class QIntroMask : public QComponentBase, public engine::RaycastFilter {
public:
    static void Describe(engine::ClassBuilder<QIntroMask>& c) {
        c.Field("IsBlockTouch", &QIntroMask::IsBlockTouch);
        c.Field("highlightBorder", &QIntroMask::highlightBorder);
    }

    // Board holes are this much larger than their cells on every side.
    static constexpr float kCellHoleMargin = 13.0f;
    // The material holds this many holes; more board areas than that are ignored.
    static constexpr int kMaxCellHoles = 6;

    // False lets every touch through.
    bool IsBlockTouch = true;
    // An optional frame placed over the highlighted UI element.
    engine::Ref<engine::RectTransform> highlightBorder;

    // Touches inside this element pass; it overrides TouchableWorldRects.
    engine::RectTransform* TouchableArea() const { return _touchableArea.Get(); }
    void SetTouchableArea(engine::RectTransform* area) {
        _touchableArea = engine::Ref<engine::RectTransform>(area);
    }
    // With no TouchableArea: touches inside any of these pass; absent or empty, none does.
    const std::optional<std::vector<engine::UiRect>>& TouchableWorldRects() const {
        return _touchableWorldRects;
    }
    void SetTouchableWorldRects(std::optional<std::vector<engine::UiRect>> rects) {
        _touchableWorldRects = std::move(rects);
    }

    // The UI element cut out of the mask; null clears the UI hole.
    engine::RectTransform* MaskTransform() const { return _maskTransform.Get(); }
    void SetMaskTransform(engine::RectTransform* element);
    // The board areas cut out of the mask; null clears them.
    const std::optional<std::vector<glm::vec4>>& highLightCoordList() const { return _highLightCoordList; }
    void SetHighLightCoordList(std::optional<std::vector<glm::vec4>> areas);
    void AddHighLightCoord(const std::vector<glm::vec4>& areas);
    // The canvas rectangles of the board areas, in their order.
    const std::vector<engine::UiRect>& coordRectListList() const { return _coordRectList; }
    void SetHighlightRect(engine::UiRect rect);
    // The canvas rectangle of the UI hole; zero-sized without one.
    const engine::UiRect& MaskRect() const { return _maskRect; }
    // What was last given to the material: the board holes, then the UI hole, padded to six.
    const std::vector<glm::vec4>& RectList() const { return _rectList; }

    // Visible darkens at half alpha; hidden keeps a trace of alpha, so that touches are still caught.
    void SetMaskVisible(bool visible);

    // True when the mask takes the touch.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    engine::UiRect GetMaskRectUnderCanvas();
    std::vector<engine::UiRect> GetCoordRects();
    engine::UiRect GetRectUnderCanvasByCoordinate(glm::vec4 area);
    // The world centre of a cell on the board in play; zero outside a play.
    virtual glm::vec3 Coordinate2WorldPos(glm::vec2 cell) const;
    // Width of one board cell in canvas units; 0 until measured.
    float CanvasCellSize() const { return _canvasCellSize; }
    // Forgets the cell size, so that the next board hole measures it on the board now in play (a
    // board whose scale changed between plays would otherwise get drifting holes).
    void ResetCellSize() { _canvasCellSize = 0.0f; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetMask();
    void FindCanvas();
    glm::vec2 WorldToCanvas(glm::vec3 world) const;

    engine::Ref<engine::RectTransform> _touchableArea;
    std::optional<std::vector<engine::UiRect>> _touchableWorldRects;
    engine::Ref<engine::RectTransform> _maskTransform;
    engine::UiRect _maskRect;
    std::optional<std::vector<glm::vec4>> _highLightCoordList;
    std::vector<engine::UiRect> _coordRectList;
    std::vector<glm::vec4> _rectList;
    float _canvasCellSize = 0.0f;
    engine::Ref<engine::RectTransform> _cachedCanvasTransform;
    std::shared_ptr<engine::Material> _material;
    engine::Ref<engine::Graphic> _image;
    std::array<glm::vec3, 4> _worldCorners{};
    std::array<glm::vec2, 4> _canvasCorners{};
};
