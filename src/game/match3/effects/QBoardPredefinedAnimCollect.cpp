// The catalogue's collectables: pieces that are collected rather than destroyed. The bread machine
// gives out bread, a fish is caught, a collection animal reaches its goal and flies to its counter,
// and the generic collect mark shows a copy of what was taken.
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseTweenExtension.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseAnimalsView.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

// Answers false when there is no runtime data, so callers treat a board without it as one without
// that goal.
bool GoalHas(const std::shared_ptr<QEraseRuntimeData>& runtime, QLvTarget target) {
    return runtime && runtime->goal.HasTarget(target);
}

}  // namespace

QEraseAnimPtr QBoardPredefinedAnim::WaterCollect(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::WaterCollect(e);
    // The bread is a picture's model only: it never enters the board.
    auto bread = QEraseElementFactory::Create(QElementName::BREAD);
    // The model takes the machine's cell so that its flight has a place on the board to start
    // from.
    bread->SetCoordinate(e->coordinate());
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e, bread] {
        // This clip stays when no bread is needed, and also when FlyToTarget gives no animation.
        // The trigger clip is chosen only once a flight has really been started.
        std::string clip = "4_Click";
        // Asked when the step plays, not when the sequence is built, so it reflects the goal at
        // that moment.
        if (NeedFlyTarget(QElementName::BREAD)) {
            // The bread flies on its own, after the machine's animation has ended.
            if (QEraseAnimPtr flight = FlyToTarget(bread, false, 0.0f)) {
                flight->Play();
                clip = "BreadMachine_Trigger";
            }
        }
        if (QEraseElementView* view = ViewOf(*e)) view->PlayAnimation(clip, 0, {});
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::FishCollect(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::FishCollect(e, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, e] {
        // The mark is requested with removeOldView false because the release on the next line
        // takes the view away in both cases, goal or no goal.
        if (GoalHas(_runtimeData, QLvTarget::DIAMOND)) CollectTarget(e, "fish_collect", false, 0.0f, nullptr);
        ReleaseElementView(e);
    });
    return Wrap(sequence);
}

// Shows the collect mark on a cell. The copying and the optional removal of the old view happen in
// the effect's setup callback, not in this call.
void QBoardPredefinedAnim::CollectTarget(const QEraseElementPtr& target, std::string_view /*animationName*/,
                                         bool removeOldView, float delay, engine::SpriteRenderer* sprite) {
    if (isEmptyAnim || !target) return;
    engine::Ref<engine::SpriteRenderer> source(sprite);
    // Kept beside the weak reference because an empty reference alone cannot tell "no renderer was
    // given" from "the renderer has gone". The first case still calls Init, with null; the second
    // does not.
    const bool hadSource = sprite != nullptr;
    FxWithDuration("fx_collect_target", target->coordinate(), 3.0f, delay,
                   [this, target, removeOldView, source, hadSource](engine::GameObject& fx) {
                       if (auto* copy = fx.GetComponent<QEraseCollectTargetView>()) {
                           // A source renderer that went in the meantime leaves nothing to copy.
                           if (!hadSource || source) copy->Init(*target, source.Get());
                       }
                       // Stays after Init, so the copy is made while the old view is still there.
                       if (removeOldView) ReleaseElementView(target);
                   });
}

