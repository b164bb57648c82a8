// Reactions of the playable pieces: a coloured piece clearing, a piece with a variant granting a
// move, sending a fish or bursting like a snowball, matched pieces forming a special, jam spreading
// into an empty square and the bonus phase turning a piece into a special.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

using Variant = QEraseNormalElement::NormalElementVariant;

int IndexOf(const std::vector<QCoordinate>& cells, QCoordinate co) {
    auto found = std::find(cells.begin(), cells.end(), co);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

// The pieces of a three clear one after the other, a vertical three from the top down.
float ThreeStagger(const QEraseMsg& msg, QCoordinate co) {
    if (msg.name != PatternName::THREE || msg.elements.size() != 3) return 0.0f;
    int i = IndexOf(msg.elements, co);
    if (i < 0) return 0.0f;
    bool vertical = msg.elements[0].x == msg.elements[1].x;
    // A horizontal three waits 0, 0.08 and 0.16 seconds for indexes 0, 1 and 2; a vertical one
    // waits 0.16, 0.08 and 0, so its last listed piece goes first.
    return vertical ? 0.16f - 0.08f * static_cast<float>(i) : 0.08f * static_cast<float>(i);
}

// A delay in seconds as whole ticks, cut towards zero.
std::uint32_t TicksOf(float seconds) {
    // At 0.05 seconds per tick, a delay of 0.16 gives 3.2 and so 3 ticks. Negative results become
    // 0, since casting a negative float to an unsigned type is undefined.
    float ticks = seconds / QSegmentConfig::Current().SecPerSeg();
    return ticks > 0.0f ? static_cast<std::uint32_t>(ticks) : 0u;
}

// The variant of a piece with one; None for every other element.
Variant VariantOf(const QEraseElement& e) {
    const auto* normal = dynamic_cast<const QEraseNormalElement*>(&e);
    return normal != nullptr ? normal->variant() : Variant::None;
}

// Starts the effect of the piece's variant but does not erase the piece; callers queue that
// themselves. With eraseView the effect also plays the piece's removal. Callers that show it
// merging or turning pass false, or it would be animated twice.
void VariantEffect(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow, QEraseMsgResponse& rsp,
                   float delay, bool eraseView) {
    switch (VariantOf(*e)) {
        case Variant::Move:
            QMsgUtil::NormalSpecialMove(e, flow, rsp, delay, eraseView);
            break;
        case Variant::Fish:
            QMsgUtil::NormalSpecialFish(e, flow, msg, rsp, delay, eraseView);
            break;
        case Variant::Snow:
            QMsgUtil::NormalSpecialSnow(e, flow, rsp, delay, eraseView);
            break;
        default:
            break;
    }
}

// The new element takes every group id of the effect that made it, so that the rest of that effect
// does not hit it at once.
std::function<void(const QEraseElementPtr&)> TakeGroups(std::uint32_t begin, std::uint32_t end) {
    // Both ends count: 7 to 9 marks ids 7, 8 and 9, and begin above end marks none. The loop
    // leaves on equality, after handling the id, because an id <= end test would never fail when
    // end is the largest 32-bit value.
    return [begin, end](const QEraseElementPtr& made) {
        if (begin > end) return;
        for (std::uint32_t id = begin;; ++id) {
            made->HandleMsg(id);
            if (id == end) break;
        }
    };
}

int Seg(std::uint32_t ticks) { return static_cast<int>(ticks); }

}  // namespace

// Shared effects of the pieces with a variant.

void QMsgUtil::NormalSpecialMove(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp,
                                 float delay, bool eraseView) {
    // The move itself is granted when the piece leaves the board.
    rsp.Animate(flow.prefinedAnim().EraseAddMove(e, delay, eraseView));
}

