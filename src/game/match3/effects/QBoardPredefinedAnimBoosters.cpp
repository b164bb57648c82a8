// The catalogue's boosters and the extras a piece carries: the hammer, the energy item, the fish,
// extra moves flying to the HUD, the event-score marks and the ladder's lock.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
// Converts a count of segments into seconds, so that every duration read from the config as
// segments is scaled by the one SecPerSeg value.
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

// Local place, turn and size back to rest, under a new parent.
void Normalize(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale(1.0f);
}

}  // namespace

// Plays the hammer's sound and strike effect on one cell. Both sit in the callback, so nothing is
// heard or shown until the returned animation reaches it.
QEraseAnimPtr QBoardPredefinedAnim::Hammer(QCoordinate co, float duration) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::Hammer(co, duration);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, co, duration] {
        PlayAudio("m3_hammer");
        // The effect is given half a second more than the strike, so a duration of 0.4 leaves it
        // up for 0.9 seconds.
        FxWithDuration("LollipopHammer_effect", co, duration + 0.5f, 0.0f);
    });
    return Wrap(sequence);
}

// The energy item shows nothing of its own: its strike is the erase that follows.
QEraseAnimPtr QBoardPredefinedAnim::EnergySpade(QEraseFlow& flow, QEraseCell* cell, float& duration) {
    return QEmptyPredefinedAnim::EnergySpade(flow, cell, duration);
}

// Builds the fish's flight from a piece's cell to its target. The caller gets flightTicks as soon
// as this returns, before anything has played, and the delay is not part of that number.
QEraseAnimPtr QBoardPredefinedAnim::PurpleFish(const QEraseElementPtr& e, QCoordinate target,
                                               std::uint32_t& flightTicks, bool eraseView, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::PurpleFish(e, target, flightTicks, eraseView, delay);
    // Written ahead of the null check so that the caller still reads a usable flight length when
    // there is no piece to fly from.
    flightTicks = 10;
    if (!e) return nullptr;
    flightTicks = PurpleFishFlightTicks(e->coordinate(), target);
    const float flight = Ticks(flightTicks);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    // The captured shared pointer keeps the piece's model alive through the delay, even if the
    // board drops it in the meantime.
    sequence->AppendCallback([this, e, target, flight, eraseView] {
        // Release comes before the checks below, so the piece's view goes even when the target
        // lies outside the board and no fish is launched.
        if (eraseView) ReleaseElementView(e);
        if (!_eraseMap || !_eraseMap->IsInside(target) || !_mapBoard) return;
        const float now = static_cast<float>(_mapBoard->Owner().GetWorld().GetTime().TimeSinceStart());
        // Fish that start within a tenth of a second share one launch sound. After a sound at 5.00
        // a fish at 5.05 is silent and one at 5.12 is heard, because the stored time moves only
        // when the sound plays.
        if (now - _lastPlayFishTime > 0.1f) {
            PlayAudio("m3_fish_fly_start");
            _lastPlayFishTime = now;
        }
        const glm::vec3 goal = _mapBoard->Coordinate2WordPos(target);
        // The effect outlasts the flight by 0.1 seconds, which leaves room for the path's
        // completion step to run on it.
        FxWithDuration("fx_fly_fish", e->coordinate(), flight + 0.1f, 0.0f,
                       [this, target, flight, goal](engine::GameObject& fx) {
                           engine::Transform& transform = fx.GetTransform();
                           const glm::vec3 from = transform.Position();
                           const glm::vec3 way = goal - from;
                           // Picks the side the arc bends to, so that the control point stays
                           // nearer the height of the start than the straight line's middle does.
                           // From (0,0) to (100,50) the product is positive and side is -1, so the
                           // control is (50,25) + (10,-20) = (60,5). A purely horizontal or
                           // vertical way gives zero and takes side 1.
                           const float side = way.x * way.y > 0.0f ? -1.0f : 1.0f;
                           const glm::vec3 control =
                               (from + goal) * 0.5f + 0.2f * glm::vec3(-way.y, way.x, 0.0f) * side;
                           engine::Ref<engine::GameObject> ref(&fx);
                           // The previous position lives in shared storage because the update
                           // callback has to change it from one call to the next.
                           auto last = std::make_shared<glm::vec3>(from);
                           // The end point takes the start's z, so the fish lands at the depth it
                           // left from.
                           auto path = engine::Tweens::QuadraticPath(
                               transform, control, glm::vec3(goal.x, goal.y, from.z), flight);
                           path->SetEase(engine::Ease::InSine);
                           path->SetTarget(fx);
                           path->OnUpdate([ref, last] {
                               engine::GameObject* fish = ref.Get();
                               if (!fish) return;
                               const glm::vec3 at = fish->GetTransform().Position();
                               // The fish faces along its last movement: a step of (1,1) turns it
                               // to 45 degrees. Steps of almost no length are skipped, since atan2
                               // of two zeros is 0 and would snap the fish to face right.
                               const glm::vec2 step(at - *last);
                               if (glm::length(step) > 1e-4f)
                                   fish->GetTransform().SetRotation(glm::degrees(std::atan2(step.y, step.x)));
                               *last = at;
                           });
                           // Arrival hides the fish, then plays the burst and sound at the target
                           // cell. These two do not depend on the fish object still being there.
                           path->OnComplete([this, ref, target] {
                               if (engine::GameObject* fish = ref.Get()) fish->SetActive(false);
                               FxWithDuration("fx_blue_xiaoyu_boom", target, 1.0f, 0.0f);
                               PlayAudio("m3_fish_fly_end");
                           });
                       });
    });
    return Wrap(sequence);
}

