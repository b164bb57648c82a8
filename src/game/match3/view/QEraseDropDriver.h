#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDropInfo.h"

class QEraseCell;
class QEraseElement;
class QEraseMap;

namespace QMatch3 {

class QEraseMapBoard;

// Moves the views of falling elements. The model moves an element to its new cell at once and
// queues the move on the element's drop record; every frame this plays the queued moves as
// motion on the frame clock: falls accelerate, pieces fade out and in where they pass air, worm
// holes, generators or enter a sub-area, and a piece that comes to rest bounces. The elements of
// layers 1 to 7 of a cell move with the cell's leading element.
class QEraseDropDriver : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseDropDriver>&) {}

    // Binds the page and takes the speeds from the segment constants (x 50 x 0.95: a tick's
    // 1/128 cells at 50 ticks a second, a little slower on screen).
    void Init(const std::shared_ptr<QEraseMap>& map, QEraseMapBoard* board);
    // Every pending fall stops where it is drawn.
    void ClearAllDrop();
    // One frame of motion (Update calls it with the frame's time).
    void Step(float dt);

    float initSpeed() const { return _initSpeed; }
    float maxSpeed() const { return _maxSpeed; }
    float accelerate() const { return _accelerate; }
    // The time to cover one cell from `speed` under the acceleration, capped by the top speed.
    float CalculateTime(float speed) const;
    static glm::vec2 ToMapPosition(QCoordinate cell);

protected:
    void Update() override;

private:
    void StepCell(QEraseCell& cell, QEraseElement& control, float dt);
    void StartMove(QEraseCell& cell, const QDropInfo::Move& move, float speed);
    void EndMove(QEraseCell& cell, const QDropInfo::Move& move, glm::vec2 target, float speed);
    void MoveToPositionWithOtherLayers(QEraseCell& cell, glm::vec2 position);
    void DoAlpha(QEraseCell& cell, float from, float to, float time);

    float _initSpeed = 0.0f;
    float _maxSpeed = 0.0f;
    float _accelerate = 0.0f;
    std::shared_ptr<QEraseMap> _map;
    engine::Ref<QEraseMapBoard> _mapBoard;
};

}  // namespace QMatch3
