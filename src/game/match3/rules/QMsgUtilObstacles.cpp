// Reactions of the obstacles and collectables that a hit wears down or clears: covers and blockers
// that lose one level per hit, one-hit obstacles and collectables, collectors that stay on the
// board, and the obstacles that count every hit of one step together.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseColorBottleElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

using Key = QEraseElement::CommonIntKey;
using N = QElementName;

// Block lengths in the segment config are unsigned, while the block calls here are handed a signed
// int, so the count must stay within the range of int.
int Seg(std::uint32_t ticks) { return static_cast<int>(ticks); }

// The next lower level of a kind is the name just before it.
QElementName LowerLevel(QElementName name) { return static_cast<QElementName>(static_cast<int>(name) - 1); }

// Replaces the element by the name one below its own, with no delay. Callers must first rule out
// the lowest level: there the name just before belongs to some other kind, and the element would
// turn into that.
void StepDown(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp,
              ModifyData::ModifyElement onModify = {}) {
    // An empty callback means the table-driven change animation. It is filled in here because a
    // default argument cannot refer to the flow parameter.
    if (!onModify) {
        QPredefinedAnim* anims = &flow.prefinedAnim();
        // The callback copies the pointer, not a reference to the local variable, so it stays
        // usable after this function has returned, as long as the flow's animation object exists.
        onModify = [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                           float delay) { return anims->ModifyWithCfg(oldElement, newElement, delay); };
    }
    rsp.Modify(e, LowerLevel(e->name()), 0.0f, std::move(onModify));
}

// The lowest level leaves the board and keeps its square busy while it goes.
void EraseAndBlock(const QEraseElementPtr& e, QEraseMsgResponse& rsp, std::uint32_t block) {
    // Nothing here looks at the level, so the caller must already have decided that the element
    // goes.
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(block));
}

// A layered obstacle: every level above the lowest steps down, the lowest is erased.
void Layered(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp, QElementName lowest,
             std::uint32_t block, bool hold) {
    // The test is for the exact lowest name, so a piece two names above it takes three hits: two
    // step it down and the third erases it. The element must belong to the same run of names as
    // the lowest one passed in; any other name would be stepped down into its neighbour.
    if (e->name() != lowest) {
        StepDown(e, flow, rsp);
        // A mere step down ends here, so neither the block nor the hold below applies while the
        // obstacle is still standing.
        return;
    }
    EraseAndBlock(e, rsp, block);
    // The hold is an extra on top of the block, asked for by the caller, and its length goes in
    // without the int conversion the block needs.
    if (hold) rsp.HoldElement(e->coordinate(), QSegmentConfig::Current().Common_Element_Hold_Seg);
    rsp.Animate(flow.prefinedAnim().EraseWithCfg(e, 0.0f));
}

// Erases whatever it is given on the first hit, without looking at name or level, so it suits only
// kinds that have a single level.
void OneHit(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp) {
    EraseAndBlock(e, rsp, QSegmentConfig::Current().Common_Element_Erase_Seg);
    rsp.Animate(flow.prefinedAnim().EraseWithCfg(e, 0.0f));
}

// The number a parameter text holds; 0 when it holds none.
int ParamNumber(const QEraseElement& e) {
    // The whole text must be a number: "12" gives 12, while "12a", " 7" and a value too large for
    // int all give 0. A caller therefore cannot tell a stored 0 from a text that holds no number.
    int value = 0;
    const std::string& text = e.param();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// The colour box and the colour bottle take off the colours of the hits they count; a and c are
// the colours left before and after, each colour taken off collects one item.
template <typename Box>
void ColorSlots(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow, QEraseMsgResponse& rsp,
                QElementName collected, bool isBox) {
    // An element of another class is ignored and registers no action. The raw pointer is used
    // later inside the action, which is why the action captures e beside it: the object then stays
    // owned for as long as the action exists.
    auto* box = dynamic_cast<Box*>(e.get());
    if (box == nullptr) return;
    QEraseFlow* owner = &flow;
    rsp.AddEraseAction(
        e, e->GetCommonValue(Key::LEVEL), msg.color,
        [box, e, owner, collected, isBox](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction& action,
                                          int current) {
            // The level must be read before the colours are taken off, because the loop below
            // needs the old value. The colours come from the action, which gathers them, and not
            // from the single message that registered it.
            int before = box->level();
            std::vector<int> colors = box->EraseColor(action.colorParams);
            QPredefinedAnim& anims = owner->prefinedAnim();
            owner->AddAnim(isBox ? anims.EraseColorBox(e, colors) : anims.EraseColorBottle(e, colors));
            // One item is counted for each level lost: with 4 before and 2 now, i runs over 2 and
            // 3 and two items are collected. If nothing was lost the loop does not run.
            for (int i = current; i < before; ++i) r.Target(collected);
            if (current > 0) return;
            if (!isBox) {
                // An emptied bottle just leaves the board. It blocks no cell and sends no wave.
                r.Erase(e);
                return;
            }
            // An emptied colour box sends a wave over the whole area from its corner.
            const QSegmentConfig& config = QSegmentConfig::Current();
            QEraseMap& map = owner->eraseMap();
            QMapPickUtil::Coordinates cells = QMapPickUtil::FullScreen(map);
            // The same delay setting feeds the wave here and the animation below, so change both
            // together or the picture and the hits drift apart.
            QEraseMsgList wave =
                QPatternHelper::ColorEraseFullScreen(cells, e->coordinate(), config.COLOR_BOX_DELAY_ERASE);
            // The wave goes through this call before the box is erased, and is handed to Pattern
            // last, so Pattern gets the list as this call leaves it.
            QPatternHelper::PreEraseElement(*e, *owner, r, wave);
            r.Erase(e);
            r.Animate(anims.FullScreenColorBoxErase(e, config.COLOR_BOX_DELAY_ERASE));
            r.Pattern(wave);
        });
}

}  // namespace

