/*
 * Builds the board's flights, erases, replacements and tap reactions, mostly as tween sequences
 * that are handed out wrapped as erase animations. EraseWithCfg sends a piece the goal still needs
 * flying to its counter and lets EraseElementTween remove the others by their row in the element
 * table; ModifyWithCfg swaps one piece for another by the old one's row. Visual effects go through
 * FxWithDuration, which borrows them from the pool and times their return on the board's
 * QAnimationPlayer. Counters and sounds are reached by events. Sequence steps run later than the
 * call that builds them, so they check again that a view or effect still exists.
 */
#include "game/match3/effects/QBoardPredefinedAnim.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "base/Log.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Easing.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
// Configured times are counts of segments. At 0.02 seconds per segment, for instance, 15 ticks
// would be 0.3 seconds.
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

void Send(EventPtr<QGameEvent> event) {
    // Without an event manager the event is dropped, so sounds and counter changes simply do not
    // happen.
    if (QEventManager* bus = QEventManager::Existing()) bus->Send(std::move(event));
}

// The effect's own begin or finish step: a failure inside it never breaks the effect's bookkeeping.
void RunGuarded(const QBoardPredefinedAnim::FxAction& action, engine::GameObject& fx, const char* what) {
    if (!action) return;
    // After a failure the caller carries on: FxWithDuration still restarts the particles after a
    // failed begin and still returns the effect to the pool after a failed finish.
    try {
        action(fx);
    } catch (const std::exception& error) {
        base::Log::Warningf("{} of an effect failed: {}", what, error.what());
    } catch (...) {
        base::Log::Warningf("{} of an effect failed", what);
    }
}

}  // namespace

// One pooled effect between its spawn and its return. The player walks its delayed calls from the
// back, so a frame that passes both runs the return first: the return then cancels the spawn
// instead of leaving a spawned effect that nothing returns.
struct QBoardPredefinedAnim::PendingFx {
    // The name the effect was fetched by; the pool takes it back under the same one.
    std::string name;
    engine::Ref<engine::GameObject> fx;
    bool returned = false;
};

// While isEmptyAnim is set, the methods that test it return nothing or fall back to
// QEmptyPredefinedAnim; clearing it here turns the real animations on.
QBoardPredefinedAnim::QBoardPredefinedAnim(QEraseMapBoard* board) : _mapBoard(board) { isEmptyAnim = false; }

// --- Wiring -------------------------------------------------------------------------------------

void QBoardPredefinedAnim::Init(QEraseGameDialog* ui, std::shared_ptr<QEraseRuntimeData> runtime) {
    _gameUI = ui;
    _runtimeData = std::move(runtime);
    // The level controller connects the HUD's counters, moves label and feedback through
    // SetHudLookups and SetHudActions; without them flights aim at the board's top edge.
}

void QBoardPredefinedAnim::SetCurrentMap(std::shared_ptr<QEraseMap> map) { _eraseMap = std::move(map); }

QAnimationPlayer* QBoardPredefinedAnim::player() const {
    return _mapBoard ? _mapBoard->animPlayer() : nullptr;
}

engine::SequencePtr QBoardPredefinedAnim::NewSequence() const {
    auto sequence = engine::Tweens::Sequence();
    // The board's object becomes the sequence's target, the key by which
    // TweenManager::KillByTarget finds tweens.
    if (_mapBoard) sequence->SetTarget(_mapBoard->Owner());
    return sequence;
}

QEraseAnimPtr QBoardPredefinedAnim::Wrap(engine::TweenPtr tween) {
    if (!tween) return nullptr;
    return std::make_shared<QTweenAnim>(std::move(tween));
}

QEraseAnims QBoardPredefinedAnim::WrapOne(engine::TweenPtr tween) {
    if (!tween) return {};
    return {Wrap(std::move(tween))};
}

glm::vec3 QBoardPredefinedAnim::CellCentre(QCoordinate cell) const {
    return glm::vec3(QEraseMapBoard::Coordinate2Pos(cell), 0.0f);
}

engine::GameObject* QBoardPredefinedAnim::EffectRoot() const {
    QEraseMapGrid* grid = _mapBoard ? _mapBoard->currentMapGrid() : nullptr;
    return grid ? grid->effectRoot() : nullptr;
}

// --- Targets and the HUD ------------------------------------------------------------------------

