// The catalogue's generated elements: pieces entering from generators, delayed appearances,
// spreading jam, foam, honey and special grass, the throws of collection generators and gift boxes,
// and the charge of an energy bomb.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseSpecialViews.h"

namespace QMatch3 {

namespace {

// Shows elements that enter the board other than by a player's match. The spreading kinds share
// one pattern: an effect starts on the cell and the view is created three quarters of the way
// through it, so the effect covers the moment of appearance. Collection generators and gift boxes
// share ThrowToCell, which also reports the flight time back to the caller. DropGen and
// IncreaseEnergy do their work during the call and return null, so there is nothing to wait for.
const QSegmentConfig& Seg() { return QEraseConfig::segConfig(); }
float Ticks(std::uint32_t ticks) { return static_cast<float>(ticks) * Seg().SecPerSeg(); }

}  // namespace

QEraseAnimPtr QBoardPredefinedAnim::DropGen(const QEraseElementPtr& e) {
    if (isEmptyAnim || !e || !_mapBoard) return QEmptyPredefinedAnim::DropGen(e);
    // An element that already has a view must not get a second one, and one without a cell has no
    // place to be shown.
    if (ViewOf(*e) || !e->currentCell()) return nullptr;
    // The drop driver fades it in while it falls into its first cell.
    if (QEraseElementView* view = _mapBoard->CreateElement(e)) view->SetAlpha(0.0f);
    return nullptr;
}

QEraseAnims QBoardPredefinedAnim::SimpleGen(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::SimpleGen(e, delay);
    QEraseElementView* view = CreateElementView(e);
    // The view is created at once in either case. Without a real delay it simply stays visible and
    // no animation is returned.
    if (!view || delay <= 1e-6f) return {};
    view->Owner().SetActive(false);
    engine::Ref<QEraseElementView> ref(view);
    auto sequence = NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([e, ref] {
        // An element that lost its cell during the delay stays hidden, so a piece erased in the
        // meantime does not flash up.
        if (e->currentCell() && ref) ref->Owner().SetActive(true);
    });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::GenJam(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::GenJam(e, delay);
    const float d = Ticks(Seg().JAM_GEN_SEG);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e, d] {
        // Spreading jam lowers its target display, while GenFoam raises the one for foam. Both do
        // so as the effect starts, before the view exists.
        ReduceTargetDisplay(QLvTarget::JAM);
        PlayAudio("m3_jam");
        FxWithDuration("fx_jam", e->coordinate(), d, 0.0f);
    });
    // With d at 0.4 s the view appears at 0.3 s, while the effect still has 0.1 s to run.
    sequence->AppendInterval(0.75f * d);
    sequence->AppendCallback([this, e] { CreateElementView(e); });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::GenFoam(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::GenFoam(e, delay);
    const float d = Ticks(Seg().SPREAD_GEN_SEG);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e, d] {
        FxWithDuration("Fx_naiyou_gen", e->coordinate(), d, 0.0f);
        IncreaseTargetDisplay(QLvTarget::FOAM);
    });
    sequence->AppendInterval(0.75f * d);
    sequence->AppendCallback([this, e] {
        if (QEraseElementView* view = CreateElementView(e)) view->ShowFoam();
        // Comes after the foam's view has been created, in the same callback, so the special below
        // stops just as the foam covers it.
        FreezeSpecialUnderFoam(e->coordinate());
        PlayAudio("m3_cream_gen");
    });
    return {Wrap(sequence)};
}

// A special caught by foam stops its clips and draws just above the foam, until the foam goes.
void QBoardPredefinedAnim::FreezeSpecialUnderFoam(QCoordinate cell) {
    if (!_eraseMap) return;
    const QEraseElementPtr& object = _eraseMap->GetElement(cell, QElementLayer::OBJECT);
    if (!object || !QEraseDefine::IsSpecialElement(object->name())) return;
    // A dynamic_cast of a null pointer gives null, so a special without a view and one with
    // another kind of view both end at the next test.
    auto* special = dynamic_cast<QEraseSpecialElementView*>(ViewOf(*object));
    if (!special) return;
    special->SetFreeze(true);
    special->SetLayerOrder(QEraseDefine::ElementLayerToOrder(QElementLayer::FOAM, false) + 1);
}

// Follows the jam's timing but leaves the target display alone and plays no sound of its own.
QEraseAnims QBoardPredefinedAnim::GenHoney(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::GenHoney(e, delay);
    const float d = Ticks(Seg().HONEY_GEN_SEG);
    auto sequence = NewSequence();
    sequence->AppendCallback([this, e, d] { FxWithDuration("fx_honey", e->coordinate(), d, 0.0f); });
    sequence->AppendInterval(0.75f * d);
    sequence->AppendCallback([this, e] { CreateElementView(e); });
    return {Wrap(sequence)};
}

QEraseAnims QBoardPredefinedAnim::GenSpecialGrass(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::GenSpecialGrass(e, delay);
    const float d = Ticks(Seg().SPECIAL_GRASS_GEN_SEG);
    auto sequence = NewSequence();
    // The delay comes before the effect here, so with a delay of 0.5 s and d at 0.4 s the view
    // appears at 0.8 s.
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this, e, d] { FxWithDuration("fx_special_grass", e->coordinate(), d, 0.0f); });
    sequence->AppendInterval(0.75f * d);
    sequence->AppendCallback([this, e] {
        CreateElementView(e);
        // The display is synchronised only after the view has been created, not at the start of
        // the effect as for jam and foam.
        SyncTargetDisplay(QLvTarget::SPECIAL_GRASS);
    });
    return {Wrap(sequence)};
}

