/*
 * Turns the swap of two pieces into entries in the move's response. DoSwap gets an action name for
 * the pair of groups, finds the function in a fixed map and runs it. The area combinations first
 * collect their messages, then run the look-ahead, which also sets IS_TRIGGERED on the pieces, and
 * then write verdict, erases, animations and messages. Colour specials take a path without that
 * look-ahead. Square combinations go on to launch planes, and there the order is strict: the
 * blast's cells are recorded in the response before targets are picked, and launching yields the
 * delays that the hits need.
 */
#include <tsl/ordered_map.h>

#include <set>
#include <string>

#include "base/Log.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QSwapOverUtil.h"

// The swap actions that the swap table names, in three families:
//   a plain move ("Default");
//   one special set off by a plain piece ("LineH", "LineV", "Bomb", "SquareBase", "EraseColor");
//   two specials combined (lines, bombs, colours and squares with each other).
// Every action only writes into the move's response; the swap segment reads the verdict back.

using Key = QEraseElement::CommonIntKey;
using Coordinates = std::vector<QCoordinate>;

namespace {

using ActionMap = tsl::ordered_map<std::string, QSwapOverUtil::QSwapAction>;

bool IsTriggered(const QEraseElement& e) { return e.GetCommonValue(Key::IS_TRIGGERED) != 0; }

// The first list is taken by value, so the caller's own list stays whole: LineCross joins rows and
// columns for the look-ahead and then writes both separately.
QEraseMsgList Concat(QEraseMsgList first, const QEraseMsgList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Null becomes an empty list rather than a list holding null, so a combination without jam can be
// joined and written like any other.
QEraseMsgList One(const QEraseMsgPtr& msg) {
    if (!msg) return {};
    return {msg};
}

// The look-ahead of a combination is computed once, from the moved piece, and only when neither
// piece was already reached by an earlier chain; the other piece is then marked as spent too.
template <typename BeforeMark = void (*)()>
void PreEraseGuard(
    const QEraseElementPtr& from, const QEraseElementPtr& to, QEraseFlow& bundle, QEraseMsgResponse& rsp,
    const QEraseMsgList& msgs, BeforeMark beforeMark = [] {}) {
    // One marked piece is enough to stop here. Then no flag changes and beforeMark does not run
    // either, so whatever a caller puts in it is tied to the look-ahead taking place.
    if (IsTriggered(*from) || IsTriggered(*to)) return;
    QPatternHelper::PreEraseElement(*from, bundle, rsp, msgs);
    beforeMark();
    to->SetCommonValue(Key::IS_TRIGGERED, 1);
}

// The raw pointers are borrowed for the length of this call; from and to keep the pieces alive.
bool HasJam(QEraseFlow& bundle, const QEraseElementPtr& from, const QEraseElementPtr& to) {
    return QPatternHelper::HasJamsInElements(bundle.eraseMap(), {from.get(), to.get()});
}

// A plain piece sets off the special it was swapped with. The matches the swap made are stamped
// around the special's group ids, so that a special they create is not hit by this blast.
void FireOneSpecial(const QEraseElementPtr& from, const QEraseElementPtr& to, const QEraseMsgList& patterns,
                    QEraseFlow& bundle, QEraseMsgResponse& rsp, QElementGroup group,
                    QMsgUtil::QMsgAction fire) {
    rsp.SwapReversible();
    // Begin and End have to stay paired around both the matches and the blast. A return added
    // between them would leave the matches' messages stamped with an open range.
    QEraseMsgResponse::IgnoreNextGroupIdBegin(patterns);
    rsp.Pattern(patterns);
    // Only the moved piece is tested. If it is not of the wanted group, the other is taken to be
    // the special without a check, so the action must be bound to pairs that contain one. If both
    // are of the group, the moved piece fires.
    const QEraseElementPtr& special = from->group() == group ? from : to;
    // The swap message is what the handler works from. Without one the blast is skipped, but the
    // closing call below still runs and the matches still count.
    if (QEraseMsgPtr swap = QPatternHelper::SwapPattern(bundle.eraseMap(), *from, *to))
        fire(special, *swap, bundle, rsp);
    QEraseMsgResponse::IgnoreNextGroupIdEnd(patterns);
}

// A colour special with a line, bomb or square: every piece of one colour turns into the
// partner's kind and goes off.
void ColorTurn(const QEraseElementPtr& from, const QEraseElementPtr& to, const QEraseMsgList& patterns,
               QEraseFlow& bundle, QEraseMsgResponse& rsp, std::string_view turnMsg, bool irreversible) {
    // The player may drag either piece, so the roles are sorted out first. If a bomb is moved onto
    // a colour special, from is the bomb, colorPiece refers to `to` and partner refers to `from`.
    // Both are references to the parameters, not new owners.
    const QEraseElementPtr& colorPiece = from->group() == QElementGroup::COLOR_ERASE ? from : to;
    const QEraseElementPtr& partner = colorPiece == from ? to : from;
    QPredefinedAnim& anim = bundle.prefinedAnim();
    const bool hasJam = HasJam(bundle, from, to);
    if (irreversible)
        rsp.SwapIrreversible();
    else
        rsp.SwapReversible();
    rsp.SpecialSwap().Pattern(patterns).Erase(colorPiece).Erase(partner);
    rsp.Animate(anim.NormalErase(partner, 0.0f, false, 1));
    // These are filled by MagicTurnSpecial and read by the animation and the blocks below, so that
    // call has to come before both. The values set here are what remains if it changes nothing.
    Coordinates targets;
    QPatternHelper::Ticks delays;
    QPatternHelper::Ticks rayTimes;
    std::uint32_t rayFinishTime = 0;
    std::uint32_t triggerFinishTime = 0;
    int color = 1;
    rsp.Pattern(QPatternHelper::MagicTurnSpecial(turnMsg, bundle.eraseMap(), *from, *partner, hasJam, targets,
                                                 delays, rayTimes, rayFinishTime, triggerFinishTime, color));
    rsp.Animate(anim.MagicErase(from, colorPiece, targets, delays, rayTimes, rayFinishTime, color, turnMsg));
    // Both swapped cells are held for the same time, taken from triggerFinishTime; rayFinishTime
    // only goes to the animation.
    rsp.BlockCell(colorPiece->coordinate(), static_cast<int>(triggerFinishTime));
    rsp.BlockCell(partner->coordinate(), static_cast<int>(triggerFinishTime));
}

// Planes take off from the moved piece one after another; the pacing is shared by every rocket
// of the board, so that their landings never fall in the same tick.
std::vector<std::uint32_t> LaunchRockets(const QEraseElementPtr& from, const Coordinates& targets,
                                         QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    // Entry i belongs to targets[i]. Callers index the two lists together, so each target must add
    // exactly one delay, in order.
    std::vector<std::uint32_t> delays;
    const float secPerSeg = QSegmentConfig::Current().SecPerSeg();
    for (QCoordinate t : targets) {
        // Asked once per target and kept, because the pacing is shared and a second request could
        // give another value. The hit message has to use the same delay as the flight.
        const std::uint32_t delay = QPatternHelper::GetNextRocketDelay(bundle.timeline().CurrentTick());
        // The delay counts segments while the animation wants seconds. If a segment lasted 0.02 s,
        // a delay of 12 would become 0.24 s.
        rsp.Animate(bundle.prefinedAnim().FlyPlane(from, "fx_cross_extra",
                                                   secPerSeg * static_cast<float>(delay), t, bundle));
        delays.push_back(delay);
    }
    return delays;
}

}  // namespace

// Lookup

QSwapOverUtil::QSwapAction QSwapOverUtil::FindAction(std::string_view name) {
    // The 17 names the swap table may hold; no other name is bound.
    static const ActionMap actions{
        {"Default", &Default},
        {"LineH", &LineH},
        {"LineV", &LineV},
        {"Bomb", &Bomb},
        {"EraseColor", &EraseColor},
        {"LineCross", &LineCross},
        {"LineBomb", &LineBomb},
        {"LineColor", &LineColor},
        {"SuperBomb", &SuperBomb},
        {"BombColor", &BombColor},
        {"FullScreen", &FullScreen},
        {"SquareBase", &SquareBase},
        {"SquareLineH", &SquareLineH},
        {"SquareLineV", &SquareLineV},
        {"SquareBomb", &SquareBomb},
        {"SquareColor", &SquareColor},
        {"SuperSquare", &SuperSquare},
    };
    // The map is keyed by std::string, hence the copy of the view. The match is exact, including
    // case: "lineh" would not find "LineH".
    auto it = actions.find(std::string(name));
    return it == actions.end() ? nullptr : it->second;
}

QEraseMsgResponse& QSwapOverUtil::DoSwap(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                         const QEraseMsgList& patterns, QEraseFlow& bundle,
                                         QEraseMsgResponse& rsp) {
    // The moved piece's group picks the row and the other's the column, so dragging a line onto a
    // bomb and a bomb onto a line read different cells. GetActionName falls back to "Default" for
    // a missing row, column or cell, so a null action below means that a cell holds a name the map
    // lacks.
    const std::string name = GetActionName(from->GetGroupString(), to->GetGroupString());
    QSwapAction action = FindAction(name);
    if (action == nullptr) {
        // The verdict stays invalid, so the swap is undone.
        base::Log::Error("No swap action: " + name);
        return rsp;
    }
    action(from, to, patterns, bundle, rsp);
    return rsp;
}

// A plain move

void QSwapOverUtil::Default(const QEraseElementPtr& /*from*/, const QEraseElementPtr& /*to*/,
                            const QEraseMsgList& patterns, QEraseFlow& /*bundle*/, QEraseMsgResponse& rsp) {
    // A swap of two pieces that makes no match is not a move, so it is sent back and nothing else
    // is written.
    if (patterns.empty()) {
        rsp.SwapBack();
        return;
    }
    rsp.SwapReversible().Pattern(patterns);
}

// One special set off by a plain piece

void QSwapOverUtil::LineH(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    // The group tells which of the two pieces fires and the function says how, so both arguments
    // must name the same kind. The three wrappers that follow keep the same pairing.
    FireOneSpecial(from, to, patterns, bundle, rsp, QElementGroup::LINE_H, &QMsgUtil::Line_H);
}

void QSwapOverUtil::LineV(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    FireOneSpecial(from, to, patterns, bundle, rsp, QElementGroup::LINE_V, &QMsgUtil::Line_V);
}

void QSwapOverUtil::Bomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                         const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    FireOneSpecial(from, to, patterns, bundle, rsp, QElementGroup::BOMB, &QMsgUtil::Bomb);
}