bool QBoardPredefinedAnim::NeedFlyTarget(QElementName name) const {
    // A piece flies when three things hold: the level's goal has its target, the target is of a
    // kind that flies, and the HUD does not report the target's display as finished. Without that
    // HUD lookup the display counts as unfinished.
    const QLvTarget target = QTargetHelper::GetTarget(name);
    if (!_runtimeData || !_runtimeData->goal.HasTarget(target)) return false;
    if (!QTargetHelper::TargetNeedFly(target)) return false;
    return !(_hud.targetDisplayFinished && _hud.targetDisplayFinished(target));
}

void QBoardPredefinedAnim::IncreaseTargetDisplay(QLvTarget target) const {
    Send(GameEvents::IncreaseTargetDisplay::Create(target));
}
void QBoardPredefinedAnim::ReduceTargetDisplay(QLvTarget target) const {
    Send(GameEvents::ReduceTargetDisplay::Create(target));
}
void QBoardPredefinedAnim::SyncTargetDisplay(QLvTarget target) const {
    Send(GameEvents::SyncTargetDisplay::Create(target));
}
void QBoardPredefinedAnim::IncreaseSubscriptDisplay(const QEraseElementPtr& element) const {
    Send(GameEvents::EraseCollectOneSubscript::Create(element));
}

std::shared_ptr<const engine::AnimationCurve> QBoardPredefinedAnim::GetFlyTargetAnimationCurve(
    QLvTarget target, bool isScale) const {
    // A curve may be null. FlyToTarget then leaves the move's easing as it is and scales the piece
    // by its size factor alone.
    const QSegmentConfig& seg = Seg();
    if (target == QLvTarget::BEAR) return isScale ? seg.flyTargetBearScaleCurve : seg.flyTargetBearCurve;
    if (target == QLvTarget::COLLECTION)
        return isScale ? seg.flyTargetBirdScaleCurve : seg.flyTargetBirdCurve;
    return isScale ? seg.flyTargetScaleCurve : seg.flyTargetCurve;
}

std::string QBoardPredefinedAnim::GetFlyTargetFloatAnimation(QLvTarget target,
                                                             const QEraseElement& element) const {
    if (target == QLvTarget::APPLE) return "fly_target_sway_guozhi";
    if (target != QLvTarget::BEAR) return "fly_target_sway_2";
    // A lying bear, or one without its view, sways the lying way; an upright one the other.
    const auto* bear = dynamic_cast<const QEraseBearView*>(ViewOf(element));
    return !bear || bear->isHorizon() ? "fly_target_sway_bear" : "fly_target_sway_bear2";
}

float QBoardPredefinedAnim::GetFlyTargetSize(const QEraseElement& element) const {
    if (element.name() != QElementName::BEAR) return 1.0f;
    const auto* bear = dynamic_cast<const QEraseBearView*>(ViewOf(element));
    // The scale a flying bear ends on, the inverse of its view's size: a bear of size 2 ends at
    // 0.5. A missing view or a size of zero or less gives 1, which also keeps the division valid.
    return bear && bear->size() > 0.0f ? 1.0f / bear->size() : 1.0f;
}

std::uint32_t QBoardPredefinedAnim::GetFriendCollectDelay() const {
    return Seg().FRIEND_COLLECT_ELEMENT_DELAY_TIME;
}

glm::vec3 QBoardPredefinedAnim::TargetPosition(QLvTarget target) const {
    if (_hud.targetPosition) return _hud.targetPosition(target);
    if (!_mapBoard) return glm::vec3(0.0f);
    // The fallback aim is halfway between the two corners in x and 200 above the second one. With
    // corners at x -300 and at (300, 400) it is (0, 600).
    const auto rect = _mapBoard->GetMapBoardRect();
    return glm::vec3((rect[0].x + rect[2].x) * 0.5f, rect[2].y + 200.0f, 0.0f);
}

QEraseAnimPtr QBoardPredefinedAnim::FlyToTarget(const QEraseElementPtr& element, bool removeOldView,
                                                float delay) {
    // A zero start means that no start was given, and the effect then begins at the centre of the
    // piece's cell.
    return FlyToTarget(element, removeOldView, glm::vec3(0.0f), delay);
}

