/*
 * Moves falling pieces along the moves queued in their drop info. Init has to come first, as
 * without a map nothing moves. Each frame Step visits the cells whose drop control element has a
 * move, and StepCell turns the elapsed time into a distance and spends it on the queue, calling
 * StartMove when a move begins and EndMove when its target is passed. Positions, fades and
 * landings go to every element on the falling layers of the cell, so stacked layers travel
 * together.
 */
#include "game/match3/view/QEraseDropDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseConfig.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/match3/view/QEraseWormHoleView.h"

namespace QMatch3 {

namespace {

// The layers that fall with the cell's leading element: LOCK_CHAIN (1) to OBJECT (7).
constexpr int kFirstLayer = 1;
constexpr int kLastLayer = 7;
constexpr float kScreenSpeed = 50.0f * 0.95f;

// Empty layers are skipped, so the callers get existing elements only, though these may still have
// no view.
template <typename F>
void ForLayers(QEraseCell& cell, F&& f) {
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer)
        if (const QEraseElementPtr& element = cell.Get(static_cast<QElementLayer>(layer))) f(*element);
}

}  // namespace

glm::vec2 QEraseDropDriver::ToMapPosition(QCoordinate cell) {
    return CellCenter(static_cast<float>(cell.x), static_cast<float>(cell.y));
}

void QEraseDropDriver::Init(const std::shared_ptr<QEraseMap>& map, QEraseMapBoard* board) {
    _map = map;
    _mapBoard = board;
    const QSegmentConfig& config = ::QEraseConfig::segConfig();
    // The settings are copied here, scaled by 50 x 0.95 = 47.5, so a setting of 10 gives a speed
    // of 475. Constants loaded later take effect only after another Init.
    _initSpeed = static_cast<float>(config.FALL_INIT_SPEED) * kScreenSpeed;
    _maxSpeed = static_cast<float>(config.FALL_MAX_SPEED) * kScreenSpeed;
    _accelerate = static_cast<float>(config.FALL_ACCELERATION) * kScreenSpeed;
}

void QEraseDropDriver::ClearAllDrop() {
    if (!_map) return;
    for (int x = 0; x < _map->width(); ++x) {
        for (int y = 0; y < _map->height(); ++y) {
            QEraseCell* cell = _map->GetCell({x, y});
            QEraseElement* control = cell ? cell->GetDropControlElement() : nullptr;
            // Step asks the control element alone, so clearing its moves is enough to stop the
            // cell. No view is placed here; each stays where the last step put it.
            if (control && control->dropInfo().hasMove()) control->dropInfo().Clear();
        }
    }
}

// Time to cross one cell, used as the length of the fades. It solves cell = v*t + a*t*t/2 for t:
// with speed 100, acceleration 400 and a cell of 100, (sqrt(10000 + 80000) - 100) / 400 = 0.5.
// Reaching top speed inside the cell is not accounted for.
float QEraseDropDriver::CalculateTime(float speed) const {
    if (speed >= _maxSpeed) return kCellSize / speed;
    // Without acceleration the formula below would divide by zero; a piece that also has no speed
    // gets a time of 0.
    if (_accelerate <= 0.0f) return speed > 0.0f ? kCellSize / speed : 0.0f;
    return (std::sqrt(speed * speed + 2.0f * _accelerate * kCellSize) - speed) / _accelerate;
}

void QEraseDropDriver::Update() { Step(Owner().GetWorld().GetTime().DeltaTime()); }

void QEraseDropDriver::Step(float dt) {
    if (!_map) return;
    for (int x = 0; x < _map->width(); ++x) {
        for (int y = 0; y < _map->height(); ++y) {
            QEraseCell* cell = _map->GetCell({x, y});
            if (!cell) continue;
            QEraseElement* control = cell->GetDropControlElement();
            if (control && control->dropInfo().hasMove()) StepCell(*cell, *control, dt);
        }
    }
}

void QEraseDropDriver::StepCell(QEraseCell& cell, QEraseElement& control, float dt) {
    QDropInfo& info = control.dropInfo();
    // A piece at rest has speed 0 and so starts at the initial speed.
    const float vStart = std::max(_initSpeed, info.fallingSpeed);
    const float vEnd = std::min(_maxSpeed, vStart + dt * _accelerate);
    info.fallingSpeed = vEnd;
    // The mean of both speeds gives the distance: from 100 with acceleration 400 over 0.1, the end
    // speed is 140 and the way 12.
    float distance = dt * (vStart + vEnd) / 2.0f;
    // A long frame may finish several moves. With 100 to spend, 20 left in this move and 50 in the
    // next, both end and the third move gets the remaining 30.
    while (distance > 0.0f && info.hasMove()) {
        QDropInfo::Move& move = info.currentMove();
        if (!move.triggered) {
            // The flag makes StartMove run once, although a move usually spans several frames.
            move.triggered = true;
            StartMove(cell, move, vEnd);
        }
        // Read after StartMove, which may have put the piece somewhere else, such as the cell
        // above for a generated one.
        const glm::vec2 from = info.position;
        const glm::vec2 target = ToMapPosition(move.to);
        const float left = glm::distance(target, from);
        // An exact hit places the piece on its target but leaves the move open; the next frame
        // finds 0 left and ends it, then carries on with its own distance.
        if (distance <= left) {
            const float t = left > 0.0f ? std::clamp(distance / left, 0.0f, 1.0f) : 1.0f;
            MoveToPositionWithOtherLayers(cell, from + (target - from) * t);
            return;
        }
        // The move is copied: ending it may start the next one in the same slot.
        const QDropInfo::Move ended = move;
        EndMove(cell, ended, target, vEnd);
        distance -= left;
    }
}