// Layered obstacles.

void QMsgUtil::Cirrus(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    // The elements handled here carry the lock chain names, so that run of names decides when the
    // last level is reached.
    Layered(e, flow, rsp, N::LOCK_CHAIN1, QSegmentConfig::Current().Normal_Element_Erase_Seg, false);
}

void QMsgUtil::Jelly(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                     QEraseMsgResponse& rsp) {
    Layered(e, flow, rsp, N::JELLY_L1, QSegmentConfig::Current().Normal_Element_Erase_Seg, false);
}

void QMsgUtil::Tire(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // The levels of this obstacle are the biscuit names, and the first of them is the one that
    // gets erased.
    Layered(e, flow, rsp, N::BISCUIT1, QSegmentConfig::Current().Normal_Element_Erase_Seg, false);
}

void QMsgUtil::Donut(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                     QEraseMsgResponse& rsp) {
    Layered(e, flow, rsp, N::DONUT1, QSegmentConfig::Current().Normal_Element_Erase_Seg, false);
}

void QMsgUtil::Stone(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                     QEraseMsgResponse& rsp) {
    // From here on the layered obstacles block their square for the common erase time, where the
    // ones above use the normal one.
    Layered(e, flow, rsp, N::STONE_L1, QSegmentConfig::Current().Common_Element_Erase_Seg, false);
}

void QMsgUtil::Ice(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                   QEraseMsgResponse& rsp) {
    Layered(e, flow, rsp, N::ICE_1, QSegmentConfig::Current().Common_Element_Erase_Seg, false);
}

void QMsgUtil::Bulb(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    Layered(e, flow, rsp, N::BULB_1, QSegmentConfig::Current().Common_Element_Erase_Seg, false);
}

void QMsgUtil::GrassLand(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    // Special grass is a one-level tile of its own name, cleared like the lowest grass.
    QElementName lowest = e->name() == N::SPECIAL_GRASS ? N::SPECIAL_GRASS : N::GRASSLAND1;
    // Passing special grass as its own lowest level makes it fail the step-down test, so the first
    // hit erases it. Measured against the lowest grass, it would be turned into the name just
    // before it.
    Layered(e, flow, rsp, lowest, QSegmentConfig::Current().Common_Element_Erase_Seg, false);
}

void QMsgUtil::Wood(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // The one layered obstacle that also asks for the hold when its last level goes.
    Layered(e, flow, rsp, N::WOOD_1, QSegmentConfig::Current().Common_Element_Erase_Seg, true);
}

void QMsgUtil::ColorWood(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    // Written out apart from the shared layered path because both the step down and the final
    // erase use animations of their own.
    QPredefinedAnim* anims = &flow.prefinedAnim();
    if (e->name() != N::COLOR_WOOD1) {
        StepDown(e, flow, rsp,
                 [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                         float delay) { return anims->ModifyColorWood(oldElement, newElement, delay); });
        return;
    }
    EraseAndBlock(e, rsp, QSegmentConfig::Current().Common_Element_Erase_Seg);
    // The name gives only the level, so the colour in the effect name comes from the parameter
    // text. A parameter that is not a plain number selects colour 0. The first conversion to
    // std::string is needed because a literal cannot be joined to a character pointer or a view
    // with +.
    std::string effect = "fx_wood_1_" + std::string(QEraseDefine::GetColorDesc(ParamNumber(*e))) +
                         std::string(QEraseDefine::GetElementResourceSuffix(QElementGroup::COLOR_WOOD));
    rsp.Animate(anims->EraseColorWoodWithFx(e, effect, "m3_wood_01,m3_wood_02"));
}