QEraseAnimPtr QBoardPredefinedAnim::FlyToTarget(const QEraseElementPtr& element, bool removeOldView,
                                                glm::vec3 start, float delay) {
    if (isEmptyAnim || !element || !_mapBoard) return nullptr;
    const QLvTarget target = QTargetHelper::GetTarget(element->name());
    const QCoordinate cell = element->coordinate();
    // Cell, aim and flight time are fixed now, at the call; the delay and the stay that follow do
    // not change them.
    const glm::vec3 toPos = TargetPosition(target);
    const float distance = glm::distance(_mapBoard->Coordinate2WordPos(cell), toPos);
    // TARGET_FLY_TIME is the time for a distance of 800, so speed is constant: a piece 400 away
    // takes half of it, one 1600 away takes double.
    const float flyTime = distance * (Seg().SecPerSeg() * static_cast<float>(Seg().TARGET_FLY_TIME)) / 800.0f;
    const float stayTime = Ticks(Seg().TARGET_FLY_STAY_TIME);

    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, element, removeOldView, start, target, cell, toPos, flyTime, stayTime] {
        FxWithDuration(
            "fx_fly_target", cell, flyTime + stayTime + 0.04f, 0.0f,
            [this, element, removeOldView, start, target, toPos, flyTime, stayTime](engine::GameObject& fx) {
                // A given start moves the effect but not the timing, since flyTime was measured
                // from the cell.
                if (start != glm::vec3(0.0f)) fx.GetTransform().SetPosition(start);
                QEraseFlyElement* fly = fx.GetComponent<QEraseFlyElement>();
                if (fly) fly->SetElement(*element, "Effect", 900);
                auto curve = GetFlyTargetAnimationCurve(target, false);
                auto scaleCurve = GetFlyTargetAnimationCurve(target, true);
                const std::string sway = GetFlyTargetFloatAnimation(target, *element);
                const float size = GetFlyTargetSize(*element);
                const bool bird = element->group() == QElementGroup::COLLECTION;
                // The flight outlasts this step, so its callbacks hold Refs and test them, in case
                // the effect is destroyed on the way.
                engine::Ref<engine::GameObject> ref(&fx);
                engine::Ref<QEraseFlyElement> flyRef(fly);
                auto flight = NewSequence();
                flight->AppendCallback([this, ref, sway, bird] {
                    if (engine::GameObject* object = ref.Get()) {
                        engine::Ref<QEraseFlyElement> self(object->GetComponent<QEraseFlyElement>());
                        if (self) self->PlayAnimation(sway);
                    }
                    if (bird)
                        PlayAudio(_random.Range(0, 2) == 0 ? "m3_bird_collect_01" : "m3_bird_collect_02");
                    else
                        PlayAudio("m3_target_collect");
                });
                flight->AppendInterval(stayTime);
                flight->AppendCallback([ref, toPos, flyTime, curve, scaleCurve, size] {
                    engine::GameObject* object = ref.Get();
                    if (!object) return;
                    engine::Transform& transform = object->GetTransform();
                    // The goal takes the effect's own z, so the flight changes x and y and leaves
                    // its depth alone.
                    auto move = engine::Tweens::Move(
                        transform, glm::vec3(toPos.x, toPos.y, transform.Position().z), flyTime);
                    if (curve) move->SetEase(curve);
                    // Landing only hides the piece. FxWithDuration returns it to the pool a moment
                    // later, and the next spawn switches it on again.
                    move->OnComplete([ref] {
                        if (ref) ref->SetActive(false);
                    });
                    engine::Tweens::Value(0.0f, 1.0f, flyTime, [ref, scaleCurve, size](float u) {
                        engine::GameObject* target = ref.Get();
                        if (!target) return;
                        // The size factor is blended in along the way and multiplied by the curve.
                        // With size 0.5, halfway at u = 0.5, the blend is 0.75; a curve value of
                        // 1.2 there makes the scale 0.9.
                        const float k =
                            (1.0f + (size - 1.0f) * u) * (scaleCurve ? scaleCurve->Evaluate(u) : 1.0f);
                        target->GetTransform().SetLocalScale(glm::vec3(k, k, 1.0f));
                    });
                });
                // The piece leaves on the sorting layer it was given in SetElement and changes to
                // UponGameUI after 40 percent of the flight time, keeping order 900.
                flight->AppendInterval(flyTime * 0.4f);
                flight->AppendCallback([flyRef] {
                    if (flyRef) flyRef->SetSortingOrder("UponGameUI", 900);
                });
                // With the 0.4 above, the last step comes at stay + 0.98 of the flight + 0.04. For
                // a stay of 0.2 and a flight of 1.0 the piece lands at 1.2, the counter drops at
                // 1.22 and the effect is due back in the pool at 1.24.
                flight->AppendInterval(flyTime * 0.58f + 0.04f);
                // This step does not test the effect's Ref, so the counter still drops if the
                // effect has gone in the meantime.
                flight->AppendCallback([this, target] {
                    PlayAudio("m3_target_fly_end");
                    ReduceTargetDisplay(target);
                });
                // Only now, once the flying piece has taken its picture, sway and size from it.
                if (removeOldView) ReleaseElementView(element);
            });
    });
    return Wrap(sequence);
}

