// Reactions of the elements that make something elsewhere when hit: generators that throw a new
// element onto another cell, spreaders that send foam, honey or grass to their surroundings, the
// colour-layered rainbow cake, the safe box, and the actions that turn the spreaders' messages and a
// button's chain into effects on a cell.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseElementCreator.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/model/QEraseSafeBoxElement.h"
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

int Seg(std::uint32_t ticks) { return static_cast<int>(ticks); }

QElementName LowerLevel(QElementName name) { return static_cast<QElementName>(static_cast<int>(name) - 1); }

void StepDown(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp) {
    QPredefinedAnim* anims = &flow.prefinedAnim();
    rsp.Modify(e, LowerLevel(e->name()), 0.0f,
               [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement, float delay) {
                   return anims->ModifyWithCfg(oldElement, newElement, delay);
               });
}

// The element-table row of a name; its level and layer decide how a generator behaves.
std::shared_ptr<const QTableM3Element::Entry> RowOf(QElementName name) {
    return QTableManager::Instance().GetM3ElementByID(name);
}

// The first cell a level's introduction reserved for this kind of throw, if any.
QCoordinate IntroCell(QEraseFlow& flow, const std::string& key) {
    auto cells = flow.runtime().GetAndFinishIntroCell(key);
    if (cells && !cells->empty()) return cells->front();
    return QCoordinate::invalid;
}

// A thrown element lands a little before its flight ends, so that the view and the board meet.
float LandingDelay(int flightTicks) {
    return std::max(0.0f, QSegmentConfig::Current().SecPerSeg() * static_cast<float>(flightTicks) - 0.05f);
}

// The new element takes every group id of the effect that made it, so that the rest of that effect
// does not hit it at once.
std::function<void(const QEraseElementPtr&)> TakeGroups(std::uint32_t begin, std::uint32_t end) {
    return [begin, end](const QEraseElementPtr& made) {
        if (begin == 0 || begin > end) return;
        for (std::uint32_t id = begin;; ++id) {
            made->HandleMsg(id);
            if (id == end) break;
        }
    };
}

// Foam, honey and grass spread onto a cell unless the floor layer that holds them is taken.
void Spread(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow, QEraseMsgResponse& rsp,
            QElementLayer layer, QElementName name,
            QEraseAnims (QPredefinedAnim::*anim)(const QEraseElementPtr&, float)) {
    QEraseMap& map = flow.eraseMap();
    if (map.GetElement(e->coordinate(), layer)) return;
    QPredefinedAnim* anims = &flow.prefinedAnim();
    rsp.Gen(
        e->coordinate(), name, 0.0f, {},
        [anims, anim](const QEraseElementPtr& made, float delay) { return (anims->*anim)(made, delay); },
        TakeGroups(msg.ignore_begin, msg.ignore_end));
}

// A bubble forms only round an object still there when the step is applied, so a bubble aimed at a
// piece the same step cleared does not form.
bool CanGenerateBubble(QEraseMap& board, QCoordinate co) {
    return static_cast<bool>(board.GetElement(co, QElementLayer::OBJECT));
}

// The towel order of the colours, walked from its last entry: the colour a colourless hit takes off.
int ColorIndexToTake(int mask) {
    const std::vector<int>& order = QEraseDefine::GetTowelColors();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((mask & (1 << *it)) != 0) return *it;
    return -1;
}

}  // namespace

// Spreaders.

void QMsgUtil::SpreadSandJar(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    if (e->name() != N::SPREAD_SAND_JAR1) {
        StepDown(e, flow, rsp);
        return;
    }
    rsp.Erase(e);
    QPatternHelper::Coordinates cells;
    rsp.Pattern(QPatternHelper::EraseSpreadSandJar(flow.eraseMap(), e->coordinate(), cells, msg.group_id));
    rsp.Animate(flow.prefinedAnim().SpreadSandJarErase(e, cells));
}