// Shows bought moves flying to the HUD label. It returns a number of seconds, not an animation: 0
// when animations are empty, otherwise 1, even if there is no game UI to fly over.
float QBoardPredefinedAnim::AddMoveOrTime(bool /*isMove*/, int moveAdd) {
    if (isEmptyAnim) return 0.0f;
    if (!_gameUI) return 1.0f;
    // The origin is the fallback start, kept when the hook is not set or when it yields no
    // position.
    glm::vec3 start(0.0f);
    if (_hudActions.continueMoveRoot)
        if (std::optional<glm::vec3> root = _hudActions.continueMoveRoot()) start = *root;
    engine::Transform* parent = _hudActions.hudParent ? _hudActions.hudParent() : nullptr;
    // The cell (-1,-1) is no place on the board; the setup callback puts the object at its real
    // start.
    FxWithDuration(
        "Fx_Add_Move", QCoordinate{-1, -1}, 2.0f, 0.0f,
        [this, start, moveAdd](engine::GameObject& fx) {
            engine::Transform& transform = fx.GetTransform();
            // Must come before SetPosition below: it writes the local position, so run later it
            // would throw the start away. It also clears the turn and size the object had under
            // its parent.
            Normalize(transform);
            if (auto* text = fx.GetComponentInChildren<engine::TextRenderer>(true)) {
                text->SetSortingLayerName("UponGameUI");
                text->SetText("+" + std::to_string(moveAdd));
            }
            transform.SetPosition(start);
            const glm::vec3 label = _hud.movesLabelPosition ? _hud.movesLabelPosition() : glm::vec3(0.0f);
            engine::Ref<engine::GameObject> ref(&fx);
            auto flight = NewSequence();
            flight->AppendInterval(0.1f);
            flight->Append(engine::Tweens::Scale(transform, glm::vec3(0.3f, 0.3f, 1.0f), 1.0f));
            // Joined, so the move and the shrink to 0.3 share the same second. The control point
            // lies 100 units left of the start at the same height, which makes the text swing out
            // sideways before it heads for the label.
            flight->Join(engine::Tweens::QuadraticPath(
                transform, glm::vec3(start.x - 100.0f, start.y, start.z), label, 1.0f));
            flight->AppendCallback([this, ref] {
                if (engine::GameObject* object = ref.Get()) object->SetActive(false);
                if (_hudActions.playMoveOrTime) _hudActions.playMoveOrTime("m3_buy_move");
            });
        },
        {}, parent);
    return 1.0f;
}