// --- Pooled effects and sounds ------------------------------------------------------------------

void QBoardPredefinedAnim::FxWithDuration(const std::string& name, QCoordinate cell, float duration,
                                          float delay, FxAction begin, FxAction finish,
                                          engine::Transform* parent) {
    // Spawn and return both run as delayed calls of this player. Without it there is no effect,
    // and neither begin nor finish is called.
    QAnimationPlayer* animPlayer = player();
    if (!animPlayer) return;
    auto pending = std::make_shared<PendingFx>();
    pending->name = name;
    engine::Ref<engine::GameObject> parentRef(parent ? &parent->Owner() : nullptr);
    // Remembered apart from the Ref to tell "no parent was asked for" from "the parent has since
    // been destroyed". The first puts the effect under the effect root at the cell's centre; the
    // second skips it, since its zero offset made sense only under that parent.
    const bool hasParent = parent != nullptr;
    const glm::vec3 local = hasParent ? glm::vec3(0.0f) : CellCentre(cell);
    animPlayer->DelayCall(delay, [this, pending, parentRef, hasParent, local, begin = std::move(begin)] {
        if (pending->returned) return;
        engine::GameObject* under = hasParent ? parentRef.Get() : EffectRoot();
        if (hasParent && !under) return;
        QEraseElementPool* pool = QEraseElementPool::Instance();
        engine::GameObject* fx = pool ? pool->GetFx(pending->name, under) : nullptr;
        if (!fx) return;
        pending->fx = fx;
        fx->SetActive(true);
        engine::Transform& transform = fx->GetTransform();
        // A pooled effect still has the transform of its last use. It is reset before begin, so
        // that begin can move or scale it, and the particles and ribbons are restarted after
        // begin, so that they start from the place it chose.
        transform.SetLocalPosition(local);
        transform.SetLocalScale(1.0f);
        transform.SetLocalRotation(0.0f);
        DrawOverPieces(*fx);
        RunGuarded(begin, *fx, "The start");
        for (engine::ParticleSystem* system : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Stop(false);
            system->Clear(false);
            system->Play(false);
        }
        // A pooled ribbon starts where the effect is now, not where it was last.
        for (engine::TrailRenderer* trail : fx->GetComponentsInChildren<engine::TrailRenderer>(true))
            trail->Clear();
        // An effect whose clip plays by itself plays it again at every spawn, not only the first.
        if (auto* clips = fx->GetComponent<engine::ClipAnimation>(); clips && clips->playAutomatically)
            clips->Play();
    });
    // A duration of 999 or more keeps the effect out of the pool until someone returns it.
    if (duration >= 999.0f) return;
    // Duration counts from the spawn, not from the call: with a delay of 0.5 and a duration of 2
    // the return is due 2.5 after the call. An effect that never spawned, or was destroyed, gets
    // no finish step.
    animPlayer->DelayCall(duration + delay, [pending, finish = std::move(finish)] {
        pending->returned = true;
        engine::GameObject* fx = pending->fx.Get();
        if (!fx) return;
        RunGuarded(finish, *fx, "The end");
        // Looked up again because finish may have destroyed the effect.
        if (engine::GameObject* still = pending->fx.Get())
            if (QEraseElementPool* pool = QEraseElementPool::Instance()) pool->PutFx(pending->name, still);
        pending->fx = nullptr;
    });
}

// Systems and ribbons that already have a layer of their own keep it.
void QBoardPredefinedAnim::DrawOverPieces(engine::GameObject& fx) {
    // Particles and ribbons come on the default layer, which lies under the board's pieces.
    for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true))
        if (system->SortingLayer() == engine::SortingLayers::kDefault) system->SetSortingLayerName("Effect");
    for (engine::TrailRenderer* trail : fx.GetComponentsInChildren<engine::TrailRenderer>(true))
        if (trail->SortingLayer() == engine::SortingLayers::kDefault) trail->SetSortingLayerName("Effect");
}

