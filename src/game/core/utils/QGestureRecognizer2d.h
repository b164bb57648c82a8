#pragma once

#include "base/EnumNames.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>

// Turns the begin, move and end positions of one touch into one gesture: the board's input holds
// a recognizer per gesture it wants and feeds each the same positions. Positions are canvas
// units (see design: input arrives in canvas units whatever the window's size), so the move
// threshold is 20 canvas units and the double-tap reach of 128 is exactly one board cell.
class QGestureRecognizer2d {
public:
    POMVALE_NESTED_ENUM(GestureType, int, TAP = 0, DOUBLE_TAP = 1, DRAG = 2, SLIDE = 3)

    using GestureRecognized = std::function<void(GestureType type, glm::vec2 param1, glm::vec2 param2)>;

    static constexpr int MoveThreshold = 20;
    static constexpr float CellSize = 128.0f;
    static constexpr float DoubleTapThreshold = 0.5f;

    // The recognizer of that gesture, or null for a value that names none.
    static std::unique_ptr<QGestureRecognizer2d> CreateGesture(GestureType type, GestureRecognized onRecognized);

    QGestureRecognizer2d(GestureType type, GestureRecognized onRecognized)
        : _type(type), _onRecognized(std::move(onRecognized)) {}
    virtual ~QGestureRecognizer2d() = default;

    GestureType Type() const { return _type; }

    virtual void OnTouchBegin(glm::vec2 position) = 0;
    virtual void OnTouchMoved(glm::vec2 position) = 0;
    virtual void OnTouchEnd(glm::vec2 position) = 0;

    // Reports this recognizer's gesture to its callback, when there is one.
    void DoRecognized(glm::vec2 param1, glm::vec2 param2);

protected:
    GestureType _type;
    GestureRecognized _onRecognized;
};

using GestureType = QGestureRecognizer2d::GestureType;