void QEraseDropDriver::StartMove(QEraseCell& cell, const QDropInfo::Move& move, float speed) {
    const float time = CalculateTime(speed);
    switch (move.dropType) {
        case QEraseDropType::AIR:
        case QEraseDropType::TRANS: {
            MoveToPositionWithOtherLayers(cell, ToMapPosition(move.from));
            // State 1 is the leaving half, which fades out at its source; any other state fades in
            // at its destination.
            const QCoordinate faded = move.state == 1 ? move.from : move.to;
            // A piece is seen leaving or arriving only inside the area on screen.
            if (_map->currentSubArea().Contains(faded)) {
                if (move.state == 1)
                    DoAlpha(cell, 1.0f, 0.0f, time);
                else
                    DoAlpha(cell, 0.0f, 1.0f, time);
            }
            if (move.dropType == QEraseDropType::TRANS && _mapBoard) {
                QEraseMapGrid* grid = _mapBoard->currentMapGrid();
                QEraseGroundView* ground = grid ? grid->groundView() : nullptr;
                // The hole is looked up at the cell where the fade happens, and its effect does
                // not depend on the area check above. Without a board, grid, ground or hole the
                // piece just fades.
                if (QEraseWormHoleView* hole = ground ? ground->GetWormHoleView(faded) : nullptr)
                    hole->PlayEffect();
            }
            break;
        }
        case QEraseDropType::ENTER_SUBAREA:
            MoveToPositionWithOtherLayers(cell, ToMapPosition(move.from));
            DoAlpha(cell, 0.0f, 1.0f, time);
            break;
        case QEraseDropType::GENERATE:
            // A generated piece enters from the next row: one bound for (3, 7) starts at the
            // centre of (3, 8).
            MoveToPositionWithOtherLayers(cell, ToMapPosition({move.to.x, move.to.y + 1}));
            if (!_map->isBigMap() || _map->currentSubArea().Contains(move.to))
                DoAlpha(cell, 0.0f, 1.0f, time);
            // A generated piece flagged as special sets its generator's mark going.
            if (move.state == 1 && _mapBoard)
                if (engine::GameObject* mark = _mapBoard->GetSpecialCreator(move.to))
                    if (auto* clips = mark->GetComponent<engine::ClipAnimation>())
                        clips->Play("SpecialCreator_anima");
            break;
        case QEraseDropType::NORMAL:
        default:
            MoveToPositionWithOtherLayers(cell, ToMapPosition(move.from));
            break;
    }
}

void QEraseDropDriver::EndMove(QEraseCell& cell, const QDropInfo::Move& move, glm::vec2 target, float speed) {
    const bool fromAbove =
        move.dropType == QEraseDropType::GENERATE || move.dropType == QEraseDropType::TRANS;
    // The bounce needs the direction the piece came from. Generated and transferred pieces take
    // the cell above their target for it, whatever their `from` says.
    const QCoordinate reference = fromAbove ? QCoordinate{move.to.x, move.to.y + 1} : move.from;
    glm::vec2 side = ToMapPosition(reference) - ToMapPosition(move.to);
    const float length = glm::length(side);
    // Equal cells give a zero vector, and dividing by its length would yield NaN, so straight up
    // stands in.
    side = length > 0.0f ? side / length : glm::vec2(0.0f, 1.0f);
    ForLayers(cell, [&](QEraseElement& element) {
        QDropInfo& info = element.dropInfo();
        info.finishCurrentMove();
        info.position = target;
        QEraseElementView* view = ViewOf(element);
        if (view) {
            view->EndBounce();
            view->SetPosition(target);
        }
        // With another move queued the piece keeps its speed and does not bounce. Otherwise its
        // speed returns to 0 for the next fall, while the bounce still gets the landing speed
        // passed in as an argument.
        if (info.hasMove()) return;
        info.fallingSpeed = 0.0f;
        if (view) view->DoBounce(target, side, speed);
    });
}

void QEraseDropDriver::MoveToPositionWithOtherLayers(QEraseCell& cell, glm::vec2 position) {
    ForLayers(cell, [&](QEraseElement& element) {
        // The position is stored for elements without a view too, because StepCell measures the
        // remaining way from it.
        element.dropInfo().position = position;
        if (QEraseElementView* view = ViewOf(element)) {
            // A bounce left from an earlier landing is ended first, so that it does not compete
            // with the fall for the view's position.
            view->EndBounce();
            view->SetPosition(position);
        }
    });
}

void QEraseDropDriver::DoAlpha(QEraseCell& cell, float from, float to, float time) {
    ForLayers(cell, [&](QEraseElement& element) {
        if (QEraseElementView* view = ViewOf(element)) view->DoAlpha(from, to, time);
    });
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseDropDriver, "QMatch3.QEraseDropDriver", QComponentBase)