// Flies a "+1" from a world position to the moves label. EraseAddMove calls it; flight time, sizes
// and curves all come from the segment config.
void QBoardPredefinedAnim::FlyMoveToLabel(glm::vec3 start) {
    const QSegmentConfig& seg = Seg();
    const float flight = Ticks(seg.FRIEND_SKILL_ADDMOVE_FLY_TIME);
    FxWithDuration(
        "fx_fly_move", QCoordinate{-1, -1}, 2.0f, 0.0f, [this, start, flight](engine::GameObject& fx) {
            const QSegmentConfig& config = Seg();
            // A marked piece earns one move.
            if (auto* text = fx.GetComponentInChildren<engine::TextRenderer>(true)) {
                text->SetSortingLayerName("UponGameUI");
                text->SetText("+1");
            }
            engine::Transform& transform = fx.GetTransform();
            transform.SetPosition(start);
            const float initial = config.FRIEND_SKILL_ADDMOVE_INIT_SCALE;
            transform.SetLocalScale(glm::vec3(initial, initial, 1.0f));
            const glm::vec3 label = _hud.movesLabelPosition ? _hud.movesLabelPosition() : glm::vec3(0.0f);
            // The control point has the label's x and the start's y, so the text leaves sideways
            // and arrives vertically. From (0,0) to a label at (300,400) the control is (300,0).
            // The depth stays that of the start.
            auto path = engine::Tweens::QuadraticPath(transform, glm::vec3(label.x, start.y, start.z),
                                                      glm::vec3(label.x, label.y, start.z), flight);
            // Without a configured curve the path keeps the tween's default easing; the scale
            // curve below is treated the same way.
            if (config.FRIEND_SKILL_ADDMOVE_FLY_CURVE2) path->SetEase(config.FRIEND_SKILL_ADDMOVE_FLY_CURVE2);
            const float end = config.FRIEND_SKILL_ADDMOVE_END_SCALE2;
            auto shrink = engine::Tweens::Scale(transform, glm::vec3(end, end, 1.0f), flight);
            if (config.FRIEND_SKILL_ADDMOVE_SCALE_CURVE2)
                shrink->SetEase(config.FRIEND_SKILL_ADDMOVE_SCALE_CURVE2);
            engine::Ref<engine::GameObject> ref(&fx);
            auto sequence = NewSequence();
            sequence->Append(path);
            sequence->Join(shrink);
            // Follows the joined pair, so the sound, the hiding and the HUD's reaction come when
            // the text has landed at its final size.
            sequence->AppendCallback([this, ref] {
                PlayAudio("m3_skill_add_move");
                if (engine::GameObject* object = ref.Get()) object->SetActive(false);
                if (_hudActions.playMoveOrTime) _hudActions.playMoveOrTime("m3_skill_add_move");
            });
        });
}

// Erases a piece that carries an extra move and sends that move to the HUD. With eraseView false
// only the flight is shown and the piece's view is left alone.
QEraseAnimPtr QBoardPredefinedAnim::EraseAddMove(const QEraseElementPtr& e, float delay, bool eraseView) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::EraseAddMove(e, delay, eraseView);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, e, eraseView] {
        if (eraseView) {
            // An empty burst name means that the piece has no colour burst, and none is started.
            const std::string burst = ColourBurstOf(*e);
            if (!burst.empty()) FxWithDuration(burst, e->coordinate(), 1.0f, 0.05f);
        }
        if (!_gameUI || !_mapBoard) return;
        // The cell's position is the default start. It is replaced by the marker's own position
        // when the view is a normal piece whose marker object still exists.
        glm::vec3 start = _mapBoard->Coordinate2WordPos(e->coordinate());
        if (auto* normal = dynamic_cast<QEraseNormalView*>(ViewOf(*e)))
            if (engine::GameObject* marker = normal->moveRoot.Get())
                start = marker->GetTransform().Position();
        FlyMoveToLabel(start);
    });
    // Added after the callback, so the marker's position is read before the erase steps begin to
    // change the view.
    if (eraseView) AppendCommonErase(e, *sequence);
    return Wrap(sequence);
}

// Starts the event mark directly and hands the delay to the effect itself. That is why it returns
// null outside the empty case: there is no sequence for the caller to play or wait for.
QEraseAnimPtr QBoardPredefinedAnim::AddTournamentScore(QElementName eleName, QCoordinate co, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::AddTournamentScore(eleName, co, delay);
    if (BoardViewLookups::TournamentMarksHidden()) return nullptr;
    const QEraseMapExtraData* extra = _runtimeData ? _runtimeData->extraMapData.get() : nullptr;
    if (!extra) return nullptr;
    // Each mark needs both its element name and its open event. A square erase with no tournament
    // open shows nothing, and so does any other element name.
    if (eleName == QElementName::SQUARE_ERASE && extra->isTournamentOpen())
        FxWithDuration("Event_Score_Tournament", co, 2.0f, delay);
    else if (eleName == QElementName::NORMAL_D && extra->isDaviShopOpen())
        FxWithDuration("Event_Score_Davi", co, 2.0f, delay);
    return nullptr;
}

// Opens the ladder's lock. A null view skips only the Unlock call; the effect and both sounds
// still come.
void QBoardPredefinedAnim::LadderUnlock(LadderItem* view, QCoordinate co) {
    if (isEmptyAnim) return;
    if (view) view->Unlock();
    FxWithDuration("FX_LadderLock", co, 2.0f, 0.0f);
    // The two sounds are spaced by a sequence, the second 0.1 seconds after the first.
    auto sounds = NewSequence();
    sounds->AppendCallback([this] { PlayAudio("m3_lock_chian_02"); });
    sounds->AppendInterval(0.1f);
    sounds->AppendCallback([this] { PlayAudio("m3_lock_chian_01"); });
}

}  // namespace QMatch3