// Sends one fish to a single picked cell and queues the hit there for the tick on which it lands.
void QMsgUtil::NormalSpecialFish(const QEraseElementPtr& e, QEraseFlow& flow, const QEraseMsg& msg,
                                 QEraseMsgResponse& rsp, float delay, bool eraseView) {
    QEraseMap& map = flow.eraseMap();
    auto targets = QMapPickUtil::GetRocketTarget(e->coordinate(), flow.runtime(), map, msg.hasJam, 1,
                                                 &rsp.rocketCoordinateTimes());
    // With nothing to aim at there is no flight and no hit, but the piece must still vanish from
    // view when no other animation removes it.
    if (targets.empty()) {
        if (eraseView) rsp.Animate(flow.prefinedAnim().NormalErase(e, 0.0f, false, 1));
        return;
    }
    QCoordinate target = targets.front();
    // PurpleFish receives flight and can change it, so the landing tick is computed after that
    // call. With 3 ticks of delay and a flight of 20, the hit and the rocket target both get 23.
    std::uint32_t flight = 0;
    rsp.Animate(flow.prefinedAnim().PurpleFish(e, target, flight, eraseView, delay));
    std::uint32_t t = TicksOf(delay) + flight;
    rsp.Pattern(QPatternHelper::EraseSquareSquare_SingleCell(map, target, t));
    rsp.RocketTarget(target, t);
    rsp.AddRocketCoordinate(target, false);
}

// The squares that Erase3x3 puts in area decide what follows: if there are none, the method ends
// with no burst, no jam and no removal animation. Erasing the piece is left to the caller.
void QMsgUtil::NormalSpecialSnow(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp,
                                 float delay, bool eraseView) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    QEraseMap& map = flow.eraseMap();
    std::uint32_t t = TicksOf(delay) + config.Square_Erase_Delay;
    QPatternHelper::Coordinates area;
    QEraseMsgList msgs = QPatternHelper::Erase3x3(map, *e, area, t);
    if (area.empty()) return;
    const QEraseCell* cell = map.GetCell(e->coordinate());
    QEraseMsgPtr jam = QPatternHelper::CreateJamArea(map, e->coordinate(), config.Square_Double_Erase_Delay,
                                                     area, cell != nullptr && cell->hasJam());
    rsp.Animate(flow.prefinedAnim().SmallCrossErase(e, delay, "FX_blue_qier_shiziboom", "m3_snow_ball_boom"));
    rsp.Pattern(msgs);
    rsp.Pattern(jam);
    QPatternHelper::PreEraseElement(*e, flow, rsp, msgs);
    if (eraseView) rsp.Animate(flow.prefinedAnim().NoEffectErase(e, true, 0.0f));
}

void QMsgUtil::NormalSpecialMagicTurn(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                      QEraseMsgResponse& rsp, float delay) {
    if (e->group() != QElementGroup::NORMAL_SPECIAL) return;
    VariantEffect(e, msg, flow, rsp, delay, false);
}

// Handles one piece of the match per call. The piece on msg.center is erased and makes the special
// in its place; any other is erased and moves towards the centre. Past the bonus limit it returns
// before the erase, so the piece stays.
void QMsgUtil::GenByPattern(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QElementName name, QEraseMsgResponse& rsp) {
    // Bonus mode stops making specials once it has made its share.
    if (flow.IsBonusTimeReachMax()) return;
    const QSegmentConfig& config = QSegmentConfig::Current();
    const QCoordinate co = e->coordinate();
    int index = IndexOf(msg.elements, co);
    // In a vertical match of five, index 0 becomes 4 and index 4 becomes 0. The cap matters from
    // six pieces on: index 0 would become 5 and is held at 4. A horizontal match keeps its index
    // as found.
    const int count = static_cast<int>(msg.elements.size());
    // A vertical match slides in from the top: the order along it is counted from the other end.
    if (count >= 2 && msg.elements[0].x == msg.elements[1].x) index = std::min(4, count - 1 - index);
    // Index 2 starts its variant effect after 0.15 seconds. The view is left alone because
    // CombieToSpecial or CombieErase animates the piece below.
    if (e->group() == QElementGroup::NORMAL_SPECIAL)
        VariantEffect(e, msg, flow, rsp, static_cast<float>(index) * 0.075f, false);
    rsp.Erase(e);
    // The callback given to Gen captures this raw pointer without owning it, so the animation
    // object must live until the response has run the callback.
    QPredefinedAnim* anim = &flow.prefinedAnim();
    if (co != msg.center) {
        rsp.Animate(anim->CombieToSpecial(e, msg.center, index));
        rsp.BlockCell(co, Seg(config.Combie_Special_Block_Seg));
        return;
    }
    rsp.Animate(anim->CombieErase(e, index));
    rsp.Gen(
        co, name, 0.0f, {},
        [anim](const QEraseElementPtr& made, float delay) { return anim->CombieTurn(made, delay); },
        TakeGroups(msg.ignore_begin, msg.ignore_end));
    // Reached by the centre piece alone, so a match reports one new special however many pieces it
    // has.
    rsp.GenSpecial();
    rsp.BlockCell(co, Seg(config.Combie_Special_Block_Seg));
}