void QSwapOverUtil::SquareBase(const QEraseElementPtr& from, const QEraseElementPtr& to,
                               const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    FireOneSpecial(from, to, patterns, bundle, rsp, QElementGroup::SQUARE_ERASE, &QMsgUtil::Square_Erase);
}

// The colour special takes the partner's colour; the matches the partner made are left out,
// since its colour goes anyway.
void QSwapOverUtil::EraseColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                               const QEraseMsgList& /*patterns*/, QEraseFlow& bundle,
                               QEraseMsgResponse& rsp) {
    const QEraseElementPtr& colorPiece = from->group() == QElementGroup::COLOR_ERASE ? from : to;
    const QEraseElementPtr& partner = colorPiece == from ? to : from;
    QEraseMap& map = bundle.eraseMap();
    const bool hasJam = HasJam(bundle, from, to);
    // Jam starts from the colour special's own cell with no delay. It is written before the erase
    // entries and in both modes, bot and play.
    const QCoordinate cell = colorPiece->coordinate();
    if (hasJam) rsp.Pattern(QPatternHelper::CreateJamPattern({cell}, cell, 0));
    Coordinates targets;
    // Starts as the partner's colour and is also an output of the colour erase below. MagicErase
    // reads partner->color() afresh, so a change made there reaches only the neighbour check at
    // the end.
    int color = partner->color();
    if (bundle.isAiDecision) {
        // The bot values the move now; in play the colour erase runs as its own segment.
        QPatternHelper::Ticks delays;
        QPatternHelper::Ticks flyTimes;
        std::uint32_t rayFinishTime = 0;
        rsp.Pattern(QPatternHelper::EraseColor(map, *colorPiece, partner->color(), hasJam, nullptr, 0,
                                               targets, delays, flyTimes, rayFinishTime, color));
    }
    // Written for the bot as well as in play. Only the colour special is erased by name here; the
    // partner gets no erase of its own, unlike in ColorTurn.
    rsp.SwapReversible().Erase(colorPiece).MagicErase(colorPiece, partner->color(), hasJam, "");
    if (!bundle.isAiDecision) return;
    // The bot also holds the neighbours that the erased pieces would notify, as play would.
    std::vector<QCoordinate> neighbours;
    // Targets close together share neighbours, and each cell should be held once. Targets (2,3)
    // and (4,3) both reach (3,3): the second insert fails and the cell is not listed again. The
    // vector keeps the order in which cells were found.
    std::set<std::pair<int, int>> seen;
    for (QCoordinate t : targets) {
        for (QDirection dir : {QDirection::TOP, QDirection::BOTTOM, QDirection::LEFT, QDirection::RIGHT}) {
            const QCoordinate n = t + dir;
            if (seen.insert({n.x, n.y}).second) neighbours.push_back(n);
        }
    }
    for (QCoordinate n : neighbours) {
        // Neighbours are computed without regard to the board's edge, so a target at the border
        // can yield a coordinate with no cell; the null test drops it. Of the rest, only cells
        // where something takes the neighbour message for this colour are held.
        const QEraseCell* c = map.GetCell(n);
        if (c != nullptr && c->MsgTarget(QEraseDefine::MSG_NEIGHBOR_NOTIFY, color) != nullptr)
            rsp.BlockCell(n, 34);
    }
}

