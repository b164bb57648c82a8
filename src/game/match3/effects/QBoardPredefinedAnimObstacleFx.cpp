// The catalogue's obstacle effects: mouse holes, the bubble machine and its bubbles, foam, jars,
// flower pots, shells and jewelry boxes, coins, icebergs and flaps.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/effects/QEraseTweenExtension.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseMouseHoleView.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"

namespace QMatch3 {

namespace {

const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }

// A bubble's flight: ceiling(distance / 128 x Bubble_Fly_Seg) ticks, held to 35..50.
float BubbleFlightSeconds(QCoordinate from, QCoordinate to) {
    // The distance is taken between board positions, not in cell counts, so a diagonal flight is
    // longer than a straight one over as many columns.
    const float d = glm::distance(QEraseMapBoard::Coordinate2Pos(from), QEraseMapBoard::Coordinate2Pos(to));
    // With Bubble_Fly_Seg at 40, a distance of 128 gives 40 ticks, 256 gives 80 and is held to 50,
    // and a zero distance gives 0 and is raised to 35. The floor keeps a bubble sent to a near
    // cell visible in flight.
    const int ticks = std::clamp(
        static_cast<int>(std::ceil(d / 128.0f * static_cast<float>(Seg().Bubble_Fly_Seg))), 35, 50);
    return static_cast<float>(ticks) * Seg().SecPerSeg();
}

}  // namespace

// --- Mouse holes --------------------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::SyncMouseHoleState(const QEraseElementPtr& hole, bool force) {
    // With animations off, or without a hole, the call goes on to QEmptyPredefinedAnim, so the
    // caller gets that class's answer instead of a sequence.
    if (isEmptyAnim || !hole) return QEmptyPredefinedAnim::SyncMouseHoleState(hole, force);
    auto* view = dynamic_cast<QEraseMouseHoleView*>(ViewOf(*hole));
    if (!view) return nullptr;
    // The callback runs when the sequence reaches it, which may be after the view has gone. It
    // therefore holds a Ref and tests Get() instead of keeping the raw pointer.
    engine::Ref<QEraseMouseHoleView> held(view);
    auto sequence = NewSequence();
    sequence->SetTarget(view->Owner());
    sequence->AppendCallback([held, force] {
        if (QEraseMouseHoleView* current = held.Get()) current->SyncState(force);
    });
    return Wrap(sequence);
}