// flightTicks is an output: on the animated path ThrowToCell sets it before returning, so the
// caller can read it straight after the call.
QEraseAnimPtr QBoardPredefinedAnim::CollectionGen(const QEraseElementPtr& generator, QCoordinate target,
                                                  QElementName name, int& flightTicks) {
    if (isEmptyAnim || !generator)
        return QEmptyPredefinedAnim::CollectionGen(generator, target, name, flightTicks);
    return ThrowToCell(generator, target, name, flightTicks, false);
}

QEraseAnimPtr QBoardPredefinedAnim::GiftBox(const QEraseElementPtr& generator, QCoordinate target,
                                            QElementName name, int& flightTicks) {
    if (isEmptyAnim || !generator) return QEmptyPredefinedAnim::GiftBox(generator, target, name, flightTicks);
    return ThrowToCell(generator, target, name, flightTicks, true);
}

// A collection generator or a gift box throws its piece onto another cell along an arc; the rules
// hold the target cell for the flight ticks reported here.
QEraseAnimPtr QBoardPredefinedAnim::ThrowToCell(const QEraseElementPtr& generator, QCoordinate target,
                                                QElementName name, int& flightTicks, bool giftBox) {
    const QCoordinate from = generator->coordinate();
    // Ticks for the rules and seconds for the tweens come from this one value, so the picture and
    // the held cell stay in step.
    flightTicks = CollectionFlightTicks(from, target);
    const float seconds = Ticks(static_cast<std::uint32_t>(flightTicks));
    // The arc's height grows with the flight time: 30 ticks give 256 and 15 ticks give 128, so
    // short throws stay low.
    const float arc = static_cast<float>(flightTicks) / 30.0f * 256.0f;
    auto sequence = NewSequence();
    sequence->AppendCallback([this, generator, from, target, name, seconds, arc, giftBox] {
        // The generator's view goes as the throw begins; the effects from here on use the saved
        // cell, not the generator.
        ReleaseElementView(generator);
        PlayAudio(giftBox ? "m_gift_box" : "m_drop_basket");
        FxWithDuration(giftBox ? "FX_gift_1" : "FX_collection_gen", from, 1.0f, 0.0f);
        const glm::vec3 landing = CellCentre(target);
        FxWithDuration(
            "fx_fly_target", from, seconds, 0.0f,
            [this, target, name, seconds, arc, landing, giftBox](engine::GameObject& fx) {
                // A picture only: the piece itself enters the board through the rules.
                auto piece = QEraseElementFactory::Create(name);
                QEraseFlyElement* fly = fx.GetComponent<QEraseFlyElement>();
                if (fly && piece) {
                    fly->SetElement(*piece, "Effect", 1000);
                    // Arc and move both end 0.05 s before the carrying effect's time is up, so the
                    // landing is handled while the effect is still there. The max keeps a flight
                    // shorter than that at zero rather than negative.
                    fly->FlyUpWithDuration(std::max(0.0f, seconds - 0.05f), arc, _mapBoard);
                }
                engine::Ref<engine::GameObject> ref(&fx);
                auto move = engine::Tweens::LocalMove(fx.GetTransform(), glm::vec2(landing),
                                                      std::max(0.0f, seconds - 0.05f));
                move->OnComplete([this, ref, target, name, giftBox] {
                    if (giftBox) {
                        QEraseElement* top = _eraseMap ? _eraseMap->GetTopElement(target) : nullptr;
                        // The clip plays only if the target's top element already has the thrown
                        // name, meaning the rules have placed the piece. Otherwise whatever lies
                        // there is left alone.
                        QEraseElementView* view = top && top->name() == name ? ViewOf(*top) : nullptr;
                        if (view) view->PlayAnimation("item_change", 0, {});
                    } else {
                        PlayElementTap(target);
                    }
                    if (ref) ref->SetActive(false);
                });
                PlayAudio("m_drop_jump");
            },
            [this, target, giftBox](engine::GameObject&) {
                // The landing effect and its sound belong to collection generators only; a gift
                // box has the item_change clip instead.
                if (giftBox) return;
                FxWithDuration("FX_tishi", target, 2.0f, 0.0f, [this](engine::GameObject& landing) {
                    ScaleParticle(landing, 1.0f);
                    PlayAudio("m_drop_landing");
                });
            });
    });
    return Wrap(sequence);
}

QEraseAnimPtr QBoardPredefinedAnim::IncreaseEnergy(const QEraseElementPtr& e, float delay) {
    if (isEmptyAnim || !e) return QEmptyPredefinedAnim::IncreaseEnergy(e, delay);
    QEraseElementView* view = ViewOf(*e);
    // Only an energy bomb's view has an anchor and a number to update. For any other view, or
    // none, the effect gets a null anchor and just the coordinate.
    auto* bomb = dynamic_cast<QEraseEnergyBombView*>(view);
    // The charge effect hangs from the bomb's number, so it follows the bomb wherever it goes.
    engine::Transform* anchor = bomb ? bomb->GetFxPosition() : nullptr;
    FxWithDuration("fx_dj_dingshi_A", e->coordinate(), 1.0f, 0.0f, {}, {}, anchor);
    if (view) {
        // The view is reset before the clip starts; the other way round, the reset could undo what
        // the clip has just begun.
        view->Reset();
        view->PlayAnimation("ColorBomb", 0, {});
    }
    PlayAudio("m3_energy_num");
    if (bomb) bomb->EnergyChanged();
    return nullptr;
}

}  // namespace QMatch3
