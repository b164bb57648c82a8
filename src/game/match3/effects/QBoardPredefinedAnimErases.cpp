// The catalogue's erases of single pieces and specials, and the effects of pieces turning into
// other elements: a match merging into its special, the special appearing, the bonus turn and
// plain replacements.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/effects/QVibrations.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/ui/dialogs/QUICamera.h"

namespace QMatch3 {

namespace {

// Builds the tween sequences that play when pieces and specials are erased or turned into other
// elements. Most methods hand over to their QEmptyPredefinedAnim version when isEmptyAnim is set
// or an element is missing; otherwise they fill a sequence from NewSequence and return it through
// Wrap. Much of the visible work sits in callbacks that run after the method has returned, so
// these capture elements by shared pointer and ask for coordinates and views only when they fire.
// They also capture this, so the catalogue must outlive its running sequences. Durations come
// partly from the segment config and partly from constants that have to add up within a method.
const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

// What CombieTurn needs to bring in a new special. Both pointers refer to string literals, so a
// copy of the struct stays valid for as long as anyone keeps it.
struct SpecialLook {
    const char* clip;
    const char* sound;
};

// Flies a gift icon of the win-streak dialog from where it is onto the board: along a curve that
// drops to the cell's height first, shrinking, turning upright and losing its shine. A UI icon is
// placed through its rectangle, which the layout would otherwise put back.
void FlyGiftIcon(engine::GameObject& icon, glm::vec3 end, float seconds) {
    engine::Transform& transform = icon.GetTransform();
    const glm::vec3 start = transform.Position();
    // The control point has the start's x and the end's y, so the curve leaves straight down and
    // arrives sideways. The target keeps the start's z, so the icon stays at its own depth and
    // end.z has no effect.
    const glm::vec3 handle(start.x, end.y, start.z);
    const glm::vec3 target(end.x, end.y, start.z);
    // The tween can outlast the icon, so the step holds a Ref and does nothing once the object is
    // gone.
    engine::Ref<engine::GameObject> ref(&icon);
    engine::Tweens::Value(0.0f, 1.0f, seconds, [ref, start, handle, target](float t) {
        if (!ref) return;
        const float u = 1.0f - t;
        // Quadratic curve in world space. From (0, 400) to (200, 0) the handle is (0, 0), and at t
        // = 0.5 the point is a quarter of each end, (50, 100).
        const glm::vec3 world = u * u * start + 2.0f * u * t * handle + t * t * target;
        engine::GameObject* parent = ref->Parent();
        // The curve is in world space but both setters below take a place within the parent, so
        // the point is converted anew on every step. This keeps the path right even if the parent
        // moves during the flight.
        const glm::vec3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
        if (auto* rect = ref->GetComponent<engine::RectTransform>()) {
            rect->SetPlaceInParent(glm::vec2(local));
        } else {
            ref->GetTransform().SetLocalPosition(local);
        }
    })->SetTarget(icon);
    // Scale and rotation run beside the path for the same time, so all three finish together at
    // the cell.
    engine::Tweens::Scale(transform, glm::vec3(0.75f, 0.75f, 1.0f), seconds);
    engine::Tweens::LocalRotate(transform, 0.0f, seconds);
    engine::GameObject* shineObject = icon.Find("Shine");
    engine::Graphic* shine = shineObject ? shineObject->GetComponent<engine::Graphic>() : nullptr;
    // The flight has already been started here, so an icon without a shine still flies and merely
    // has nothing to fade.
    if (!shine) return;
    engine::Ref<engine::Graphic> shineRef(shine);
    // Getter and setter both test the Ref: a destroyed graphic reads as alpha 0 and takes no more
    // writes.
    engine::Tweens::ToFloat([shineRef] { return shineRef ? shineRef->GetColor().a : 0.0f; },
                            [shineRef](const float& alpha) {
                                if (!shineRef) return;
                                engine::Color colour = shineRef->GetColor();
                                colour.a = alpha;
                                shineRef->SetColor(colour);
                            },
                            0.0f, seconds)
        ->SetTarget(*shineObject);
}

// Any name outside the five cases still gets a clip, so CombieTurn can reveal it in the same way
// as the known specials.
SpecialLook LookOf(QElementName name) {
    switch (name) {
        case QElementName::LINE_H:
            return {"fx_line_h_hc", "m3_hv_combine"};
        case QElementName::LINE_V:
            return {"fx_line_v_hc", "m3_hv_combine"};
        case QElementName::BOMB:
            return {"fx_bomb_hc", "m3_bomb_combine"};
        case QElementName::COLOR_ERASE:
            return {"fx_color_erase_hc", "m3_magic_erase_combine"};
        case QElementName::SQUARE_ERASE:
            return {"fx_square_erase_hc", "m3_small_bomb_combine"};
        default:
            return {"HeCheng_anima", ""};
    }
}

}  // namespace

// Gives the burst effect for a coloured piece. The name decides whether there is a burst at all,
// the colour only which one; an empty result means none, and NormalErase tests for that.
std::string ColourBurstOf(const QEraseElement& e) {
    switch (e.name()) {
        case QElementName::NORMAL_A:
        case QElementName::NORMAL_B:
        case QElementName::NORMAL_C:
        case QElementName::NORMAL_D:
        case QElementName::NORMAL_E:
        case QElementName::NORMAL_F:
        case QElementName::NORMAL_SPECIAL_A:
        case QElementName::NORMAL_SPECIAL_D:
            break;
        default:
            return {};
    }
    // Colours count from 1, so colour 3 takes index 2, FX_yuansu_bai. The clamp keeps other values
    // inside the array: 0 is treated as 1 and 9 as 6. A new colour needs both a new entry and a
    // higher upper bound.
    static constexpr const char* kBursts[] = {"FX_yuansu_blue",  "FX_yuansu_yellow", "FX_yuansu_bai",
                                              "FX_yuansu_green", "FX_yuansu_red",    "FX_yuansu_purple"};
    return kBursts[std::clamp(e.color(), 1, 6) - 1];
}

// --- Piece and special erases -------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                                                int combo) {
    // The null test has to come before e->group() below. This early return also skips the sounds
    // and the vibration of this method.
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::NormalErase(e, delay, isPatternMatch, combo);
    // The sounds belong to the moment the rules erase the piece, not to the animation's start.
    const QElementGroup group = e->group();
    if (isPatternMatch && (group == QElementGroup::NORMAL || group == QElementGroup::NORMAL_SPECIAL)) {
        PlayAudio("m3_normal_erase_" + std::to_string(random().Range(1, 8)));
        QVibrations::VibrationsLevel1();
    } else if (group == QElementGroup::BULB) {
        PlayAudio("m3_bulb_disappear");
    }
    // A piece that is flown to its target leaves here, after its sound but before the burst and
    // the ReduceTargetDisplay call below, which belong only to pieces erased in place.
    if (NeedFlyTarget(e->name())) return FlyToTarget(e, true, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    // The burst is chosen and placed when the delay has passed, so it uses the coordinate the
    // piece has at that moment.
    sequence->AppendCallback([this, e] {
        const std::string burst = ColourBurstOf(*e);
        if (!burst.empty()) FxWithDuration(burst, e->coordinate(), 1.0f, 0.05f);
        ReduceTargetDisplay(QTargetHelper::GetTarget(e->name()));
    });
    AppendCommonErase(e, *sequence);
    return Wrap(sequence);
}

// Takes no delay and adds no sound, burst or target count of its own: the gem either flies to its
// target at once or goes straight into the common erase.
QEraseAnimPtr QBoardPredefinedAnim::GemErase(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::GemErase(e);
    if (NeedFlyTarget(e->name())) return FlyToTarget(e, true, 0.0f);
    auto sequence = NewSequence();
    AppendCommonErase(e, *sequence);
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::NoEffectErase(const QEraseElementPtr& e, bool immediate, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::NoEffectErase(e, immediate, delay);
    auto sequence = NewSequence();
    if (delay > 0.0f) sequence->AppendInterval(delay);
    // The immediate form skips the common erase and only drops the view, 0.05 s after the delay.
    // With a delay of 0.2 s the view goes at 0.25 s.
    if (immediate) {
        sequence->AppendInterval(0.05f);
        sequence->AppendCallback([this, e] { ReleaseElementView(e); });
    } else {
        AppendCommonErase(e, *sequence);
    }
    return Wrap(sequence);
}

QEraseAnims QBoardPredefinedAnim::BombErase(const QEraseElementPtr& e, const std::vector<QCoordinate>& cells,
                                            std::string_view sound) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::BombErase(e, cells, sound);
    const float d = Ticks(Seg().BOMB_ERASE_DELAY);
    const float gap = Ticks(Seg().BOMB_ERASE_GAP_SEG);
    auto sequence = NewSequence();
    // The callback runs after this method has returned, when the text behind the string_view may
    // be gone, so the sound name is copied into a string.
    sequence->AppendCallback([this, e, cells, audio = std::string(sound), d, gap] {
        // A missing camera costs only the camera's clip; the sound, the blast and the flashes
        // below still play.
        if (QUICamera* camera = QUICamera::Instance())
            BehaviourExt::PlayObjectAnimation(camera, &camera->Owner(), "ground_zp", {});
        PlayAudio(audio);
        QVibrations::VibrationsLevel2();
        const QCoordinate centre = e->coordinate();
        FxWithDuration("Fx_baozha", centre, 2.0f, 0.0f);
        BombAreaPush(centre, Seg().PUSH_BOMB_AREA, Seg().PUSH_BOMB_FORCE, Seg().PUSH_BOMB_SPEED, d);
        FlashCellGround(centre, d);
        // Rings of flashes spreading outwards from the bomb.
        for (QCoordinate cell : cells) {
            // The larger of the two offsets makes square rings, so diagonal neighbours flash
            // together with the straight ones. A cell two to the right and one up is in ring 2 and
            // flashes after 2 * gap + d.
            const int ring = std::max(std::abs(cell.x - centre.x), std::abs(cell.y - centre.y));
            FlashCellGround(cell, gap * static_cast<float>(ring) + d);
        }
    });
    // The callback takes no time in the sequence, so the common erase starts together with the
    // blast and does not wait for the outer rings.
    AppendCommonErase(e, *sequence);
    return {Wrap(sequence)};
}

// Plays only the cross's effects. Neither this method nor SquareErase and Square3x3Erase appends
// the common erase or releases the view, so the piece's own view has to be removed by another
// step.
QEraseAnimPtr QBoardPredefinedAnim::SmallCrossErase(const QEraseElementPtr& e, float delay,
                                                    std::string_view effect, std::string_view sound) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::SmallCrossErase(e, delay, effect, sound);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, e, fx = std::string(effect), audio = std::string(sound)] {
        PlayAudio(audio);
        FxWithDuration(fx, e->coordinate(), 4.0f, 0.0f);
        QVibrations::VibrationsLevel2();
    });
    // This wait lets the effect play before the ground flashes and the neighbours are pushed, so
    // changing it shifts both against the sound and the vibration above.
    sequence->AppendInterval(Seg().Square_Plane_Launch_Wait);
    sequence->AppendCallback([this, e] {
        const QCoordinate c = e->coordinate();
        FlashCellGround(c, 0.0f);
        const float force = static_cast<float>(Seg().PUSH_SQUARE_FORCE);
        // Each arm flashes the adjacent cell and pushes the one beyond it outwards. With the piece
        // at (4, 4) and a direction of (1, 0), cell (5, 4) flashes and (6, 4) is pushed by (2, 0)
        // times the force. Near a border these cells can lie off the board, so FlashCellGround and
        // PushCell must accept such coordinates.
        for (QDirection dir : {QDirection::LEFT, QDirection::TOP, QDirection::RIGHT, QDirection::BOTTOM}) {
            const glm::vec2 v = QEraseDefine::DirectionToVec(dir);
            const int dx = static_cast<int>(v.x);
            const int dy = static_cast<int>(v.y);
            FlashCellGround(QCoordinate{c.x + dx, c.y + dy}, 0.0f);
            PushCell(QCoordinate{c.x + 2 * dx, c.y + 2 * dy}, v * 2.0f * force, 0.0f);
        }
    });
    return Wrap(sequence);
}

