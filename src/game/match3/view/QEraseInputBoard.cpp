/*
 * Polls the touch each frame, feeds it to the registered recognizers and sends what they report as
 * board events. RegisterGesture creates the recognizers; Init sets the board size and the collider
 * and turns polling on. A recognizer calls back into OnGesture, which finds the cell through
 * GetTouchCoordinate. The collider's offset serves twice: it places the touch surface and shifts
 * the origin of the cell arithmetic.
 */
#include "game/match3/view/QEraseInputBoard.h"

#include <cmath>

#include "engine/gui/BoxCollider.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/view/QEraseViewSpace.h"

namespace QMatch3 {

void QEraseInputBoard::Awake() {
    QComponentBase::Awake();
    Collider();
}

// Finds or adds the box on first use, so Init and Offset do not depend on Awake having run.
engine::BoxCollider& QEraseInputBoard::Collider() {
    if (!_collider) {
        engine::BoxCollider* box = Owner().GetComponent<engine::BoxCollider>();
        if (!box) box = &Owner().AddComponent<engine::BoxCollider>();
        _collider = box;
    }
    return *_collider;
}

void QEraseInputBoard::RegisterGesture(const std::vector<GestureType>& gestures, bool isEditMode) {
    _gestures.clear();
    // The callback holds a Ref and tests it, so a report that arrives after the board is gone does
    // nothing.
    engine::Ref<QEraseInputBoard> self(this);
    for (GestureType type : gestures) {
        auto gesture =
            QGestureRecognizer2d::CreateGesture(type, [self](GestureType t, glm::vec2 p1, glm::vec2 p2) {
                if (self) self->OnGesture(t, p1, p2);
            });
        if (gesture) _gestures.push_back(std::move(gesture));
    }
    _isEditMode = isEditMode;
}

void QEraseInputBoard::Init(int width, int height) {
    _width = width;
    _height = height;
    Collider().size = {kSurface, kSurface};
    Collider().offset = {0.0f, 0.0f};
    canOperation = true;
}

void QEraseInputBoard::Init(int width, int height, const QRectInt& box) {
    _width = width;
    _height = height;
    Collider().size = {kSurface, kSurface};
    // For 20 columns and a box from 0 to 9, x is -(0 + 9 - 20) * 64 = 704. With 128-unit cells a
    // touch at local x = 0 then lands at 4.5 cells, the middle of the box.
    Collider().offset = {-static_cast<float>(box.xMin() + box.xMax() - width) * 64.0f,
                         -static_cast<float>(box.yMin() + box.yMax() - height) * 64.0f};
    canOperation = true;
}

void QEraseInputBoard::Offset(glm::vec2 offset) { Collider().offset = offset; }

void QEraseInputBoard::Update() {
    // Two or more fingers at once feed the recognizers nothing.
    if (!canOperation || engine::Input::TouchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::EventSystem* events = engine::EventSystem::Current();
        events && events->IsPointerOverUI(touch.position))
        return;
    // A recognizer may unregister the gestures while it reports; walk by index over what is left.
    for (std::size_t i = 0; i < _gestures.size(); ++i) {
        QGestureRecognizer2d& gesture = *_gestures[i];
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                gesture.OnTouchBegin(touch.position);
                break;
            case engine::TouchPhase::Moved:
                gesture.OnTouchMoved(touch.position);
                break;
            case engine::TouchPhase::Ended:
                gesture.OnTouchEnd(touch.position);
                break;
            default:
                break;
        }
    }
}

void QEraseInputBoard::OnGesture(GestureType type, glm::vec2 p1, glm::vec2 p2) {
    // The cell comes from p1 alone; p2 serves just the direction of a drag.
    const QCoordinate cell = GetTouchCoordinate(p1);
    const bool onBoard = cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
    auto send = [this](auto event) { GetEventComp().Send(std::move(event)); };
    switch (type) {
        // A tap is sent before the board check, so listeners can receive it with a cell outside
        // the board.
        case GestureType::TAP:
            send(GameEvents::EraseAction::Create(QEraseActionType::TAP, cell, QDirection::NONE));
            return;
        case GestureType::DOUBLE_TAP:
        case GestureType::DRAG:
        case GestureType::SLIDE:
            break;
        default:
            return;
    }
    // In edit mode an outside gesture goes on with its outside cell instead of becoming
    // InvalidAction.
    if (!onBoard && !_isEditMode) {
        send(GameEvents::InvalidAction::Create());
        return;
    }
    if (type == GestureType::DOUBLE_TAP)
        send(GameEvents::EraseAction::Create(QEraseActionType::DOUBLE_TAP, cell, QDirection::NONE));
    else if (type == GestureType::DRAG)
        send(GameEvents::EraseAction::Create(QEraseActionType::DRAG, cell,
                                             QEraseDefine::MakeDirection(p1, p2)));
    else
        send(GameEvents::EraseAction::Create(QEraseActionType::SLIDE, cell, QDirection::NONE));
}

QCoordinate QEraseInputBoard::GetTouchCoordinate(glm::vec2 screenPoint) const {
    const glm::vec2 world = engine::ScreenToWorld(screenPoint);
    if (!engine::BoxCollider::OverlapPoint(Owner().GetWorld(), world)) return QCoordinate::invalid;
    const glm::vec3 local = GetTransform().InverseTransformPoint(glm::vec3(world, 0.0f));
    // This const method cannot create the collider, so a missing one counts as a zero offset.
    const glm::vec2 offset = _collider ? _collider->offset : glm::vec2(0.0f);
    // floor matters left of and below the board: with 9 columns of 128 units and no offset, local
    // x = -600 gives -24 / 128, which floors to -1 where a plain cast would give column 0. The
    // result is not clamped; OnGesture does the range check.
    return {
        static_cast<int>(std::floor((local.x - offset.x + static_cast<float>(_width) * 64.0f) / kCellSize)),
        static_cast<int>(std::floor((local.y - offset.y + static_cast<float>(_height) * 64.0f) / kCellSize))};
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseInputBoard, "QMatch3.QEraseInputBoard", QComponentBase)