// Plays a collection animal's goal: a collect clip, an arc to the HUD, then the count. Without a
// collection goal, or when the animal is no longer needed, the view is simply released. Without an
// animal view the sequence has no steps.
QEraseAnimPtr QBoardPredefinedAnim::AnimalCollect(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::AnimalCollect(e);
    auto sequence = NewSequence();
    if (!GoalHas(_runtimeData, QLvTarget::COLLECTION)) {
        sequence->AppendCallback([this, e] { ReleaseElementView(e); });
        return Wrap(sequence);
    }
    auto* animal = dynamic_cast<QEraseAnimalsView*>(ViewOf(*e));
    if (!animal) return Wrap(sequence);
    if (!NeedFlyTarget(e->name())) {
        sequence->AppendCallback([this, e] { ReleaseElementView(e); });
        return Wrap(sequence);
    }
    const QSegmentConfig& seg = QEraseConfig::segConfig();
    const glm::vec3 start = _mapBoard ? _mapBoard->Coordinate2WordPos(e->coordinate()) : glm::vec3(0.0f);
    const glm::vec3 hud = TargetPosition(QLvTarget::COLLECTION);
    const glm::vec3 end(hud.x, hud.y, start.z);
    const glm::vec3 control(start.x - 200.0f, start.y, start.z);
    // Flight time grows with distance: 800 units take the configured BIRD_TARGET_FLY_TIME, and 400
    // units take half of it.
    const float flight =
        glm::distance(end, start) * (seg.SecPerSeg() * static_cast<float>(seg.BIRD_TARGET_FLY_TIME)) / 800.0f;
    const float size = GetFlyTargetSize(*e);
    // The callbacks below hold the view weakly and look it up each time, since it can be released
    // while the sequence runs.
    engine::Ref<QEraseAnimalsView> view(animal);
    sequence->AppendCallback([this, e, view] {
        if (QEraseAnimalsView* a = view.Get()) a->PlayCollect();
        FxWithDuration("FX_animal", e->coordinate(), 1.0f, 0.0f);
    });
    sequence->AppendInterval(2.0f / 3.0f);
    sequence->AppendCallback([this, e, view, control, end, flight, size] {
        QEraseAnimalsView* a = view.Get();
        // The need is checked a second time because it may have changed during the two thirds of a
        // second given to the collect clip.
        if (!a || !NeedFlyTarget(e->name())) return;
        const QSegmentConfig& config = QEraseConfig::segConfig();
        auto curve = config.flyTargetBirdCurve;
        auto scaleCurve = config.flyTargetBirdScaleCurve;
        auto arc =
            QEraseTweenExtension::DoBezier(a->GetTransform(), control, end, flight, engine::Space::World);
        if (curve) arc->SetEase(curve);
        arc->OnComplete([view] {
            if (QEraseAnimalsView* done = view.Get()) done->Owner().SetActive(false);
        });
        // Size runs in a straight line from 1 to the HUD size and is multiplied by the curve, if
        // there is one. With size 0.5, halfway is 0.75 times the curve's value there.
        engine::Tweens::Value(0.0f, 1.0f, flight, [view, scaleCurve, size](float u) {
            QEraseAnimalsView* flying = view.Get();
            if (!flying) return;
            const float k = (1.0f + (size - 1.0f) * u) * (scaleCurve ? scaleCurve->Evaluate(u) : 1.0f);
            flying->GetTransform().SetLocalScale(glm::vec3(k, k, 1.0f));
        })->SetTarget(a->Owner());
    });
    // The arc runs beside the sequence, so these waits are cut to fit it. With a flight of 1
    // second the animal rises above the HUD at 0.4 and is counted at 1.02, just after landing.
    sequence->AppendInterval(flight * 0.4f);
    sequence->AppendCallback([view] {
        if (QEraseAnimalsView* a = view.Get()) a->SetOrder("UponGameUI", 900);
    });
    sequence->AppendInterval(flight * 0.58f + 0.04f);
    sequence->AppendCallback([this, e] {
        ReduceTargetDisplay(QLvTarget::COLLECTION);
        ReleaseElementView(e);
    });
    return Wrap(sequence);
}

// Has nothing to show, so it hands back a wrapped sequence without steps.
QEraseAnimPtr QBoardPredefinedAnim::FlySubscript(const QEraseElementPtr& e) {
    if (isEmptyAnim) return QEmptyPredefinedAnim::FlySubscript(e);
    return Wrap(NewSequence());
}

}  // namespace QMatch3