void QBoardPredefinedAnim::PlayAudio(std::string_view name) const {
    if (name.empty()) return;
    Send(GameEvents::PlayAudio::Create(std::string(name)));
}

void QBoardPredefinedAnim::PlayRandomAudio(const std::vector<std::string>& names) {
    if (names.empty()) return;
    PlayAudio(names[static_cast<std::size_t>(_random.Range(0, static_cast<int>(names.size())))]);
}

// Takes a comma-separated list and plays one entry at random. Spaces are kept as part of a name.
// An empty entry takes part in the draw and is silent when picked, so "a," offers one sound and
// one silence.
void QBoardPredefinedAnim::PlayRandomAudio(std::string_view names) {
    if (names.empty()) return;
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = names.find(',', from);
        parts.emplace_back(
            names.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    PlayRandomAudio(parts);
}

void QBoardPredefinedAnim::TweenDelay(Callback callback, float duration) {
    auto sequence = NewSequence();
    sequence->AppendInterval(duration);
    sequence->AppendCallback(std::move(callback));
}

// --- Views --------------------------------------------------------------------------------------

QEraseElementView* QBoardPredefinedAnim::CreateElementView(const QEraseElementPtr& element) {
    // An element that is in no cell gets no view, as there would be no place to show it.
    if (!element || isEmptyAnim || !element->currentCell() || !_mapBoard) return nullptr;
    QEraseElementView* view = _mapBoard->CreateElement(element);
    if (!view) return nullptr;
    view->SetVisible(true);
    view->SetPosition(element->coordinate());
    return view;
}

void QBoardPredefinedAnim::ReleaseElementView(const QEraseElementPtr& element) {
    if (isEmptyAnim || !element) return;
    if (QEraseElementView* view = ViewOf(*element)) view->Release(true);
    // With the link cleared, a second release finds no view, and sequence steps still to come that
    // ask for the view first leave the piece alone.
    element->view = nullptr;
}

void QBoardPredefinedAnim::KillHintBounce(engine::Transform* transform) {
    if (transform) engine::TweenManager::Instance().KillByTarget(transform->Owner(), true);
}

void QBoardPredefinedAnim::ScaleParticle(engine::GameObject& object, float scale) {
    for (engine::ParticleSystem* system : object.GetComponentsInChildren<engine::ParticleSystem>(true))
        system->GetTransform().SetLocalScale(scale);
}

void QBoardPredefinedAnim::FlashCellGround(QCoordinate cell, float delay) {
    // Callers may pass cells beyond the edge, which are dropped here. While no map is set, the
    // check is skipped.
    if (_eraseMap && !_eraseMap->IsInside(cell)) return;
    FxWithDuration("fx_cell_flash", cell, 1.0f, delay, [](engine::GameObject& fx) {
        if (QEraseCellFlash* flash = fx.GetComponent<QEraseCellFlash>()) flash->Flash();
    });
}

void QBoardPredefinedAnim::FlashElementGround(const QEraseElementPtr& element, float delay) {
    if (!element) return;
    // The element covers the cells from its coordinate towards larger x and y: one of width 2 and
    // height 1 at (3, 4) flashes (3, 4) and (4, 4).
    const QCoordinate origin = element->coordinate();
    for (int dx = 0; dx < element->width(); ++dx)
        for (int dy = 0; dy < element->height(); ++dy)
            FlashCellGround(QCoordinate(origin.x + dx, origin.y + dy), delay);
}

void QBoardPredefinedAnim::AppendCommonErase(const QEraseElementPtr& element, engine::Sequence& sequence) {
    // The view must exist when the sequence is built; otherwise nothing is appended and the
    // element is not released here.
    QEraseElementView* view = element ? ViewOf(*element) : nullptr;
    if (!view) return;
    if (element->group() == QElementGroup::DIAMOND) base::Log::Error("AppendCommonErase fish");
    engine::Ref<QEraseElementView> held(view);
    auto curve = Seg().Normal_Element_Erase_Scale_Curve;
    // The view is looked up on each step rather than captured, so the scaling stops as soon as the
    // element has lost its view.
    auto shrink =
        engine::Tweens::Value(0.0f, 1.0f, Ticks(Seg().Normal_Element_Erase_Seg), [element, curve](float t) {
            if (QEraseElementView* current = ViewOf(*element)) {
                // Without a configured curve the piece shrinks straight to nothing.
                const float c = curve ? curve->Evaluate(t) : 1.0f - t;
                current->GetTransform().SetLocalScale(glm::vec3(c, c, 1.0f));
            }
        });
    if (engine::Transform* root = view->root()) shrink->SetTarget(root->Owner());
    // The shrink leaves the view tiny. Full size is restored before the release, or the view would
    // carry the small scale into whatever comes next.
    shrink->OnComplete([held] {
        if (held) held->GetTransform().SetLocalScale(1.0f);
    });
    sequence.Append(shrink);
    sequence.AppendCallback([this, element, held] {
        if (!ViewOf(*element) && held) held->GetTransform().SetLocalScale(1.0f);
        ReleaseElementView(element);
    });
}

float QBoardPredefinedAnim::PlayAnimToAllUnderLayer(const QEraseElementPtr& top,
                                                    const std::string& animName) {
    if (!top) return 0.0f;
    float length = 0.0f;
    if (QEraseElementView* view = ViewOf(*top)) length = view->PlayAnimation(animName, 0, {});
    QEraseCell* cell = top->currentCell();
    if (!cell) return length;
    // Layer numbers grow downwards, so the walk starts just under the top piece and ends with the
    // OBJECT layer, looking at centre pieces. Empty layers and pieces without a view are passed
    // over, and the length returned belongs to the last view played.
    for (int layer = static_cast<int>(top->layer()) + 1; layer <= static_cast<int>(QElementLayer::OBJECT);
         ++layer) {
        const QEraseElementPtr& below = cell->Get(static_cast<QElementLayer>(layer), QCellShape::CENTER);
        if (!below) continue;
        if (QEraseElementView* view = ViewOf(*below)) length = view->PlayAnimation(animName, 0, {});
    }
    return length;
}

void QBoardPredefinedAnim::PlayElementTap(QCoordinate cell) {
    QEraseElement* top = _eraseMap ? _eraseMap->GetTopElement(cell) : nullptr;
    QEraseElementView* view = top ? ViewOf(*top) : nullptr;
    if (!view) return;
    const QElementCfgItem& cfg = QEraseConfig::elementConfig().GetConfig(top->name());
    if (!cfg.tap_anim.empty()) {
        QEraseCell* topCell = top->currentCell();
        // GetTopElement gives a plain pointer, while PlayAnimToAllUnderLayer needs the shared one,
        // so that is read from the cell's own slot. If the slot is empty, the top view plays
        // alone.
        const QEraseElementPtr* shared = nullptr;
        if (topCell) shared = &topCell->Get(top->layer(), top->shape());
        if (cfg.anim_pass && shared && *shared)
            PlayAnimToAllUnderLayer(*shared, cfg.tap_anim);
        else
            view->PlayAnimation(cfg.tap_anim, 0, {});
    }
    // Placed at the piece's own coordinate, which for a piece larger than one cell can differ from
    // the cell that was tapped.
    if (!cfg.tap_fx.empty()) FxWithDuration(cfg.tap_fx, top->coordinate(), 2.0f, 0.0f);
}

// --- Erases and replacements by the element table -----------------------------------------------

QEraseAnims QBoardPredefinedAnim::EraseWithCfg(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::EraseWithCfg(e, delay);
    if (!e) return {};
    // The flight releases the old view and lowers the counter itself, so none of the steps below
    // may run as well. It can be null without a board, which QAnimationPlayer::Add ignores.
    if (NeedFlyTarget(e->name())) return {FlyToTarget(e, true, delay)};
    engine::SequencePtr sequence = EraseElementTween(e, delay);
    if (!sequence) return {};
    const QLvTarget target = QTargetHelper::GetTarget(e->name());
    // A piece that does not fly lowers its counter when its erase sequence completes, provided the
    // level's goal has that target.
    sequence->OnComplete([this, target] {
        if (_runtimeData && _runtimeData->goal.HasTarget(target)) ReduceTargetDisplay(target);
    });
    return WrapOne(sequence);
}

engine::SequencePtr QBoardPredefinedAnim::EraseElementTween(const QEraseElementPtr& element, float delay) {
    if (isEmptyAnim || !element) return nullptr;
    // The steps run after this method has returned, so they work from their own copy of the table
    // row.
    const QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(element->name()).Copy();
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, element, cfg] {
        // If something else has already released the view, the piece vanishes without effect or
        // sound, and the later step stops in the same way.
        if (!ViewOf(*element)) return;
        if (!cfg.erase_fx.empty()) {
            // The second effect is used when the row names one and the piece's group has a
            // resource suffix; otherwise the plain one is. A row without erase_fx shows neither.
            const bool themed = !cfg.new_erase_fx.empty() &&
                                !QEraseDefine::GetElementResourceSuffix(element->group()).empty();
            FxWithDuration(themed ? cfg.new_erase_fx : cfg.erase_fx, element->coordinate(), 2.0f, 0.0f);
        }
        PlayRandomAudio(cfg.erase_sound);
    });
    sequence->AppendInterval(cfg.erase_delay);
    sequence->AppendCallback([this, element, cfg] {
        QEraseElementView* view = ViewOf(*element);
        if (!view) return;
        float duration = 0.0f;
        if (!cfg.erase_anim.empty()) {
            QEraseCell* cell = element->currentCell();
            if (cfg.anim_pass && cell) {
                const QEraseElementPtr& shared = cell->Get(element->layer(), element->shape());
                duration = shared ? PlayAnimToAllUnderLayer(shared, cfg.erase_anim)
                                  : view->PlayAnimation(cfg.erase_anim, 0, {});
            } else {
                duration = view->PlayAnimation(cfg.erase_anim, 0, {});
            }
        }
        if (cfg.erase_fade) {
            // The fade lasts as long as the erase clip, or 0.3 seconds when there is no clip. With
            // neither clip nor fade the duration stays 0 and the release follows without a wait.
            if (duration == 0.0f) duration = 0.3f;
            view->DoAlpha(1.0f, 0.2f, duration);
        }
        // The wait is a sequence of its own, so the erase sequence completes before the view goes.
        // With delay 0.2, erase_delay 0.1 and a clip of 0.5, it completes at 0.3 and the view is
        // released at 0.8.
        TweenDelay([this, element] { ReleaseElementView(element); }, duration);
    });
    return sequence;
}

