#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/utils/QGestureRecognizer2d.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QRectInt.h"

namespace engine {
class BoxCollider;
}

namespace QMatch3 {

// Turns touches on the board into board actions: every frame the one touch that is not over the
// UI goes to the registered gesture recognizers, and a recognised gesture is sent as EraseAction
// (or InvalidAction) for the cell under it. A box far larger than the screen catches every point,
// so a tap beside the board still reaches the play (it ends an armed booster).
class QEraseInputBoard : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseInputBoard>&) {}

    static constexpr float kSurface = 12800.0f;

    // Input is polled only while true; the first Init switches it on.
    bool canOperation = false;

    void RegisterGesture(const std::vector<GestureType>& gestures, bool isEditMode);
    // The level editor's form: the whole board, no offset.
    void Init(int width, int height);
    // The board's form: the local frame's origin is the centre of the box of cells shown.
    void Init(int width, int height, const QRectInt& box);
    void Offset(glm::vec2 offset);
    void OnGesture(GestureType type, glm::vec2 p1, glm::vec2 p2);
    // The cell under a screen point, or (-1, -1) when nothing is hit.
    QCoordinate GetTouchCoordinate(glm::vec2 screenPoint) const;

    int width() const { return _width; }
    int height() const { return _height; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::BoxCollider& Collider();

    engine::Ref<engine::BoxCollider> _collider;
    int _width = 0;
    int _height = 0;
    std::vector<std::unique_ptr<QGestureRecognizer2d>> _gestures;
    bool _isEditMode = false;
};

}  // namespace QMatch3
