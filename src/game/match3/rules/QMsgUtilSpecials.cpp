// Reactions of the special pieces: lines, bombs, the colour special, the square special with its
// planes, the match bomb and the energy bomb; the hits a square's plane brings when it carries a
// line or a bomb; and the colour combinations that turn pieces into specials.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Log.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMap.h"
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

constexpr std::string_view kRocketBlast = "fx_dj_daodan_boom";

int Seg(std::uint32_t ticks) { return static_cast<int>(ticks); }

// The first list is taken by value, so the caller's own list stays whole and can still be queued
// separately afterwards.
QEraseMsgList Joined(QEraseMsgList first, const QEraseMsgList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool CellHasJam(const QEraseMap& map, QCoordinate co) {
    const QEraseCell* cell = map.GetCell(co);
    return cell != nullptr && cell->hasJam();
}

// Replaces the piece with the named element while its variant still takes effect, so a fish or a
// move is not lost in the turn. The piece is not passed to Erase, and a plain piece goes through
// NormalSpecialMagicTurn without effect.
void TurnInto(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow, QEraseMsgResponse& rsp,
              QElementName name) {
    QPredefinedAnim* anim = &flow.prefinedAnim();
    rsp.Modify(e, name, 0.0f, [anim](const QEraseElementPtr& old, const QEraseElementPtr& made, float delay) {
        return anim->MagicTurnElement(old, made, delay);
    });
    QMsgUtil::NormalSpecialMagicTurn(e, msg, flow, rsp, 0.0f);
}

}  // namespace

// Default reactions of special pieces.

void QMsgUtil::Line_H(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    QCoordinate left, right;
    // EraseH also fills left and right, the ends given to the animation, so it must run before
    // LineHErase. The first false keeps the line's own square among the hits; EnergyBomb passes
    // true there for its column to leave the centre out.
    QEraseMsgList msgs =
        QPatternHelper::EraseH(flow.eraseMap(), e->coordinate(), left, right, msg.hasJam, false, false, 0);
    QPatternHelper::PreEraseElement(*e, flow, rsp, msgs);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(config.LINE_ERASE_MIN_BLOCK_SEG + config.LINE_ERASE_WAIT_SEG));
    rsp.Pattern(msgs);
    rsp.Animate(flow.prefinedAnim().LineHErase(e, left, right, -1, true, true, kRocketBlast));
}

// Column twin of Line_H, with up and down as the ends; a change of order or timing in one belongs
// in the other too.
void QMsgUtil::Line_V(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    QCoordinate up, down;
    QEraseMsgList msgs =
        QPatternHelper::EraseV(flow.eraseMap(), e->coordinate(), up, down, msg.hasJam, false, false, 0);
    QPatternHelper::PreEraseElement(*e, flow, rsp, msgs);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(config.LINE_ERASE_MIN_BLOCK_SEG + config.LINE_ERASE_WAIT_SEG));
    rsp.Pattern(msgs);
    rsp.Animate(flow.prefinedAnim().LineVErase(e, up, down, -1, true, true, kRocketBlast));
}

void QMsgUtil::Bomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                    QEraseMsgResponse& rsp) {
    // One area feeds both the hits and the blast animation, so what the player sees agrees with
    // the squares that are hit.
    QMapPickUtil::Coordinates area = QMapPickUtil::Bomb(flow, e->coordinate(), false);
    QEraseMsgList msgs = QPatternHelper::EraseBomb(flow.eraseMap(), e->coordinate(), area, msg.hasJam, 0);
    QPatternHelper::PreEraseElement(*e, flow, rsp, msgs);
    rsp.Erase(e);
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().BOMB_ERASE_MIN_BLOCK_SEG));
    rsp.Animate(flow.prefinedAnim().BombErase(e, area, "m3_bomb"));
    rsp.Pattern(msgs);
}

void QMsgUtil::Color_Erase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow&,
                           QEraseMsgResponse& rsp) {
    // The colour-erase step picks the colour and sends the rays.
    rsp.Erase(e);
    rsp.MagicErase(e, 0, msg.hasJam, "");
}