void QMsgUtil::Shell(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                     QEraseMsgResponse& rsp) {
    // A closed shell waits for the whole set to be collected together once the board is at rest.
    if (e->name() == N::SHELL1) return;
    QPredefinedAnim* anims = &flow.prefinedAnim();
    // The name just above the closed shell becomes the closed one here, and later hits on it then
    // return at the check above.
    StepDown(e, flow, rsp,
             [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement, float delay) {
                 return anims->ShellOpen(oldElement, newElement, delay);
             });
    // Here the square is blocked after a step down, not after an erase, so that it stays busy
    // while the shell changes.
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().SHELL_ERASE_MIN_BLOCK_SEG));
}

void QMsgUtil::GemMin(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    // The last layer of a mine uncovers the gem inside it.
    if (e->name() == N::GEM_MINE1) {
        // The plain step down cannot be used for this layer, since it would pick the name before
        // the lowest mine and not the gem. The element is replaced, not erased, so the square
        // never becomes empty.
        QPredefinedAnim* anims = &flow.prefinedAnim();
        rsp.Modify(e, N::GEM, 0.0f,
                   [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                           float delay) { return anims->ModifyWithCfg(oldElement, newElement, delay); });
        return;
    }
    // Higher layers only lose one level, each with the table-driven animation.
    StepDown(e, flow, rsp);
}

// One-hit obstacles and collectables.

void QMsgUtil::Balloon(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                       QEraseMsgResponse& rsp) {
    OneHit(e, flow, rsp);
}

void QMsgUtil::Ball(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    OneHit(e, flow, rsp);
}

void QMsgUtil::PigBox(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    OneHit(e, flow, rsp);
}

void QMsgUtil::Bubble(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    // Unlike the one-hit obstacles above, a bubble puts no block on its cell when it goes.
    rsp.Erase(e);
    rsp.Animate(flow.prefinedAnim().EraseWithCfg(e, 0.0f));
}

void QMsgUtil::Foam(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // Foam goes in one hit, but its square is both blocked and held, as with the last level of
    // wood. Its animation is also given the board, not just the element.
    const QSegmentConfig& config = QSegmentConfig::Current();
    EraseAndBlock(e, rsp, config.Common_Element_Erase_Seg);
    rsp.HoldElement(e->coordinate(), config.Common_Element_Hold_Seg);
    rsp.Animate(flow.prefinedAnim().EraseFoam(flow.eraseMap(), e));
}

void QMsgUtil::Honey(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                     QEraseMsgResponse& rsp) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    EraseAndBlock(e, rsp, config.Common_Element_Erase_Seg);
    rsp.HoldElement(e->coordinate(), config.Common_Element_Hold_Seg);
    rsp.Animate(flow.prefinedAnim().EraseWithCfg(e, 0.0f));
}

void QMsgUtil::Gem(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                   QEraseMsgResponse& rsp) {
    EraseAndBlock(e, rsp, QSegmentConfig::Current().Common_Element_Erase_Seg);
    rsp.Animate(flow.prefinedAnim().GemErase(e));
}

void QMsgUtil::Coin(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    EraseAndBlock(e, rsp, QSegmentConfig::Current().Common_Element_Erase_Seg);
    // Whether the bonus round is running is read at the moment of the hit and passed on, so the
    // animation follows the state at that time.
    rsp.Animate(flow.prefinedAnim().CoinErase(e, flow.isInBonusMode()));
}

void QMsgUtil::Fish(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // The block time is the one set for diamonds, so changing that setting also changes how long a
    // fish keeps its square busy.
    EraseAndBlock(e, rsp, QSegmentConfig::Current().DIAMOND_ERASE_MIN_BLOCK_SEG);
    rsp.Animate(flow.prefinedAnim().FishCollect(e, 0.0f));
}

void QMsgUtil::JewelryBox(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                          QEraseMsgResponse& rsp) {
    EraseAndBlock(e, rsp, QSegmentConfig::Current().Common_Element_Erase_Seg);
    // The item named for collection is the pearl, not the box that was hit.
    rsp.Animate(flow.prefinedAnim().CollectTargetAndEraseWithFx(e, N::PEARL, "shell_collect", 0.0f));
}

// Collectors that stay on the board.

void QMsgUtil::WaterPond(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    // The pond is never erased and has no level to lose, so every hit counts one more piece of
    // bread.
    rsp.Target(N::BREAD);
    rsp.Animate(flow.prefinedAnim().WaterCollect(e));
}