// With animations off this gives a null pointer and not an empty animation, so callers have to
// accept null.
QEraseAnimPtr QBoardPredefinedAnim::SquareErase(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return nullptr;
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e] { FxWithDuration("fx_shizi_A", e->coordinate(), 4.0f, 0.0f); });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::Square3x3Erase(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::Square3x3Erase(e);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e] {
        const QCoordinate c = e->coordinate();
        FxWithDuration("fx_shizi_C", c, 4.0f, 0.0f);
        // Area and force are this erase's own settings, but the speed is the one BombErase uses,
        // so tuning PUSH_BOMB_SPEED changes both.
        BombAreaPush(c, Seg().PUSH_3x3SQUARE_AREA, Seg().PUSH_3x3SQUARE_FORCE, Seg().PUSH_BOMB_SPEED, 0.0f);
        // All nine cells, the centre included, flash at once; there is no ring delay as in
        // BombErase.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) FlashCellGround(QCoordinate{c.x + dx, c.y + dy}, 0.0f);
    });
    return Wrap(sequence);
}

// --- Combinations and replacements --------------------------------------------------------------

QEraseAnims QBoardPredefinedAnim::CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) {
    // Returns up to three animations meant to run side by side: the slide into the centre, the
    // squash, and the flight to the target. A piece without a view can still yield the flight.
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::CombieToSpecial(e, center, index);
    QEraseAnims anims;
    if (QEraseElementView* view = ViewOf(*e)) {
        engine::Transform& transform = view->GetTransform();
        // The squash below waits and scales for 0.16 s before its last tween of t - 0.16, so the
        // configured time must be longer than 0.21 s. At 0.3 s, t is 0.25: the squash ends at 0.25
        // s and the slide at 0.31 s.
        const float t = Ticks(Seg().Combie_Special_Seg) - 0.05f;
        auto slide = NewSequence();
        slide->AppendInterval(0.06f);
        slide->AppendCallback([this, e] { FlashCellGround(e->coordinate(), 0.0f); });
        auto move = engine::Tweens::LocalMove(transform, QEraseMapBoard::Coordinate2Pos(center), t);
        move->SetEase(engine::Ease::InSine);
        // The view is given up only when the slide ends. That is later than the end of the squash,
        // which works on the same transform and must not go on scaling a released view.
        move->OnComplete([this, e] { ReleaseElementView(e); });
        slide->Append(move);
        anims.push_back(Wrap(slide));

        auto squash = NewSequence();
        const QCoordinate at = e->coordinate();
        // A piece in the centre's column moves vertically, so it first stretches in y and is then
        // flattened in y. The row case does the same in x, and a piece off both axes just shrinks
        // evenly. A piece already on the centre takes this first branch.
        if (at.x == center.x) {
            squash->Append(engine::Tweens::Scale(transform, glm::vec3(0.8f, 1.1f, 1.0f), 0.06f));
            squash->AppendInterval(0.1f);
            squash->Append(engine::Tweens::Scale(transform, glm::vec3(0.8f, 0.5f, 1.0f), t - 0.16f));
        } else if (at.y == center.y) {
            squash->Append(engine::Tweens::Scale(transform, glm::vec3(1.1f, 0.8f, 1.0f), 0.06f));
            squash->AppendInterval(0.1f);
            squash->Append(engine::Tweens::Scale(transform, glm::vec3(0.5f, 0.8f, 1.0f), t - 0.16f));
        } else {
            squash->Append(engine::Tweens::Scale(transform, glm::vec3(0.7f, 0.7f, 1.0f), t - 0.1f));
        }
        anims.push_back(Wrap(squash));
    }
    // The flights are staggered by index: the piece with index 2 leaves 0.15 s after the one with
    // index 0. Without a flight the target display drops right now, during the call, and not in a
    // callback as in NormalErase.
    if (NeedFlyTarget(e->name()))
        anims.push_back(FlyToTarget(e, false, static_cast<float>(index) * 0.075f));
    else
        ReduceTargetDisplay(QTargetHelper::GetTarget(e->name()));
    return anims;
}