// Two specials combined

void QSwapOverUtil::LineCross(const QEraseElementPtr& from, const QEraseElementPtr& to,
                              const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    const QEraseMap& map = bundle.eraseMap();
    const QCoordinate moved = from->coordinate();
    const bool hasJam = HasJam(bundle, from, to);
    QCoordinate left, right, up, down;
    // Row and column both run through the cell the moved piece now stands in. The calls also fill
    // the four end points that the animation needs, so they must come before it.
    QEraseMsgList rows = QPatternHelper::EraseH(map, moved, left, right, hasJam, false, false, 0);
    QEraseMsgList columns = QPatternHelper::EraseV(map, moved, up, down, hasJam, true, false, 0);
    // The look-ahead gets the same lists that are written to the response below, so what it marks
    // agrees with what the blast will hit.
    PreEraseGuard(from, to, bundle, rsp, Concat(rows, columns));
    rsp.SwapIrreversible().SpecialSwap().Pattern(patterns).Erase(to).Erase(from).Pattern(rows).Pattern(
        columns);
    rsp.Animate(bundle.prefinedAnim().LineCross(from, to, left, right, up, down));
}

void QSwapOverUtil::LineBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                             const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    const QEraseMap& map = bundle.eraseMap();
    const QCoordinate moved = from->coordinate();
    const bool hasJam = HasJam(bundle, from, to);
    Coordinates cells;
    // Fills cells, from which the edges for the animation are worked out below.
    QEraseMsgList lines = QPatternHelper::EraseThreeLine(map, moved, cells);
    QEraseMsgList jam = QPatternHelper::CreateJamThreeLine(map, moved, hasJam);
    PreEraseGuard(from, to, bundle, rsp, Concat(lines, jam));
    rsp.SwapIrreversible().SpecialSwap().Pattern(patterns).Erase(to).Erase(from).Pattern(lines).Pattern(jam);
    rsp.Animate(
        bundle.prefinedAnim().ThreeLineErase(from, to, QMapPickUtil::GetThreeLineEdges(map, cells, moved)));
}