void QMsgUtil::MouseHole(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    auto* hole = dynamic_cast<QEraseMouseHoleElement*>(e.get());
    // Only a hole that shows its mouse reacts. Two hits in a row therefore count one mouse: the
    // first sets the state to waiting, and the second returns here.
    if (hole == nullptr || hole->holeState() != QEraseMouseHoleElement::HoleState::MOUSE) return;
    // The mouse runs off at once, so that a second blast of the same step finds the hole waiting.
    hole->SetHoleState(QEraseMouseHoleElement::HoleState::WAIT);
    rsp.Target(N::MOUSE);
    rsp.Animate(flow.prefinedAnim().MouseCollect(e));
}

// Obstacles that count every hit of one step together.

void QMsgUtil::Cake(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // The level is captured at the hit, because by the time the animation is made the action has
    // already overwritten the stored one. If it was 3 and the action runs with 1, the cake is set
    // to 1 and the animation is told it started from 3.
    int levelWhenHit = e->GetCommonValue(Key::LEVEL);
    QEraseFlow* owner = &flow;
    rsp.AddEraseAction(
        e, levelWhenHit, msg.color,
        [e, owner, levelWhenHit](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction&, int current) {
            e->SetCommonValue(Key::LEVEL, current);
            owner->AddAnim(owner->prefinedAnim().CakeErase(e, levelWhenHit));
            // Only a remaining count of exactly 0 removes the cake; at higher counts it stays and
            // its square is not blocked.
            if (current == 0) EraseAndBlock(e, r, QSegmentConfig::Current().Common_Element_Erase_Seg);
        });
}

void QMsgUtil::Pudding(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp) {
    // Works like the cake, except that the animation goes through the response and is added after
    // the erase.
    int levelWhenHit = e->GetCommonValue(Key::LEVEL);
    QEraseFlow* owner = &flow;
    rsp.AddEraseAction(
        e, levelWhenHit, msg.color,
        [e, owner, levelWhenHit](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction&, int current) {
            e->SetCommonValue(Key::LEVEL, current);
            if (current == 0) EraseAndBlock(e, r, QSegmentConfig::Current().Common_Element_Erase_Seg);
            r.Animate(owner->prefinedAnim().PuddingErase(e, levelWhenHit));
        });
}

void QMsgUtil::Button(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    int levelWhenHit = e->GetCommonValue(Key::LEVEL);
    QEraseFlow* owner = &flow;
    rsp.AddEraseAction(
        e, levelWhenHit, msg.color,
        [e, owner, levelWhenHit](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction&, int current) {
            e->SetCommonValue(Key::LEVEL, current);
            // The cell's count of needed hits is refreshed after the new level is stored, so it is
            // worked out from the current value. The element may have no cell, hence the check.
            if (QEraseCell* cell = e->currentCell()) cell->UpdateNeedErasedTimes();
            QEraseMap& map = owner->eraseMap();
            owner->AddAnim(owner->prefinedAnim().ButtonErase(map, e, levelWhenHit));
            if (current > 0) return;
            EraseAndBlock(e, r, QSegmentConfig::Current().Common_Element_Erase_Seg);
            // Only the hit that uses up the last level sets off the other buttons; a button that
            // is merely worn down starts no chain.
            r.Pattern(QPatternHelper::TriggerOtherButtons(map, *e));
        });
}

void QMsgUtil::AppleBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    // The apples are counted in the box object itself and not in the common level value, so the
    // cast has to succeed before anything is registered.
    auto* box = dynamic_cast<QEraseAppleBoxElement*>(e.get());
    if (box == nullptr) return;
    QEraseFlow* owner = &flow;
    rsp.AddEraseAction(e, box->appleCount(), msg.color,
                       [box, e, owner](QEraseMsgResponse& r, QEraseMsgResponse::EraseAction&, int current) {
                           // The old count is read when the action runs, before it is overwritten.
                           // Going from 5 to 2, the animation is told 3, and the loop runs over 2,
                           // 3 and 4 to count three apples.
                           int old = box->appleCount();
                           box->SetAppleCount(current);
                           owner->AddAnim(owner->prefinedAnim().AppleBox(e, old - current));
                           for (int i = current; i < old; ++i) r.Target(N::APPLE);
                           if (current == 0) r.Erase(e);
                       });
}

void QMsgUtil::ColorBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    // The last argument selects the box animation and the full-screen wave on emptying. It must
    // agree with the class named in the template, as nothing else ties the two together.
    ColorSlots<QEraseColorBoxElement>(e, msg, flow, rsp, N::COLOR_ROCKET, true);
}

void QMsgUtil::ColorBottle(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp) {
    // With false the shared code plays the bottle animation and, once no colour is left, erases
    // the bottle without a wave.
    ColorSlots<QEraseColorBottleElement>(e, msg, flow, rsp, N::BOTTLE, false);
}