// Default reactions of pieces.

void QMsgUtil::Empty(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&, QEraseMsgResponse&) {}

// The stagger delays only the animation; the erase and the length of the block are the same for
// all three pieces of a three.
void QMsgUtil::Normal(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    float delay = ThreeStagger(msg, e->coordinate());
    rsp.Erase(e);
    rsp.Animate(
        flow.prefinedAnim().NormalErase(e, delay, msg.name != PatternName::NONE, flow.comboEraseRound()));
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().Normal_Element_Erase_Seg));
}

void QMsgUtil::NormalSpecial(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    VariantEffect(e, msg, flow, rsp, ThreeStagger(msg, e->coordinate()), true);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().Normal_Element_Erase_Seg));
}

// Named actions of pieces.

void QMsgUtil::Ignore(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&, QEraseMsgResponse&) {}

// This and the four Gen methods after it, up to GenSquareErase, differ only in the element name;
// shared rules belong in GenByPattern.
void QMsgUtil::GenBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp) {
    GenByPattern(e, msg, flow, QElementName::BOMB, rsp);
}

void QMsgUtil::GenLineH(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    GenByPattern(e, msg, flow, QElementName::LINE_H, rsp);
}

void QMsgUtil::GenLineV(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp) {
    GenByPattern(e, msg, flow, QElementName::LINE_V, rsp);
}

void QMsgUtil::GenColorErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QEraseMsgResponse& rsp) {
    GenByPattern(e, msg, flow, QElementName::COLOR_ERASE, rsp);
}

void QMsgUtil::GenSquareErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp) {
    GenByPattern(e, msg, flow, QElementName::SQUARE_ERASE, rsp);
}

// The element e only supplies the square: it is neither erased nor blocked here, and the jam is
// added alongside it.
void QMsgUtil::GenJam(const QEraseElementPtr& e, const QEraseMsg&, QEraseFlow& flow, QEraseMsgResponse& rsp) {
    // Jam spreads over the floor; a square that already has a floor tile keeps it.
    if (flow.eraseMap().GetElement(e->coordinate(), QElementLayer::ICE)) return;
    QPredefinedAnim* anim = &flow.prefinedAnim();
    rsp.Gen(e->coordinate(), QElementName::JAM, 0.0f, {},
            [anim](const QEraseElementPtr& made, float delay) { return anim->GenJam(made, delay); });
}

void QMsgUtil::TurnSpecial(const QEraseElementPtr& e, const QEraseMsg&, QEraseFlow& flow,
                           QEraseMsgResponse& rsp) {
    static const std::vector<QElementName> names{QElementName::LINE_H, QElementName::LINE_V,
                                                 QElementName::BOMB};
    // Weights pair up with names by position, so both lists must keep the same length. Equal
    // weights give each special one chance in three.
    static const std::vector<int> weights{10, 10, 10};
    QElementName name = QEraseRandom::RandomElementByWeight(names, weights);
    QPredefinedAnim* anim = &flow.prefinedAnim();
    rsp.Modify(e, name, 0.0f, [anim](const QEraseElementPtr& old, const QEraseElementPtr& made, float delay) {
        return anim->BonusModeTurnSpecial(old, made, delay);
    });
}