void QSwapOverUtil::LineColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                              const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    // The last argument picks the verdict: lines and bombs turned by a colour special stay
    // reversible, while SquareColor passes true and becomes irreversible.
    ColorTurn(from, to, patterns, bundle, rsp, QEraseDefine::MSG_MAGIC_TURN_LINE, false);
}

void QSwapOverUtil::BombColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                              const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    ColorTurn(from, to, patterns, bundle, rsp, QEraseDefine::MSG_MAGIC_TURN_BOMB, false);
}

void QSwapOverUtil::SquareColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    ColorTurn(from, to, patterns, bundle, rsp, QEraseDefine::MSG_MAGIC_TURN_SQUARE, true);
}

void QSwapOverUtil::SuperBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                              const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    const QCoordinate moved = from->coordinate();
    // The cells are picked once and serve both the messages and the animation, so what is shown
    // and what is hit cover the same area.
    Coordinates cells = QMapPickUtil::SuperBomb(bundle, moved);
    QEraseMsgList msgs =
        QPatternHelper::EraseSuperBomb(bundle.eraseMap(), moved, cells, HasJam(bundle, from, to));
    PreEraseGuard(from, to, bundle, rsp, msgs);
    rsp.SwapIrreversible().SpecialSwap().Pattern(patterns).Erase(from).Erase(to);
    rsp.Animate(bundle.prefinedAnim().SuperBombErase(from, to, cells));
    rsp.Pattern(msgs);
}

