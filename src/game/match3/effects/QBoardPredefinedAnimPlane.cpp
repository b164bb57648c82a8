// The catalogue's plane: a square special sends a small plane to the cell the rules chose. The
// target is marked, the plane takes off at an angle, loops on a path worked out once at take-off
// until it faces its target, dives onto it and bursts there.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QVibrations.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/QEraseAccessoryViews.h"

namespace QMatch3 {

namespace {

// Sends a plane effect from an element to a target cell and plays the hit there. FlyPlane settles
// the start, the end and the element to land on when it is called, and leaves the rest to one
// callback. That callback marks the target through PlayLockElementEffect and starts the plane
// effect, whose points come from PlaneFlightPath. The nose is turned on each update by the
// movement just made, not by the route's own angles. Positions are in the grid's local space, 128
// units to a cell.
constexpr float kTakeOffAngle = 52.0f;
constexpr float kStep = 10.0f;
// Steps 0 to 47 are flown whatever the plane faces, with 47 turns between them: 2.05 + 2.10 + ...
// + 4.35 degrees, about 150 in all. This keeps the loop even when the target lies straight ahead
// at take-off.
constexpr int kMinSteps = 47;
// Ends the search when the plane does not come to face the target, so a route has at most 181
// steps plus the target itself.
constexpr int kMaxSteps = 180;
// Cosine of the widest angle that still counts as facing the target; 0.94 is about 20 degrees.
constexpr float kFacing = 0.94f;

glm::vec2 RightOf(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// The centre of an element's footprint, in the grid's local space.
glm::vec3 FootprintCentre(const QEraseElement& e) {
    const QCoordinate at = e.coordinate();
    return {(static_cast<float>(at.x) + static_cast<float>(e.width()) / 2.0f) * 128.0f,
            (static_cast<float>(at.y) + static_cast<float>(e.height()) / 2.0f) * 128.0f, 0.0f};
}

}  // namespace

QBoardPredefinedAnim::PlaneRoute QBoardPredefinedAnim::PlaneFlightPath(glm::vec3 from, glm::vec3 to) {
    PlaneRoute route;
    // Away from a target on the left the plane loops clockwise, else counter-clockwise.
    const float turnSign = to.x < from.x ? -1.0f : 1.0f;
    float heading = kTakeOffAngle;
    float rate = 2.0f;
    glm::vec3 at = from;
    for (int i = 0;; ++i) {
        const glm::vec2 right = RightOf(heading);
        at += glm::vec3(right * kStep, 0.0f);
        route.points.push_back(at);
        const glm::vec2 toTarget = glm::vec2(to - at);
        const float length = glm::length(toTarget);
        // Standing exactly on the target gives no direction. The zero vector avoids a division by
        // zero and counts as not facing, so the plane flies on.
        const glm::vec2 u = length > 0.0f ? toTarget / length : glm::vec2(0.0f);
        if (i >= kMinSteps && (i >= kMaxSteps || glm::dot(u, right) > kFacing)) break;
        // The rate grows before its use, so the first turn is 2.05 degrees and the limit of 5 is
        // reached at the 60th. The curve starts wide and tightens.
        rate += 0.05f;
        const float turn = std::min(5.0f, rate) * turnSign;
        heading += turn;
        route.turned += turn;
    }
    // The dive is one straight segment, however long, and makes the route end exactly on the
    // target.
    route.points.push_back(to);
    return route;
}

void QBoardPredefinedAnim::PlayLockElementEffect(QCoordinate co) {
    int size = 1;
    QCoordinate at = co;
    if (QEraseElement* top = _eraseMap ? _eraseMap->GetTopElement(co) : nullptr) {
        // The mark is a square of the longer side, set from the element's own coordinate: a 2x2
        // element at (3, 4) gives size 2 and centre (512, 640), whichever of its cells was aimed
        // at. With no map or element, the single cell is marked.
        size = std::max(top->width(), top->height());
        at = top->coordinate();
    }
    const float half = static_cast<float>(size) / 2.0f;
    const glm::vec3 centre((static_cast<float>(at.x) + half) * 128.0f,
                           (static_cast<float>(at.y) + half) * 128.0f, 0.0f);
    FxWithDuration("FX_tishi", at, 2.0f, 0.0f, [this, centre, size](engine::GameObject& mark) {
        mark.GetTransform().SetLocalPosition(centre);
        ScaleParticle(mark, static_cast<float>(size));
    });
}

QEraseAnimPtr QBoardPredefinedAnim::FlyPlane(const QEraseElementPtr& e, std::string_view effect,
                                             float flightSeconds, QCoordinate target, QEraseFlow& flow) {
    // A target of (-1, -1) means there is none. The base version returns null, so callers must
    // expect that.
    if (isEmptyAnim || !e || (target.x == -1 && target.y == -1))
        return QEmptyPredefinedAnim::FlyPlane(e, effect, flightSeconds, target, flow);
    const QCoordinate start = e->coordinate();
    const glm::vec3 from = CellCentre(start);
    glm::vec3 to = CellCentre(target);
    QEraseElementPtr landingOn;
    if (QEraseElement* top = _eraseMap ? _eraseMap->GetTopElement(target) : nullptr) {
        to = FootprintCentre(*top);
        // Chosen now, so the landing flashes the element that was on top at launch. If it has no
        // current cell, landingOn stays empty and the cell is flashed instead.
        if (QEraseCell* cell = top->currentCell()) landingOn = cell->Get(top->layer(), top->shape());
    }
    // The plane lands 0.12 s before the time passed in: 1.0 gives a flight of 0.88 s. Anything up
    // to 0.12 leaves no flight time.
    const float flight = flightSeconds - 0.12f;
    auto sequence = NewSequence();
    // The effect name is copied because the callback can run after the caller's string_view has
    // lost its buffer.
    sequence->AppendCallback([this, start, target, from, to, flight, landingOn, name = std::string(effect)] {
        PlayLockElementEffect(target);
        FxWithDuration(
            name, start, flight, 0.0f,
            [from, to, flight](engine::GameObject& plane) {
                engine::Transform& body = plane.GetTransform();
                QErasePlaneElement* look = plane.GetComponent<QErasePlaneElement>();
                if (look) look->SetShadow(flight);
                engine::Ref<engine::GameObject> main = look ? look->main : engine::Ref<engine::GameObject>();
                engine::Ref<engine::GameObject> shadow =
                    look ? look->shadow : engine::Ref<engine::GameObject>();
                PlaneRoute route = PlaneFlightPath(from, to);
                body.SetLocalPosition(from);
                // Matches the first step of the route, so the nose does not jump when the plane
                // starts to move.
                if (main) main->GetTransform().SetRotation(kTakeOffAngle);
                auto last =
                    std::make_shared<glm::vec3>(main ? main->GetTransform().Position() : body.Position());
                // Shared with the update callback, which ignores updates until the path has
                // started.
                auto moving = std::make_shared<bool>(false);
                engine::Ref<engine::GameObject> self(&plane);
                // The whole route is fitted into the flight time, so a longer loop means a faster
                // plane, not a later landing.
                auto path = engine::Tweens::Path(body, std::move(route.points), flight, engine::Space::Local);
                path->SetEase(engine::Ease::InSine);
                path->OnStart([moving] { *moving = true; });
                auto fly = engine::Tweens::Sequence();
                fly->SetTarget(plane);
                fly->Append(path);
                fly->OnUpdate([self, main, shadow, last, moving] {
                    engine::GameObject* object = self.Get();
                    if (!object || !*moving) return;
                    const glm::vec3 now = object->GetTransform().Position();
                    const glm::vec2 step(now - *last);
                    if (engine::GameObject* nose = main.Get()) {
                        // A tiny step has no dependable direction, so the nose keeps its rotation;
                        // a step of (3, 3) turns it to 45 degrees.
                        if (glm::length(step) > 1e-4f) {
                            const float heading = glm::degrees(std::atan2(step.y, step.x));
                            nose->GetTransform().SetRotation(heading);
                        }
                        if (engine::GameObject* drop = shadow.Get())
                            drop->GetTransform().SetLocalRotation(nose->GetTransform().LocalRotation());
                        *last = nose->GetTransform().Position();
                    } else {
                        *last = now;
                    }
                });
            },
            [this, target, to, landingOn](engine::GameObject&) {
                PlayAudio("m3_target_hit");
                QVibrations::VibrationsLevel2();
                // The burst sits at the same point where the path ended, which for a large element
                // is the centre of its footprint and not of the target cell.
                FxWithDuration("fx_shizi_baozha", target, 2.0f, 0.0f, [to](engine::GameObject& burst) {
                    burst.GetTransform().SetLocalPosition(to);
                });
                if (landingOn)
                    FlashElementGround(landingOn, 0.0f);
                else
                    FlashCellGround(target, 0.0f);
            });
    });
    return Wrap(sequence);
}

}  // namespace QMatch3