void QMsgUtil::Square_Erase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    QEraseMap& map = flow.eraseMap();
    const QCoordinate co = e->coordinate();
    QPatternHelper::Coordinates area;
    // Builds the small cross first, because the area it fills is needed by the jam and by the
    // choice of targets for the planes, which are sent out afterwards.
    QEraseMsgList msgs = QPatternHelper::EraseSquare(map, *e, area, config.Square_Erase_Delay);
    const QCoordinate self[] = {co};
    // The jam is queued with delay 0 while the hits are given Square_Erase_Delay, so it is not
    // laid after them. The result can be null, which also tells the target pick below that no jam
    // is spreading.
    QEraseMsgPtr jam = QPatternHelper::CreateJamArea(map, co, 0, area, msg.hasJam, self);
    // A copy, so that PreEraseElement can be given the jam together with the hits while msgs stays
    // without it; otherwise the jam would be queued twice below.
    QEraseMsgList marked = msgs;
    if (jam) marked.push_back(jam);
    QPatternHelper::PreEraseElement(*e, flow, rsp, marked);
    // The planes look for cells the small cross does not reach.
    for (QCoordinate hit : area) rsp.AddRocketCoordinate(hit, false);
    // One target more than the rocket count is asked for, so a count of 2 asks for 3. The loop
    // below runs over what comes back, and an empty result leaves just the cross.
    auto targets = QMapPickUtil::GetRocketTarget(co, flow.runtime(), map, jam != nullptr,
                                                 QEraseDefine::GetRocketCount(flow.runtime()) + 1,
                                                 &rsp.rocketCoordinateTimes());
    rsp.Erase(e);
    rsp.Animate(flow.prefinedAnim().SmallCrossErase(e, 0.0f, "fx_shizi_A", "m3_small_bomb"));
    rsp.Animate(flow.prefinedAnim().NoEffectErase(e, true, 0.0f));
    rsp.Pattern(msgs);
    rsp.Pattern(jam);
    const bool carriesJam = msg.hasJam || CellHasJam(map, co);
    for (QCoordinate target : targets) {
        // Asked for once per target, so each plane gets its own arrival tick. The hit, the flight,
        // the rocket target and the block must share this t, or the square could be hit before the
        // plane arrives or released too early.
        std::uint32_t t = QPatternHelper::GetNextRocketDelay(flow.timeline().CurrentTick());
        rsp.Pattern(QPatternHelper::EraseSquareSquare_SingleCell(map, target, t));
        rsp.Animate(flow.prefinedAnim().FlyPlane(e, "fx_cross_extra",
                                                 config.SecPerSeg() * static_cast<float>(t), target, flow));
        rsp.RocketTarget(target, t);
        rsp.AddRocketCoordinate(target, false);
        // The plane holds the whole object it lands on, not just the square it aims at.
        if (const QEraseElementPtr& object = map.GetElement(target, QElementLayer::OBJECT)) {
            // An object covering four squares gets four blocks of t ticks, although the plane's
            // hit is queued for the target square alone.
            for (QCoordinate covered : object->GetCoordinates()) rsp.BlockCell(covered, Seg(t));
        } else {
            rsp.BlockCell(target, Seg(t));
        }
        // The comparison below avoids unsigned wrap-around: with a lead of 8 ticks, t = 20 gives
        // 12, and t = 5 gives 0 rather than a huge delay.
        if (map.GetCell(target) != nullptr && carriesJam) {
            // Jam reaches the target just before the plane does.
            std::uint32_t early = t > config.JAM_GEN_PRE_SEG ? t - config.JAM_GEN_PRE_SEG : 0;
            rsp.Pattern(QPatternHelper::CreateEraseMsg(QEraseDefine::MSG_CREATE_JAM, {target}, early, 0));
        }
    }
}

void QMsgUtil::MatchBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp) {
    QEraseMap& map = flow.eraseMap();
    // The bomb is erased whatever the shape of the match; a three, or a hit with no pattern name,
    // ends after this and its animation.
    rsp.Erase(e);
    rsp.Animate(flow.prefinedAnim().NormalErase(e, 0.0f, false, 1));
    if (msg.name == PatternName::NONE || msg.name == PatternName::THREE) return;
    // Matched in a larger shape, it fires along the lines of the match it is the centre of.
    if (QMapPickUtil::IsMatchBombCenter(msg, *e, true)) {
        // The true passed to EraseH leaves out the bomb's own square, which is already erased
        // above. The two centre tests are independent, so a bomb at the crossing of a row and a
        // column fires both ways.
        QCoordinate left, right;
        rsp.Pattern(QPatternHelper::EraseH(map, e->coordinate(), left, right, msg.hasJam, true, false, 0));
        rsp.Animate(flow.prefinedAnim().LineHErase(e, left, right, -1, true, true, kRocketBlast));
    }
    if (QMapPickUtil::IsMatchBombCenter(msg, *e, false)) {
        QCoordinate up, down;
        rsp.Pattern(QPatternHelper::EraseV(map, e->coordinate(), up, down, msg.hasJam, true, false, 0));
        rsp.Animate(flow.prefinedAnim().LineVErase(e, up, down, -1, true, true, kRocketBlast));
    }
}