// The variant in which the piece stays in its cell: it flashes, waits 0.15 s and shrinks for
// another 0.15 s, so its view is released at 0.3 s. These times are fixed here and do not follow
// the segment config.
QEraseAnims QBoardPredefinedAnim::CombieErase(const QEraseElementPtr& e, int index) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::CombieErase(e, index);
    QEraseAnims anims;
    if (QEraseElementView* view = ViewOf(*e)) {
        auto sequence = NewSequence();
        sequence->AppendCallback([this, e] { FlashCellGround(e->coordinate(), 0.0f); });
        sequence->AppendInterval(0.15f);
        auto shrink = engine::Tweens::Scale(view->GetTransform(), 0.0f, 0.15f);
        shrink->OnComplete([this, e] {
            QVibrations::VibrationsLevel2();
            ReleaseElementView(e);
        });
        sequence->Append(shrink);
        anims.push_back(Wrap(sequence));
    }
    // Done outside the view test, so a piece without a view still counts for its target.
    if (NeedFlyTarget(e->name()))
        anims.push_back(FlyToTarget(e, false, static_cast<float>(index) * 0.075f));
    else
        ReduceTargetDisplay(QTargetHelper::GetTarget(e->name()));
    return anims;
}

// Creates the special's view and plays its sound during the call; only the fusion effect at 0.1 s
// and the growing clip at 0.15 s are left to the sequence.
QEraseAnims QBoardPredefinedAnim::CombieTurn(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::CombieTurn(e, delay);
    QEraseElementView* view = CreateElementView(e);
    if (!view) return {};
    const SpecialLook look = LookOf(e->name());
    PlayAudio(look.sound);
    // Hides the new piece from the first frame, since its view exists 0.15 s before the clip that
    // makes it visible.
    if (engine::Transform* anchor = view->anchor()) anchor->SetLocalScale(0.0f);
    // The view may be gone before the callbacks fire, so they hold a Ref and skip their step if it
    // is.
    engine::Ref<QEraseElementView> ref(view);
    auto sequence = NewSequence();
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([this, e, ref] {
        if (!ref) return;
        FxWithDuration("fx_ronghe_A", e->coordinate(), 2.0f, 0.0f, {}, {}, &ref->GetTransform());
    });
    sequence->AppendInterval(0.05f);
    sequence->AppendCallback([ref, clip = std::string(look.clip)] {
        if (!ref) return;
        // The clip grows the new piece back from nothing; without it the piece would stay unseen.
        if (ref->PlayAnimation(clip, 0, {}) <= 0.0f)
            if (engine::Transform* anchor = ref->anchor()) anchor->SetLocalScale(1.0f);
    });
    return {Wrap(sequence)};
}