QEraseAnims QBoardPredefinedAnim::ModifyWithCfg(const QEraseElementPtr& oldElement,
                                                const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::ModifyWithCfg(oldElement, newElement, delay);
    if (!oldElement || !newElement) return {};
    // The old piece's row decides everything here: effect, sound, delay, and the clip that the new
    // piece plays.
    const QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(oldElement->name()).Copy();
    return WrapOne(ModifyElementTween(oldElement, newElement, delay, cfg));
}

engine::SequencePtr QBoardPredefinedAnim::ModifyElementTween(const QEraseElementPtr& oldElement,
                                                             const QEraseElementPtr& newElement, float delay,
                                                             const QElementCfgItem& cfg) {
    if (isEmptyAnim || !oldElement || !newElement) return nullptr;
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, oldElement, newElement, cfg] {
        // Unlike an erase, this step does not ask for the old view, so effect and sound come even
        // if that view is already gone.
        if (!cfg.erase_fx.empty()) {
            const bool themed = !cfg.new_erase_fx.empty() &&
                                !QEraseDefine::GetElementResourceSuffix(oldElement->group()).empty();
            FxWithDuration(themed ? cfg.new_erase_fx : cfg.erase_fx, newElement->coordinate(), 2.0f, 0.0f);
        }
        PlayRandomAudio(cfg.erase_sound);
    });
    sequence->AppendInterval(cfg.erase_delay);
    sequence->AppendCallback([this, oldElement, newElement, cfg] {
        // The old view goes and the new one comes in the same step, so the cell is not left bare
        // for a frame between them. The clip follows because it plays on the new view.
        ReleaseElementView(oldElement);
        CreateElementView(newElement);
        if (cfg.erase_anim.empty()) return;
        // With anim_pass the clip also runs through the layers under the new piece, as it does for
        // a tap or an erase.
        if (cfg.anim_pass)
            PlayAnimToAllUnderLayer(newElement, cfg.erase_anim);
        else if (QEraseElementView* view = ViewOf(*newElement))
            view->PlayAnimation(cfg.erase_anim, 0, {});
    });
    return sequence;
}

}  // namespace QMatch3