// Built like SyncMouseHoleState, except that a null hole or switched-off animations give null
// here, with no call to QEmptyPredefinedAnim. Callers must accept null, also when the element has
// no mouse hole view.
QEraseAnimPtr QBoardPredefinedAnim::MouseHoleRefresh(const QEraseElementPtr& hole) {
    if (isEmptyAnim || !hole) return nullptr;
    auto* view = dynamic_cast<QEraseMouseHoleView*>(ViewOf(*hole));
    if (!view) return nullptr;
    engine::Ref<QEraseMouseHoleView> held(view);
    auto sequence = NewSequence();
    sequence->SetTarget(view->Owner());
    sequence->AppendCallback([held] {
        if (QEraseMouseHoleView* current = held.Get()) current->Refresh();
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::MouseCollect(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::MouseCollect(e);
    // Collect runs during this call and not inside a sequence. The null returned afterwards means
    // there is nothing to play or wait for, not that the collecting failed.
    if (auto* view = dynamic_cast<QEraseMouseHoleView*>(ViewOf(*e))) view->Collect();
    return nullptr;
}

// --- The bubble machine -------------------------------------------------------------------------

QEraseAnimPtr QBoardPredefinedAnim::BubbleMachineErase(const QEraseElementPtr& machine, QEraseMap& board,
                                                       const std::vector<QEraseElementPtr>* targets,
                                                       std::vector<float>& delays) {
    if (isEmptyAnim || !machine)
        return QEmptyPredefinedAnim::BubbleMachineErase(machine, board, targets, delays);
    // delays is kept index for index with targets and starts at zero. It is filled before the view
    // is looked up, so it has the right size even when the machine has no view. A null target
    // keeps its 0, and a null list leaves delays empty.
    delays.assign(targets ? targets->size() : 0, 0.0f);
    if (QEraseElementView* view = ViewOf(*machine)) {
        const int level = machine->GetCommonValue(QEraseElement::CommonIntKey::LEVEL);
        // Another kind of view plays the clips but has no levels to show.
        engine::Ref<QEraseBubbleMachineView> held(dynamic_cast<QEraseBubbleMachineView*>(view));
        // At level 3 the new look is handed to PlayAnimation as its callback, so it is the clip
        // that decides when it shows. At other levels the look changes as soon as the clip has
        // been started.
        if (level == 3) {
            view->PlayAnimation("BubbleMachine_Trigger2", 0, [held] {
                if (QEraseBubbleMachineView* current = held.Get()) current->ShowLevel(3);
            });
        } else {
            PlayAudio("m_bubblemaker_water");
            view->PlayAnimation("BubbleMachine_Trigger1", 0, {});
            if (QEraseBubbleMachineView* machineView = held.Get()) machineView->ShowLevel(level);
        }
    }
    // The machine's clip above has already been started by now, so a call without targets still
    // shows the trigger and only skips the bubbles.
    if (!targets || targets->empty()) return nullptr;
    PlayAudio("m_bubblemaker_bubble");
    const std::vector<QCoordinate>& starts = machine->GetCoordinates();
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const QEraseElementPtr& target = (*targets)[i];
        if (!target) continue;
        // The rules never send more bubbles than the machine covers cells; a short list starts
        // the rest from its anchor.
        const QCoordinate from = i < starts.size() ? starts[i] : machine->coordinate();
        // The target's cell is read once at launch. It fixes the flight time and the cell that is
        // tapped on landing, even if the target moves while the bubble is in the air.
        const QCoordinate to = target->coordinate();
        const float seconds = BubbleFlightSeconds(from, to);
        // One value serves as the reported delay, the effect's lifetime and the length of the
        // flight, so a caller that waits delays[i] resumes as bubble i lands. Changing one of the
        // three alone would put them out of step.
        delays[i] = seconds;
        FxWithDuration(
            "fx_fly_target", from, seconds, 0.0f, [this, target, to, seconds](engine::GameObject& fx) {
                // A picture only: the bubble itself is made on the target cell by the rules.
                auto bubble = QEraseElementFactory::Create(QElementName::BUBBLE);
                QEraseFlyElement* fly = fx.GetComponent<QEraseFlyElement>();
                // If the effect has no fly component or the factory gives no bubble, only the
                // picture is skipped; the move, the landing tap and the sound still follow.
                if (fly && bubble) {
                    fly->SetElement(*bubble, "Effect", 1000);
                    fly->FlyUpWithDuration(seconds, 256.0f, _mapBoard);
                }
                engine::Transform& transform = fx.GetTransform();
                // A target with a view is chased, so the bubble follows it if it moves.
                engine::TweenPtr flight;
                // The view is looked up when the effect is set up, not when the bubble was
                // ordered. Without one there is nothing to chase, and the flight goes straight to
                // the cell noted at launch.
                if (ViewOf(*target))
                    flight = QEraseTweenExtension::DoElementChase(transform, target, seconds);
                else
                    flight =
                        engine::Tweens::LocalMove(transform, QEraseMapBoard::Coordinate2Pos(to), seconds);
                flight->OnComplete([this, to] { PlayElementTap(to); });
                PlayAudio("m_drop_jump");
            });
    }
    // The bubbles fly on their own through the effects started above. The caller learns their
    // timing only through delays.
    return nullptr;
}

// --- Foam, jars and pots ------------------------------------------------------------------------

QEraseAnims QBoardPredefinedAnim::EraseFoam(QEraseMap& board, const QEraseElementPtr& e) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::EraseFoam(board, e);
    engine::SequencePtr sequence = EraseElementTween(e, 0.0f);
    // Without an erase tween there is nothing to hang the completion on, so the list is empty and
    // neither the goal display nor the piece below is touched here.
    if (!sequence) return {};
    const QCoordinate co = e->coordinate();
    // The completion runs after this method has returned, so the cell is copied and the board is
    // held by pointer. The board has to outlive the sequence.
    QEraseMap* map = &board;
    sequence->OnComplete([this, map, co] {
        // The goal display drops once the foam's tween is complete, and only if the level asks for
        // foam.
        if (_runtimeData && _runtimeData->goal.HasTarget(QLvTarget::FOAM))
            ReduceTargetDisplay(QLvTarget::FOAM);
        // The cell is read again on completion, because the piece on it may have changed since the
        // erase began. Only a special piece with a matching view is released from its frozen look;
        // an ordinary piece or an empty cell is left alone.
        QEraseCell* cell = map->GetCell(co);
        if (!cell) return;
        const QEraseElementPtr& piece = cell->Get(QElementLayer::OBJECT);
        if (!piece || !QEraseDefine::IsSpecialElement(piece->group())) return;
        if (auto* special = dynamic_cast<QEraseSpecialElementView*>(ViewOf(*piece)))
            special->SetFreeze(false);
    });
    return WrapOne(sequence);
}

QEraseAnims QBoardPredefinedAnim::SpreadSandJarErase(const QEraseElementPtr& jar,
                                                     const std::vector<QCoordinate>& cells) {
    if (isEmptyAnim || !jar) return QEmptyPredefinedAnim::SpreadSandJarErase(jar, cells);
    auto sequence = NewSequence();
    // Sound, effect and release share one callback, so the jar stays on screen until the sequence
    // is played and then goes in the same step as the effect appears.
    sequence->AppendCallback([this, jar] {
        PlayAudio("m3_spread_sand");
        FxWithDuration("FX_guojiang_A", jar->coordinate(), 1.5f, 0.0f);
        ReleaseElementView(jar);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::HoneyJarErase(const QEraseElementPtr& jar) {
    if (isEmptyAnim || !jar) return QEmptyPredefinedAnim::HoneyJarErase(jar);
    // The effect name is copied into a string of its own, so the callback does not rely on the
    // configuration row when it runs later. An empty name means no effect, while the sound and the
    // release still happen.
    const std::string fx = QEraseConfig::elementConfig().GetConfig(jar->name()).erase_fx;
    auto sequence = NewSequence();
    sequence->AppendCallback([this, jar, fx] {
        PlayAudio("m3_honey_jar");
        if (!fx.empty()) FxWithDuration(fx, jar->coordinate(), 1.5f, 0.0f);
        ReleaseElementView(jar);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::FlowerPotErase(const QEraseElementPtr& pot, bool noGrassMsg) {
    if (isEmptyAnim || !pot) return QEmptyPredefinedAnim::FlowerPotErase(pot, noGrassMsg);
    // The callback carries its own copy of the row, since it needs several fields after this
    // method has returned.
    const QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(pot->name()).Copy();
    auto sequence = NewSequence();
    sequence->AppendCallback([this, pot, cfg] {
        if (!cfg.erase_fx.empty()) FxWithDuration(cfg.erase_fx, pot->coordinate(), 1.5f, 0.0f);
        // One name as written, commas and all.
        PlayAudio(cfg.erase_sound);
        ReleaseElementView(pot);
    });
    // The goal display is touched 0.2 seconds after the pot has gone, so the player sees the pot
    // break first and the count change second.
    sequence->AppendInterval(0.2f);
    sequence->AppendCallback([this, noGrassMsg] {
        ReduceTargetDisplay(QLvTarget::FLOWERPOT);
        // Special grass is synchronised rather than reduced by one, and only when the caller asks
        // for it through noGrassMsg.
        if (noGrassMsg) SyncTargetDisplay(QLvTarget::SPECIAL_GRASS);
    });
    return {Wrap(sequence)};
}

// --- Shells and jewelry boxes -------------------------------------------------------------------

QEraseAnims QBoardPredefinedAnim::ShellOpen(const QEraseElementPtr& oldElement,
                                            const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement)
        return QEmptyPredefinedAnim::ShellOpen(oldElement, newElement, delay);
    // The row belongs to the old element: it supplies the effect, the wait, the clip and the
    // sound, although the clip is later played on the new element's view.
    const QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(oldElement->name()).Copy();
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, newElement, cfg] {
        if (!cfg.erase_fx.empty()) FxWithDuration(cfg.erase_fx, newElement->coordinate(), 2.0f, 0.0f);
    });
    // The effect covers the change of pictures. With a delay of 0.1 and an erase_delay of 0.3, the
    // effect starts at 0.1 seconds and the views are swapped at 0.4.
    sequence->AppendInterval(cfg.erase_delay);
    sequence->AppendCallback([this, oldElement, newElement, cfg] {
        // The old view is released before the new one is created, so the two never stand on the
        // cell together.
        ReleaseElementView(oldElement);
        QEraseElementView* view = CreateElementView(newElement);
        if (auto* shell = dynamic_cast<QEraseShellView*>(view)) shell->PlayOpen();
        if (!cfg.erase_anim.empty()) {
            // With anim_pass set, the clip goes through PlayAnimToAllUnderLayer and does not need
            // the view created above. Otherwise it plays on that view alone, and is skipped if
            // none was made.
            if (cfg.anim_pass)
                PlayAnimToAllUnderLayer(newElement, cfg.erase_anim);
            else if (view)
                view->PlayAnimation(cfg.erase_anim, 0, {});
        }
        PlayRandomAudio(cfg.erase_sound);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::ShellClose(const QEraseElementPtr& oldElement,
                                             const QEraseElementPtr& newElement, float delay) {
    if (isEmptyAnim || !oldElement || !newElement)
        return QEmptyPredefinedAnim::ShellClose(oldElement, newElement, delay);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    // Closing needs no configuration row: the swap comes directly after the delay, and the closing
    // clip is left to the shell view. The sound plays even if the new view is not a shell.
    sequence->AppendCallback([this, oldElement, newElement] {
        ReleaseElementView(oldElement);
        if (auto* shell = dynamic_cast<QEraseShellView*>(CreateElementView(newElement))) shell->PlayClose();
        PlayAudio("m3_toybox_close");
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::CollectTargetAndEraseWithFx(const QEraseElementPtr& e,
                                                              QElementName collected,
                                                              std::string_view animName, float eraseDelay) {
    if (isEmptyAnim || !e)
        return QEmptyPredefinedAnim::CollectTargetAndEraseWithFx(e, collected, animName, eraseDelay);
    // A picture only: the pearl never enters the board.
    auto pearl = QEraseElementFactory::Create(collected);
    // FlyToTarget is later given the pearl alone, so the pearl has to carry the cell of the erased
    // element itself.
    if (pearl) pearl->SetCoordinate(e->coordinate());
    const QElementCfgItem cfg = QEraseConfig::elementConfig().GetConfig(e->name()).Copy();
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e, pearl, cfg] {
        PlayRandomAudio(cfg.erase_sound);
        if (!cfg.erase_fx.empty()) FxWithDuration(cfg.erase_fx, e->coordinate(), 2.0f, 0.0f);
        if (!cfg.erase_anim.empty()) {
            // The cell is asked, at the moment of playing, for what it holds at e's layer and
            // shape. If e has no cell any more or that place is empty, the clip falls back to e's
            // own view, if it has one.
            QEraseCell* cell = e->currentCell();
            const QEraseElementPtr* shared = cell ? &cell->Get(e->layer(), e->shape()) : nullptr;
            if (cfg.anim_pass && shared && *shared)
                PlayAnimToAllUnderLayer(*shared, cfg.erase_anim);
            else if (QEraseElementView* view = ViewOf(*e))
                view->PlayAnimation(cfg.erase_anim, 0, {});
        }
        // The pearl's flight runs by itself; the player counts none of it.
        if (pearl && NeedFlyTarget(e->name())) {
            // The flight is not part of the returned list, so nobody else would start it; it must
            // be played here.
            if (QEraseAnimPtr flight = FlyToTarget(pearl, false, 0.0f)) flight->Play();
        }
    });
    // The wait counts from the moment the clip and effect start. An eraseDelay of 0.5 removes the
    // view half a second into the clip, whatever the clip's own length.
    sequence->AppendInterval(eraseDelay);
    sequence->AppendCallback([this, e] { ReleaseElementView(e); });
    return {Wrap(sequence)};
}

// --- Coins, icebergs and flaps ------------------------------------------------------------------

QEraseAnims QBoardPredefinedAnim::CoinErase(const QEraseElementPtr& e, bool bonusMode) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::CoinErase(e, bonusMode);
    QEraseAnims anims;
    // Either entry may be missing: no erase tween or no flight simply leaves it out, so the list
    // holds from zero to two animations.
    if (engine::SequencePtr erase = EraseElementTween(e, 0.0f)) anims.push_back(Wrap(erase));
    // The coin shown on its way to the gem counter: a picture only, made where the coin was.
    auto coin = QEraseElementFactory::Create(QElementName::COIN_TARGET);
    if (coin) {
        coin->SetCoordinate(e->coordinate());
        if (QEraseAnimPtr flight = FlyToTarget(coin, false, 0.0f)) anims.push_back(flight);
    }
    return anims;
}

// Everything starts during the call and nothing is returned to wait for. The effect goes to co,
// which the caller passes separately from e, and it plays with the sound even if e has no view.
void QBoardPredefinedAnim::Iceberg(const QEraseElementPtr& e, QCoordinate co) {
    if (isEmptyAnim || !e) return;
    if (QEraseElementView* view = ViewOf(*e)) view->PlayAnimation("Iceberg_Trigger", 0, {});
    PlayAudio("m_ice_make");
    FxWithDuration("FX_ice_berg", co, 2.0f, 0.0f);
}

void QBoardPredefinedAnim::FlapActive(const QEraseElementPtr& e, bool active) {
    if (isEmptyAnim || !e) return;
    // Switching needs a flap view; an element without a view, or with another kind, is passed over
    // silently.
    if (auto* flap = dynamic_cast<QEraseFlapView*>(ViewOf(*e))) flap->SetActive(active);
}

}  // namespace QMatch3