// The stored energy decides: above zero the hit only plays the energy animation and the bomb
// stays; at zero it fires along its row and column; below zero it is logged and nothing else
// happens. The energy is read here, not changed.
void QMsgUtil::EnergyBomb(const QEraseElementPtr& e, const QEraseMsg&, QEraseFlow& flow,
                          QEraseMsgResponse& rsp) {
    const auto* bomb = dynamic_cast<const QEraseEnergyBombElement*>(e.get());
    if (bomb == nullptr) return;
    QPredefinedAnim& anim = flow.prefinedAnim();
    if (bomb->energy() > 0) {
        rsp.Animate(anim.IncreaseEnergy(e, 0.0f));
        return;
    }
    if (bomb->energy() < 0) {
        base::Log::Error("能量值小于0！出问题了");
        return;
    }
    QEraseMap& map = flow.eraseMap();
    const QCoordinate co = e->coordinate();
    bool hasJam = QPatternHelper::HasJamsInElements(map, {e.get()});
    // A full bomb breaks the chain that holds it.
    if (const QEraseElementPtr& chain = map.GetElement(co, QElementLayer::LOCK_CHAIN)) {
        // The reference chain may point at the map's own slot; the copy keeps the element in hand
        // while it is erased, blocked and animated.
        QEraseElementPtr held = chain;
        rsp.Erase(held);
        rsp.BlockCell(held->coordinate(), Seg(QSegmentConfig::Current().Normal_Element_Erase_Seg));
        rsp.Animate(anim.EraseWithCfg(held, 0.0f));
    }
    QCoordinate left, right, up, down;
    QEraseMsgList row = QPatternHelper::EraseH(map, co, left, right, hasJam, false, false, 0);
    // The centre is hit once, by the row.
    QEraseMsgList column = QPatternHelper::EraseV(map, co, up, down, hasJam, true, false, 0);
    // Row and column go in as one list, so this call sees the complete cross; each is still queued
    // on its own below.
    QPatternHelper::PreEraseElement(*e, flow, rsp, Joined(row, column));
    rsp.Erase(e);
    rsp.Animate(anim.IncreaseEnergy(e, 0.0f));
    rsp.Animate(anim.NormalErase(e, 0.0f, false, 1));
    rsp.Pattern(row);
    rsp.Pattern(column);
    rsp.Animate(anim.LineHErase(e, left, right, 1, false, true, kRocketBlast));
    rsp.Animate(anim.LineVErase(e, up, down, 1, false, true, kRocketBlast));
}

// Named actions: a square's plane carrying a line or a bomb, and the colour combinations.

void QMsgUtil::SquareLineH(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp) {
    // Here e only marks the starting square: unlike in Line_H it gets no Erase or PreEraseElement,
    // but the row's hits include its square. The block leaves out LINE_ERASE_WAIT_SEG.
    QCoordinate left, right;
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().LINE_ERASE_MIN_BLOCK_SEG));
    rsp.Pattern(
        QPatternHelper::EraseH(flow.eraseMap(), e->coordinate(), left, right, msg.hasJam, false, false, 0));
    rsp.Animate(flow.prefinedAnim().LineHErase(e, left, right, -1, true, true, kRocketBlast));
}

void QMsgUtil::SquareLineV(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp) {
    QCoordinate up, down;
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().LINE_ERASE_MIN_BLOCK_SEG));
    rsp.Pattern(
        QPatternHelper::EraseV(flow.eraseMap(), e->coordinate(), up, down, msg.hasJam, false, false, 0));
    rsp.Animate(flow.prefinedAnim().LineVErase(e, up, down, -1, true, true, kRocketBlast));
}

// The blast of Bomb without the removal: e is not passed to Erase or PreEraseElement and just
// marks the middle of the area.
void QMsgUtil::SquareBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp) {
    QMapPickUtil::Coordinates area = QMapPickUtil::Bomb(flow, e->coordinate(), false);
    rsp.BlockCell(e->coordinate(), Seg(QSegmentConfig::Current().BOMB_ERASE_MIN_BLOCK_SEG));
    rsp.Animate(flow.prefinedAnim().BombErase(e, area, "m3_bomb"));
    rsp.Pattern(QPatternHelper::EraseBomb(flow.eraseMap(), e->coordinate(), area, msg.hasJam, 0));
}

// The direction is drawn anew on each call, so pieces turned by the same combination can point
// different ways.
void QMsgUtil::MagicTurnLineErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                  QEraseMsgResponse& rsp) {
    // One line in three turns vertical.
    QElementName name = QEraseRandom::Range(0, 2) == 0 ? QElementName::LINE_V : QElementName::LINE_H;
    TurnInto(e, msg, flow, rsp, name);
}

void QMsgUtil::MagicTurnBombErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                  QEraseMsgResponse& rsp) {
    TurnInto(e, msg, flow, rsp, QElementName::BOMB);
}

void QMsgUtil::MagicTurnSquareErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                    QEraseMsgResponse& rsp) {
    TurnInto(e, msg, flow, rsp, QElementName::SQUARE_ERASE);
}