void QMsgUtil::HoneyJar(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    rsp.Erase(e);
    rsp.Pattern(QPatternHelper::EraseHoneyJar(flow.eraseMap(), e->coordinate(), msg.group_id));
    rsp.Animate(flow.prefinedAnim().HoneyJarErase(e));
}

void QMsgUtil::FlowerPot(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    if (e->name() != N::FLOWERPOT1) {
        StepDown(e, flow, rsp);
        return;
    }
    QEraseMsgPtr grass = QPatternHelper::EraseFlowerPot(flow.eraseMap(), e->coordinate(), msg.group_id);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().Normal_Element_Erase_Seg));
    rsp.Pattern(grass);
    rsp.Animate(flow.prefinedAnim().FlowerPotErase(e, !grass || grass->elements.empty()));
}

// Obstacles with layers of their own.

void QMsgUtil::SafeBox(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                       QEraseMsgResponse& rsp) {
    auto* box = dynamic_cast<QEraseSafeBoxElement*>(e.get());
    if (box == nullptr) return;
    if (box->layerCount() > 1) {
        int before = box->layerCount();
        box->EraseOneLayer();
        flow.AddAnim(flow.prefinedAnim().SafeBoxEraseOneLayer(e, before));
        return;
    }
    rsp.Erase(e);
    rsp.Animate(flow.prefinedAnim().EraseWithCfg(e, 0.0f));
}

void QMsgUtil::RainBowCake(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp) {
    int mask = e->GetCommonValue(Key::COLOR);
    if (mask == 0) {
        const std::string& text = e->param();
        std::from_chars(text.data(), text.data() + text.size(), mask);
    }
    int index = msg.color;
    if (index <= 0) {
        int taken = ColorIndexToTake(mask);
        if (taken >= 0) index = taken;
    }
    if (index >= 0 && index < 31) mask &= ~(1 << index);
    e->SetCommonValue(Key::COLOR, mask);
    // Only the None bit left: every colour layer is gone.
    bool erased = mask == 1;
    if (erased) rsp.Erase(e);
    rsp.Target(N::TOWEL);
    rsp.Animate(flow.prefinedAnim().RainBowErase(e, index, erased));
}

// Generators.

void QMsgUtil::CollectionGen(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    auto row = RowOf(e->name());
    if (row && row->Level() >= 2) {
        rsp.Modify(e, static_cast<QElementName>(static_cast<int>(row->Id()) - 1), 0.0f);
        return;
    }
    QEraseMap& map = flow.eraseMap();
    QCoordinate target = IntroCell(flow, "collection_gen");
    if (target == QCoordinate::invalid)
        target = QMapPickUtil::CollectionGen(map, e->coordinate(), rsp.GetUnstableCoodinats());
    QElementName piece = N::NULL_;
    if (e->name() == N::COLLECTION1_GEN1) piece = N::COLLECTION1;
    if (e->name() == N::COLLECTION2_GEN1) piece = N::COLLECTION2;
    if (e->name() == N::COLLECTION3_GEN1) piece = N::COLLECTION3;
    if (target == QCoordinate::invalid) {
        // Nowhere to throw it: the generator becomes its piece.
        rsp.Modify(e, piece, 0.0f);
        return;
    }
    const QSegmentConfig& config = QSegmentConfig::Current();
    QEraseElementPtr old = map.GetElement(target, QElementLayer::OBJECT);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(config.Collection_Min_Block_Seg));
    int flight = 0;
    rsp.Animate(flow.prefinedAnim().CollectionGen(e, target, piece, flight));
    float delay = LandingDelay(flight);
    if (old) {
        QPredefinedAnim* anims = &flow.prefinedAnim();
        rsp.Modify(old, piece, delay,
                   [anims](const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement, float d) {
                       return anims->ModifyDirectly(oldElement, newElement, d);
                   });
        rsp.BlockCell(old->coordinate(), flight + Seg(config.Collection_Replace_Block));
    } else {
        rsp.Gen(target, piece, delay);
    }
}