void QSwapOverUtil::FullScreen(const QEraseElementPtr& from, const QEraseElementPtr& to,
                               const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    const QCoordinate moved = from->coordinate();
    // One list of cells feeds both the erases and the jam, so jam cannot reach a cell that the
    // blast was not given.
    Coordinates cells = QMapPickUtil::FullScreen(bundle.eraseMap());
    QEraseMsgList msgs = QPatternHelper::EraseFullScreen(cells, moved, 0);
    QEraseMsgList jam = QPatternHelper::CreateJamFullScreen(cells, moved, HasJam(bundle, from, to));
    PreEraseGuard(from, to, bundle, rsp, Concat(msgs, jam));
    // Unlike SuperBomb and the line combinations, this one reports a reversible swap.
    rsp.SwapReversible().SpecialSwap().Pattern(patterns).Erase(from).Erase(to);
    rsp.Animate(bundle.prefinedAnim().FullScreenErase(from, to, 0));
    rsp.Pattern(msgs).Pattern(jam);
}

void QSwapOverUtil::SquareLineH(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    // One target gets the line message and the rocket count comes on top. With a count of 2, three
    // targets are asked for: the first gets the line, the other two a single-cell hit.
    SquareCombo(
        from, to, patterns, bundle, rsp,
        {1, QEraseDefine::GetRocketCount(bundle.runtime()), std::string(QEraseDefine::MSG_SQUARE_LINE_H)});
}

void QSwapOverUtil::SquareLineV(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    SquareCombo(
        from, to, patterns, bundle, rsp,
        {1, QEraseDefine::GetRocketCount(bundle.runtime()), std::string(QEraseDefine::MSG_SQUARE_LINE_V)});
}

void QSwapOverUtil::SquareBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                               const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    SquareCombo(
        from, to, patterns, bundle, rsp,
        {1, QEraseDefine::GetRocketCount(bundle.runtime()), std::string(QEraseDefine::MSG_SQUARE_BOMB)});
}

// The square's cross goes off where the pieces met and its plane carries the partner's blast to
// the best cell of the board; extra planes clear one cell each.
void QSwapOverUtil::SquareCombo(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& resp,
                                const SquareCombErase& comb) {
    // The square is recognised by name here, not by group. If the moved piece is not one, the
    // other is taken to be the square without a test.
    const QEraseElementPtr& square = from->name() == QElementName::SQUARE_ERASE ? from : to;
    const QEraseElementPtr& partner = square == from ? to : from;
    QEraseMap& map = bundle.eraseMap();
    const QSegmentConfig& config = QSegmentConfig::Current();
    const QCoordinate moved = from->coordinate();
    const QCoordinate other = to->coordinate();
    const bool hasJam = HasJam(bundle, from, to);

    Coordinates area;
    // The cross is centred on the moved piece, whether that is the square or its partner. The call
    // collects the cells it covers in area.
    QEraseMsgList areaMsgs = QPatternHelper::EraseSquare(map, *from, area, config.Square_Erase_Delay);
    // The two swapped cells join the area before the jam is built and before the cells are counted
    // against the planes; added later, they would be missing from both.
    area.push_back(moved);
    area.push_back(other);
    const QCoordinate movedOnly[] = {moved};
    QEraseMsgPtr jam = QPatternHelper::CreateJamArea(map, moved, 0, area, hasJam, movedOnly);
    // The square's own cells count against the planes, which look for cells not hit yet.
    PreEraseGuard(from, to, bundle, resp, Concat(areaMsgs, One(jam)), [&] {
        // The guard calls this at once, so capturing by reference is sound. It is skipped along
        // with the look-ahead if either piece was already marked.
        for (QCoordinate cell : area) resp.AddRocketCoordinate(cell, false);
    });
    // Must follow the guard, since the search is handed the response's record of rocket cells,
    // which the guard's callback has just extended.
    Coordinates targets =
        QMapPickUtil::GetRocketTarget(moved, bundle.runtime(), map, hasJam, comb.baseCount + comb.extraCount,
                                      &resp.rocketCoordinateTimes());

    QPredefinedAnim& anim = bundle.prefinedAnim();
    resp.SwapIrreversible().SpecialSwap().Erase(from);
    resp.Animate(anim.SmallCrossErase(from, 0.0f, "fx_shizi_A", "m3_small_bomb"));
    // The square goes without an effect of its own because the cross is already shown at the moved
    // piece; the partner gets the ordinary erase.
    resp.Animate(anim.NoEffectErase(square, true, 0.0f));
    resp.Erase(to);
    resp.Animate(anim.NormalErase(partner, 0.0f, false, 1));
    resp.BlockCell(moved, static_cast<int>(config.Normal_Element_Erase_Seg));
    resp.BlockCell(other, static_cast<int>(config.Normal_Element_Erase_Seg));
    resp.Pattern(patterns).Pattern(areaMsgs).Pattern(One(jam));

    // Launching comes before the hits are written, since it hands out the delay that each hit, jam
    // and target entry below is timed by.
    const std::vector<std::uint32_t> delays = LaunchRockets(from, targets, bundle, resp);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QCoordinate t = targets[i];
        const std::uint32_t delay = delays[i];
        resp.RocketTarget(t, delay);
        // Jam lands a tick before the plane, so the plane's own hit spreads it no further.
        if (jam && map.GetCell(t) != nullptr)
            resp.Pattern(QPatternHelper::CreateJamPattern({t}, t, delay - 1));
        const Coordinates one{t};
        // The partner's blast goes to the front of the list. With baseCount 1 and extraCount 2,
        // index 0 gets comb.msg and indexes 1 and 2 a plain hit. If fewer targets were found, the
        // plain hits are the ones to drop out.
        if (static_cast<int>(i) < comb.baseCount)
            resp.Pattern(QPatternHelper::SquareCombPattern(&one, t, comb.msg, delay));
        else
            resp.Pattern(QPatternHelper::EraseSquareSquare_SingleCell(map, t, delay));
    }
}