// Sends a trail from the moves label to the cell and swaps the views when it arrives. Start, end
// and flight time are fixed during the call, before the delay has passed.
QEraseAnims QBoardPredefinedAnim::BonusModeTurnSpecial(const QEraseElementPtr& oldElement,
                                                       const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement || !_mapBoard)
        return QEmptyPredefinedAnim::BonusModeTurnSpecial(oldElement, newElement, delay);
    glm::vec3 start;
    if (_hud.movesLabelPosition) {
        start = _hud.movesLabelPosition();
    } else {
        const auto rect = _mapBoard->GetMapBoardRect();
        // Without a label position the trail starts 200 units above the board, centred on it.
        // Corners 0 and 2 at (-300, -400) and (300, 400) give (0, 600).
        start = glm::vec3((rect[0].x + rect[2].x) * 0.5f, rect[2].y + 200.0f, 0.0f);
    }
    glm::vec3 end = _mapBoard->Coordinate2WordPos(newElement->coordinate());
    // Putting the end at the start's depth keeps z out of the distance measured below and holds
    // the whole path in one plane.
    end.z = start.z;
    const glm::vec3 handle((start.x + end.x) / 2.0f, start.y, start.z);
    // The time grows with distance: the configured value is for 1000 units, capped at one second.
    // With 0.8 configured, 500 units take 0.4 s, and 2000 units would take 1.6 s but are cut to 1
    // s.
    const float flight = std::min(1.0f, glm::distance(start, end) / 1000.0f * Seg().BONUS_MODE_TURN_FLY_TIME);

    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, start, end, handle, flight] {
        PlayAudio("m3_steps_turn_booster");
        QEraseElementPool* pool = QEraseElementPool::Instance();
        engine::GameObject* trail = pool ? pool->GetFx("FX_jiesuan_tuowei", EffectRoot()) : nullptr;
        // Leaving here loses only the trail. The outer sequence waits for the flight on its own,
        // so the pieces are still swapped on time.
        if (!trail) return;
        DrawOverPieces(*trail);
        engine::Transform& transform = trail->GetTransform();
        transform.SetPosition(start);
        // The trail comes from a pool and may hold particles of its last use, so each system is
        // stopped and cleared before it plays from the new start.
        for (engine::ParticleSystem* system : trail->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Stop(false);
            system->Clear(false);
            system->Play(false);
        }
        trail->SetActive(true);
        engine::TweenPtr move;
        if (Seg().IS_BONUS_MODE_TURN_FLY_BEZIER)
            move = engine::Tweens::QuadraticPath(transform, handle, end, flight, engine::Space::World);
        else
            move = engine::Tweens::Move(transform, glm::vec2(end.x, end.y), flight);
        if (Seg().BONUS_MODE_TURN_FLY_CURVE) move->SetEase(Seg().BONUS_MODE_TURN_FLY_CURVE);
        engine::Ref<engine::GameObject> ref(trail);
        // The trail has a sequence of its own, so the 0.2 s it lingers at the cell before going
        // back to the pool does not hold up the swap.
        auto path = NewSequence();
        path->Append(move);
        path->AppendInterval(0.2f);
        path->AppendCallback([ref] {
            if (ref)
                if (QEraseElementPool* owner = QEraseElementPool::Instance())
                    owner->PutFx("FX_jiesuan_tuowei", ref.Get());
        });
    });
    // Must match the duration of the move above, which starts in the callback just before;
    // otherwise the blast and the trail's arrival drift apart.
    sequence->AppendInterval(flight);
    sequence->AppendCallback([this, oldElement, newElement, end] {
        QEraseElementPool* pool = QEraseElementPool::Instance();
        engine::GameObject* blast = pool ? pool->GetFx("fx_tihuan_baozha", EffectRoot()) : nullptr;
        if (blast) {
            DrawOverPieces(*blast);
            blast->SetActive(true);
            blast->GetTransform().SetPosition(end);
            engine::ParticleSystem::PlayAll(*blast);
            engine::Ref<engine::GameObject> ref(blast);
            // The blast returns to the pool two seconds later, outside the returned sequence,
            // which is finished as soon as the views are swapped. The pool is fetched again then,
            // as it may no longer exist.
            TweenDelay(
                [ref] {
                    if (ref)
                        if (QEraseElementPool* owner = QEraseElementPool::Instance())
                            owner->PutFx("fx_tihuan_baozha", ref.Get());
                },
                2.0f);
        }
        PlayAudio("m3_booster_replace");
        ReleaseElementView(oldElement);
        CreateElementView(newElement);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::ConstantWinBoosterReplace(const QEraseElementPtr& oldElement,
                                                            const QEraseElementPtr& newElement, float delay) {
    // This one does not look at the switch: the gift dialog's boosters fly whenever it asks.
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    // With nothing to place, the caller still gets an animation that lasts for the delay.
    if (!newElement) return {Wrap(sequence)};
    engine::Transform* icon = BoardViewLookups::GiftBoosterIcon(newElement->name());
    engine::Ref<engine::GameObject> iconRef(icon ? &icon->Owner() : nullptr);
    if (icon) {
        const float fly = Seg().CONSTANT_WIN_BOOSTER_FLY;
        const glm::vec3 end =
            _mapBoard ? _mapBoard->Coordinate2WordPos(newElement->coordinate()) : glm::vec3(0.0f);
        sequence->AppendCallback([iconRef, end, fly] {
            if (iconRef) FlyGiftIcon(*iconRef, end, fly);
        });
        // The swap comes 0.05 s after the icon lands. Without an icon this wait is left out and
        // the swap follows the delay directly.
        sequence->AppendInterval(fly + 0.05f);
    }
    // The piece is on the board whether or not its icon could fly there, so its view changes in
    // either case: a board must not go on showing the piece that was replaced.
    sequence->AppendCallback([this, iconRef, oldElement, newElement] {
        // The icon disappears in the same step that creates the view, so the two are not shown
        // side by side.
        if (iconRef) iconRef->SetActive(false);
        PlayAudio("m3_booster_replace");
        if (oldElement) ReleaseElementView(oldElement);
        if (QEraseElementView* view = CreateElementView(newElement))
            view->PlayAnimation("item_change", 0, {});
        FxWithDuration("FX_liansheng_appear", newElement->coordinate(), 2.0f, 0.0f);
    });
    return {Wrap(sequence)};
}

// The bare swap: no effect or sound, just the old view released and the new one created after the
// delay.
QEraseAnims QBoardPredefinedAnim::ModifyDirectly(const QEraseElementPtr& oldElement,
                                                 const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::ModifyDirectly(oldElement, newElement, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, oldElement, newElement] {
        ReleaseElementView(oldElement);
        CreateElementView(newElement);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::DecreaseLayerModify(const QEraseElementPtr& oldElement,
                                                      const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement) return {};
    auto sequence = NewSequence();
    // The old view's shrink is the first quarter itself, not a wait after it.
    if (QEraseElementView* view = ViewOf(*oldElement))
        sequence->Append(engine::Tweens::Scale(view->GetTransform(), 0.78f, delay * 0.25f));
    else
        sequence->AppendInterval(delay * 0.25f);
    sequence->AppendCallback([this, oldElement, newElement, delay] {
        ReleaseElementView(oldElement);
        QEraseElementView* view = CreateElementView(newElement);
        if (!view) return;
        // The new view starts at the size the old one had shrunk to, so the swap shows no jump in
        // scale.
        view->GetTransform().SetLocalScale(0.78f);
        engine::Tweens::Scale(view->GetTransform(), 1.08f, delay * 0.5f);
    });
    // The growing tween is started inside the callback and is not part of the sequence, so this
    // wait has to equal its duration.
    sequence->AppendInterval(delay * 0.5f);
    sequence->AppendCallback([newElement, delay] {
        // The view is looked up again because it may have been released while it was growing.
        if (QEraseElementView* view = ViewOf(*newElement))
            engine::Tweens::Scale(view->GetTransform(), 1.0f, delay * 0.25f);
    });
    return {Wrap(sequence)};
}

}  // namespace QMatch3