void QMsgUtil::GiftBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp) {
    if (e->name() != N::GIFT_BOX1) {
        StepDown(e, flow, rsp);
        return;
    }
    QEraseMap& map = flow.eraseMap();
    QCoordinate target = IntroCell(flow, "giftbox");
    if (target == QCoordinate::invalid)
        target = QMapPickUtil::GiftBoxDrop(map, e->coordinate(), rsp.GetUnstableCoodinats());
    QElementName drop = map.creator().GiftBoxDrop();
    if (target == QCoordinate::invalid) {
        rsp.Modify(e, drop, 0.0f);
        return;
    }
    const QSegmentConfig& config = QSegmentConfig::Current();
    auto row = RowOf(drop);
    QElementLayer layer = row ? row->Layer() : QElementLayer::OBJECT;
    QEraseElementPtr old = map.GetElement(target, layer);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(config.Collection_Min_Block_Seg));
    int flight = 0;
    rsp.Animate(flow.prefinedAnim().GiftBox(e, target, drop, flight));
    rsp.BlockCell(target, flight + Seg(config.Collection_Replace_Block));
    std::uint32_t groupId = msg.group_id;
    auto takeHit = [groupId](const QEraseElementPtr& made) { made->HandleMsg(groupId); };
    float delay = LandingDelay(flight);
    if (old)
        rsp.Modify(old, drop, delay, {}, takeHit);
    else
        rsp.Gen(target, drop, delay, {}, {}, takeHit);
}

void QMsgUtil::BubbleMachine(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    QEraseMap& map = flow.eraseMap();
    int level = e->GetCommonValue(Key::LEVEL);
    std::vector<float> delays;
    if (level > 1) {
        e->SetCommonValue(Key::LEVEL, level - 1);
        rsp.Animate(flow.prefinedAnim().BubbleMachineErase(e, map, nullptr, delays));
        return;
    }
    // The machine fills up again at once, so that a second hit of the same step counts anew.
    auto row = RowOf(e->name());
    e->SetCommonValue(Key::LEVEL, row ? row->Level() : 1);
    QMapPickUtil::Coordinates targets;
    if (auto intro = flow.runtime().GetAndFinishIntroCell("bubble_machine"); intro && !intro->empty())
        targets = *intro;
    else
        targets = QMapPickUtil::GenBubble(map);
    if (targets.empty()) return;
    std::vector<QEraseElementPtr> bubbled;
    bubbled.reserve(targets.size());
    for (QCoordinate co : targets) bubbled.push_back(map.GetElement(co, QElementLayer::OBJECT));
    rsp.Animate(flow.prefinedAnim().BubbleMachineErase(e, map, &bubbled, delays));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        float delay = i < delays.size() ? delays[i] : 0.0f;
        rsp.Gen(targets[i], N::BUBBLE, delay, CanGenerateBubble);
    }
}

// Named actions.

void QMsgUtil::GenSpreadSand(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    Spread(e, msg, flow, rsp, QElementLayer::ICE, N::FOAM, &QPredefinedAnim::GenFoam);
}

void QMsgUtil::GenHoney(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    Spread(e, msg, flow, rsp, QElementLayer::JELLY, N::HONEY, &QPredefinedAnim::GenHoney);
}

void QMsgUtil::GenSpecialGrass(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                               QEraseMsgResponse& rsp) {
    Spread(e, msg, flow, rsp, QElementLayer::ICE, N::SPECIAL_GRASS, &QPredefinedAnim::GenSpecialGrass);
}

void QMsgUtil::ButtonTrigger(const QEraseElementPtr& e, const QEraseMsg& /*msg*/, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    QEraseMap& map = flow.eraseMap();
    QEraseMsgPtr next = QPatternHelper::TriggerOtherButtons(map, *e);
    rsp.Erase(e);
    rsp.Animate(flow.prefinedAnim().ButtonErase(map, e));
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().Common_Element_Erase_Seg));
    rsp.Pattern(next);
}