// Two squares: a 3 x 3 blast and three planes that clear one cell each.
void QSwapOverUtil::SuperSquare(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp) {
    QEraseMap& map = bundle.eraseMap();
    const QSegmentConfig& config = QSegmentConfig::Current();
    const QCoordinate moved = from->coordinate();
    const QCoordinate other = to->coordinate();
    const bool hasJam = HasJam(bundle, from, to);

    Coordinates area;
    QEraseMsgList areaMsgs = QPatternHelper::Erase3x3(map, *from, area, config.Square_Double_Erase_Delay);
    // Jam is given both swapped cells here, where SquareCombo passes only the moved one. Blast and
    // jam also share one delay, so neither runs ahead of the other.
    const QCoordinate both[] = {moved, other};
    QEraseMsgPtr jam =
        QPatternHelper::CreateJamArea(map, moved, config.Square_Double_Erase_Delay, area, hasJam, both);
    // Kept in a variable because the look-ahead below is asked for twice with the same messages.
    const QEraseMsgList lookAhead = Concat(areaMsgs, One(jam));
    if (!IsTriggered(*from) && !IsTriggered(*to)) {
        QPatternHelper::PreEraseElement(*from, bundle, rsp, lookAhead);
        from->SetCommonValue(Key::IS_TRIGGERED, 1);
        to->SetCommonValue(Key::IS_TRIGGERED, 1);
    }
    // Asked once more: this still looks ahead when only the other square had been reached before.
    QPatternHelper::PreEraseElement(*from, bundle, rsp, lookAhead);
    // Done whether or not the pieces were marked, and before the targets are picked, so that the
    // planes take the blast's cells into account.
    for (QCoordinate cell : area) rsp.AddRocketCoordinate(cell, false);
    // Three planes belong to the combination and the rocket count adds to them: a count of 0 asks
    // for 3 targets, a count of 2 for 5.
    Coordinates targets = QMapPickUtil::GetRocketTarget(moved, bundle.runtime(), map, hasJam,
                                                        QEraseDefine::GetRocketCount(bundle.runtime()) + 3,
                                                        &rsp.rocketCoordinateTimes());

    QPredefinedAnim& anim = bundle.prefinedAnim();
    rsp.SwapIrreversible().SpecialSwap().Pattern(patterns).Erase(from);
    rsp.Animate(anim.Square3x3Erase(from));
    // Both squares vanish without an effect of their own, since the 3 x 3 blast is shown in their
    // place.
    rsp.Animate(anim.NoEffectErase(from, true, 0.0f));
    rsp.Erase(to);
    rsp.Animate(anim.NoEffectErase(to, true, 0.0f));
    rsp.Pattern(areaMsgs).Pattern(One(jam));

    const std::vector<std::uint32_t> delays = LaunchRockets(from, targets, bundle, rsp);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QCoordinate t = targets[i];
        // No target is favoured here: each gets a single-cell hit at its own plane's delay. Jam
        // follows with the same delay, but only if the blast made jam and the target has a cell.
        rsp.Pattern(QPatternHelper::EraseSquareSquare_SingleCell(map, t, delays[i]));
        if (jam && map.GetCell(t) != nullptr)
            rsp.Pattern(QPatternHelper::CreateJamPattern({t}, t, delays[i]));
    }
}
