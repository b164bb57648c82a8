/*
 * Builds the messages that clear, jam or trigger squares of the board, and times them so that an
 * effect spreads instead of striking everywhere at once. Squares come from the caller or from
 * QMapPickUtil, and their distance from the centre is turned into a delay with the lengths in
 * QSegmentConfig. The builders return messages and leave the acting to whoever handles them. Erase
 * messages of one blast share a group id from a global counter; the tick of the next rocket
 * landing is shared as well. The look-ahead at the end runs the same builders to foretell chain
 * reactions, marking elements and cells on the way.
 */
#include "game/match3/rules/QPatternHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QSegmentConfig.h"

// Sections: counters and pacing; matches; single messages; lines and boosters; bombs, squares and
// full-screen waves; three lines; colour rays; jars and flowerpots; the look-ahead.

namespace {

using Tick = std::uint32_t;
using Key = QEraseElement::CommonIntKey;

const QSegmentConfig& Config() { return QSegmentConfig::Current(); }

// A coordinate for which the map has no cell counts as free of jam, so callers need not test for
// that first.
bool CellHasJam(const QEraseMap& map, QCoordinate co) {
    const QEraseCell* cell = map.GetCell(co);
    return cell != nullptr && cell->hasJam();
}

// Hands the message back so that a freshly built one can be wrapped right inside push_back. The
// message must not be null, since it is written to unchecked.
QEraseMsgPtr Grouped(QEraseMsgPtr msg, std::uint32_t group) {
    msg->group_id = group;
    return msg;
}

// A message has one delay for all its squares, so a sweep that reaches its squares at different
// ticks needs one message per square.
QEraseMsgPtr At(std::string_view kind, QCoordinate co, Tick delay, Tick count) {
    return QPatternHelper::CreateEraseMsg(kind, {co}, delay, count);
}

// A diagonal step counts as one, so equal values form square rings: an offset of (1, 1) gives 1
// and (2, 1) gives 2. Bombs and the three-line blast multiply this number into their delays.
int Ring(QCoordinate a, QCoordinate b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// Jam that a sweep picks up from a jam square and lays on the later squares that can hold it, a
// little ahead of their erase. With stopAtBlock a square that cannot hold jam ends the carry when
// blasts stop there too.
void CarryJam(bool& carrying, const QEraseCell& cell, Tick delay, QEraseMsgList& msgs, bool stopAtBlock) {
    // The square where jam is picked up gets no message, because it is jammed already; laying
    // starts with the next one. The flag lives with the caller for the whole sweep, so squares
    // must be handed in flying order. With jam only on the third of five squares, the fourth and
    // fifth may receive some, the first two never.
    if (!carrying) {
        carrying = cell.hasJam() && cell.canSpreadJam();
        return;
    }
    // Squares already jammed are passed without a second message. One that cannot hold jam is
    // skipped, and unless stopAtBlock applies the carry goes on behind it.
    if (cell.canSpreadJam()) {
        if (!cell.hasJam())
            msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, cell.coordinate(), delay,
                              Config().LINE_ERASE_MIN_BLOCK_SEG));
    } else if (stopAtBlock && cell.exploreBlock()) {
        carrying = false;
    }
}

// A ray takes longer the farther it flies, up to its cap.
Tick FlyTime(QCoordinate from, QCoordinate to) {
    const QSegmentConfig& config = Config();
    // Measured between map positions, not in squares, so the speed is map units per tick. The cast
    // drops the fraction: 450 units at a speed of 100 take 4 ticks.
    const float distance = glm::length(from.ToMapPosition() - to.ToMapPosition());
    const auto ticks = static_cast<Tick>(distance / static_cast<float>(config.MAGIC_ERASE_RAY_SPEED));
    return std::min(config.MAGIC_ERASE_RAY_MAX_SEG, ticks);
}

}  // namespace

// Counters and pacing.

std::uint32_t QPatternHelper::GetUniqueId() { return ++G_id; }

// Tells the id handed out last without using up a new one.
std::uint32_t QPatternHelper::GetCurrentId() { return G_id; }

// Ids start over here, so an id kept from before a Reset can equal one given out after it.
void QPatternHelper::Reset() {
    G_id = 0;
    G_nextRocketTargetTick = 0;
}

// Spaces out rocket landings. The result is the flight time for a rocket leaving at tick,
// stretched when the usual flight would land before the earliest free landing tick. Say the flight
// takes 30 ticks and landings must be 5 apart: a first rocket at tick 100 flies 30 and reserves
// 135 for the next; a second at tick 100 then flies 35, lands at 135 and moves the reservation to
// 140. Each call books a landing, so call it once per rocket.
std::uint32_t QPatternHelper::GetNextRocketDelay(std::uint32_t tick) {
    const QSegmentConfig& config = Config();
    std::uint32_t plane = config.Square_Plane_Seg;
    if (G_nextRocketTargetTick >= tick + plane) plane = G_nextRocketTargetTick - tick;
    G_nextRocketTargetTick = tick + plane + config.Square_Plane_Min_Explore_Interval_Seg;
    return plane;
}

// Saves the rocket pacing so that RecoveryValue can put it back after calls to GetNextRocketDelay
// in between. Clearing first means that just the latest recording is kept.
void QPatternHelper::RecorderValue() {
    g_values.clear();
    g_values.push_back(G_nextRocketTargetTick);
}

void QPatternHelper::RecoveryValue() {
    // A recording is used up by restoring it. A second recovery without a new recording changes
    // nothing.
    if (g_values.empty()) return;
    G_nextRocketTargetTick = g_values.front();
    g_values.pop_front();
}

// The common origin of the messages here. The text is copied into the message, so the view need
// not outlive the call, and the squares are moved in. Group, centre, colour and the other fields
// keep the defaults of QEraseMsg until the caller sets them.
QEraseMsgPtr QPatternHelper::CreateEraseMsg(std::string_view msg, Coordinates elements,
                                            std::uint32_t segDelay, std::uint32_t segCount) {
    auto m = std::make_shared<QEraseMsg>();
    m->msg = std::string(msg);
    m->elements = std::move(elements);
    m->segDelay = segDelay;
    m->segCount = segCount;
    return m;
}

// Matches.

QEraseMsgList QPatternHelper::PatternMsgs(const QEraseMap& map, const std::vector<QErasePattern>& patterns) {
    QEraseMsgList msgs;
    for (const QErasePattern& pattern : patterns) {
        // The erase of a match is put in the list before its jam, and patterns keep the order in
        // which they came in.
        CombieErasePattern(pattern, msgs);
        AddMatchJamPattern(map, pattern, msgs);
    }
    return msgs;
}

void QPatternHelper::CombieErasePattern(const QErasePattern& pattern, QEraseMsgList& msgs) {
    auto m = CreateEraseMsg(QEraseDefine::MsgFromPattern(pattern.name), pattern.elements, 0,
                            Config().Combie_Special_Seg);
    // Every match gets an id of its own, even when several are found together, so their messages
    // can be told apart.
    m->group_id = GetUniqueId();
    m->name = pattern.name;
    m->center = pattern.center;
    msgs.push_back(std::move(m));
}

void QPatternHelper::AddMatchJamPattern(const QEraseMap& map, const QErasePattern& pattern,
                                        QEraseMsgList& msgs) {
    // A nameless pattern spreads no jam, although CombieErasePattern still makes an erase message
    // for it.
    if (pattern.name == PatternName::NONE) return;
    const std::string& kind = QEraseDefine::MsgFromPattern(pattern.name);
    // Only the first jam square of the match decides whether the match spreads jam.
    for (QCoordinate co : pattern.elements) {
        const QEraseCell* cell = map.GetCell(co);
        if (cell == nullptr || !cell->hasJam()) continue;
        // Asks which element on the jammed square would take the match message. If there is none,
        // or it cannot be matched, the whole match lays no jam, even if a later square has jam
        // too.
        const QEraseElement* receiver = cell->MsgTarget(kind, 0);
        if (receiver == nullptr || !receiver->canMatch()) return;
        // Squares outside the map are left out of the jam message, while the erase message keeps
        // the full list of the pattern.
        Coordinates cells;
        for (QCoordinate c : pattern.elements)
            if (map.IsInside(c)) cells.push_back(c);
        msgs.push_back(CreateJamPattern(std::move(cells), pattern.center, 0));
        return;
    }
}

// Single messages.

QEraseMsgPtr QPatternHelper::HoldElementMsg(QCoordinate cos, std::uint32_t segCount) {
    // Carries no action beyond its length: the message occupies the square for segCount ticks.
    return CreateEraseMsg(QEraseDefine::MSG_EMPTY, {cos}, 0, segCount);
}

// The id comes from the caller rather than from the counter, so the notice stays tied to the blast
// that caused it. NeighborPattern does the same.
QEraseMsgPtr QPatternHelper::SameLevelPattern(QCoordinate co, std::uint32_t msgGroupId) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_OTHER_LEVEL_NOTIFY, {co}, 0, 0);
    m->center = co;
    m->group_id = msgGroupId;
    return m;
}

QEraseMsgPtr QPatternHelper::NeighborPattern(const Coordinates& cells, std::uint32_t msgGroupId, int color) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_NEIGHBOR_NOTIFY, cells, 0, 0);
    m->group_id = msgGroupId;
    m->color = color;
    return m;
}

QEraseMsgPtr QPatternHelper::SwapPattern(const QEraseMap& map, const QEraseElement& from,
                                         const QEraseElement& to) {
    // A special swapped onto anything fires where it started; otherwise the partner is hit.
    const QCoordinate hit =
        QEraseDefine::IsSpecialElement(from.group()) ? from.coordinate() : to.coordinate();
    auto m = CreateEraseMsg(QEraseDefine::MSG_SWAP, {hit}, 0, 0);
    // Jam on either of the two squares is enough, whichever of them the message is addressed to.
    m->hasJam = CellHasJam(map, from.coordinate()) || CellHasJam(map, to.coordinate());
    return m;
}

QEraseMsgPtr QPatternHelper::DoubleTapPattern(QCoordinate c) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_DOUBLE_TAP, {c}, 0, 0);
    m->center = c;
    m->group_id = GetUniqueId();
    return m;
}

// No group id is set here, so the jam does not belong to the blast that it accompanies. A caller
// that wants them tied together has to set the id itself.
QEraseMsgPtr QPatternHelper::CreateJamPattern(Coordinates cos, QCoordinate center, std::uint32_t delay) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_CREATE_JAM, std::move(cos), delay, 0);
    m->center = center;
    return m;
}

QEraseMsgPtr QPatternHelper::SpadeTapPattern(QCoordinate c, std::uint32_t delay) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_SPADE_TAP, {c}, delay, 0);
    m->center = c;
    return m;
}

QEraseMsgPtr QPatternHelper::SpadeItemNormalPattern(QCoordinate c, std::uint32_t delay) {
    return CreateEraseMsg(QEraseDefine::MSG_SPADE_ITEM_NORMAL, {c}, delay, 0);
}

QEraseMsgPtr QPatternHelper::EraseSquareSquare_SingleCell(const QEraseMap& /*map*/, QCoordinate e,
                                                          std::uint32_t delay) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_ROCKET_ERASE, {e}, delay, 0);
    m->center = e;
    return m;
}

QEraseMsgPtr QPatternHelper::SquareCombPattern(const Coordinates* cos, QCoordinate center,
                                               std::string_view msg, std::uint32_t delay) {
    // Without a list the message goes to the centre alone. A given list is copied, so the caller
    // can go on using its own.
    auto m = CreateEraseMsg(msg, cos != nullptr ? *cos : Coordinates{center}, delay, 0);
    m->center = center;
    return m;
}

QEraseMsgPtr QPatternHelper::BonusTime(Coordinates cos) {
    return CreateEraseMsg(QEraseDefine::MSG_BONUS_TIME, std::move(cos), 0, 0);
}

// Spends one unit of energy on the bomb at once, when the message is built and not when it is
// handled, so building it twice costs two. If no bomb is found the result is null and nothing is
// spent.
QEraseMsgPtr QPatternHelper::EnergyBomb(QEraseMap& map, const QEraseElement& e) {
    QEraseEnergyBombElement* bomb = QMapPickUtil::EneryBobm(map, e);
    if (bomb == nullptr) return nullptr;
    bomb->SetEnergy(bomb->energy() - 1);
    return CreateEraseMsg(QEraseDefine::MSG_ENERGY_BOMB, {bomb->coordinate()}, 0, 0);
}

QEraseMsgPtr QPatternHelper::TriggerOtherButtons(const QEraseMap& map, const QEraseElement& e) {
    const QCoordinate co = e.coordinate();
    // Only the first chain that holds the square is used, and the search ends there. A square on
    // no chain gives null.
    for (const auto& [index, chain] : map.buttonLinkInfo) {
        auto at = std::find(chain.begin(), chain.end(), co);
        if (at == chain.end()) continue;
        const auto i = static_cast<std::size_t>(at - chain.begin());
        // A chain closes into a ring only where its ends are side neighbours.
        Coordinates cells;
        // The message goes to the neighbours along the chain, the next before the previous. In a
        // chain A, B, C a press on B reaches C and A; a press on A reaches B, and also C if A and
        // C touch. In an open chain an end has just one neighbour.
        if (i + 1 < chain.size())
            cells.push_back(chain[i + 1]);
        else if (co.IsConnect(chain.front()))
            cells.push_back(chain.front());
        if (i > 0)
            cells.push_back(chain[i - 1]);
        else if (co.IsConnect(chain.back()))
            cells.push_back(chain.back());
        auto m = CreateEraseMsg(QEraseDefine::MSG_BUTTON_TRIGGER, std::move(cells), 10, 0);
        m->center = co;
        m->group_id = GetUniqueId();
        return m;
    }
    return nullptr;
}

bool QPatternHelper::HasJamsInElements(const QEraseMap& map,
                                       std::initializer_list<const QEraseElement*> elements) {
    // Null entries are skipped, so a caller can pass elements that may be absent. An empty list
    // gives false.
    return std::any_of(elements.begin(), elements.end(), [&map](const QEraseElement* e) {
        return e != nullptr && CellHasJam(map, e->coordinate());
    });
}

QEraseMsgPtr QPatternHelper::CreateJamArea(const QEraseMap& map, QCoordinate center, std::uint32_t delay,
                                           const Coordinates& area, bool hasJam,
                                           std::span<const QCoordinate> /*src*/) {
    // Jam needs a source: either the blast brought it along or the centre square has it now.
    // Without one, or without squares to cover, the result is null, which callers must test before
    // adding it to a list.
    if (!hasJam && !CellHasJam(map, center)) return nullptr;
    if (area.empty()) return nullptr;
    return CreateJamPattern(area, center, delay);
}

// Lines and boosters.

QEraseMsgList QPatternHelper::EraseH(const QEraseMap& map, QCoordinate co, QCoordinate& left,
                                     QCoordinate& right, bool hasJam, bool ignoreCenter, bool isBooster,
                                     std::uint32_t baseDelay) {
    const QSegmentConfig& config = Config();
    // One id covers the centre and both arms. The centre is struck at baseDelay, while each arm
    // adds its own wait in FillInLineMsgByDirection. ignoreCenter leaves out the centre's erase
    // but not its jam.
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    if (!ignoreCenter)
        msgs.push_back(
            Grouped(At(QEraseDefine::MSG_LINE_ERASE, co, baseDelay, config.LINE_ERASE_MIN_BLOCK_SEG), group));
    if (hasJam) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, co, baseDelay, 0));
    left = FillInLineMsgByDirection(map, co, QDirection::LEFT, group, hasJam, msgs, isBooster, baseDelay);
    right = FillInLineMsgByDirection(map, co, QDirection::RIGHT, group, hasJam, msgs, isBooster, baseDelay);
    // A sweep that leaves the area flies on past it; the drawing is measured from column 0.
    const int k = config.LINE_ERASE_EFFECT_OUT;
    // left and right tell the caller how far the sweep reached. An invalid end means that it was
    // not stopped on a square, so a point outside the board is put in its place.
    if (left == QCoordinate::invalid) left = {-k, co.y};
    if (right == QCoordinate::invalid) right = {map.areaXEnd() + k - 1, co.y};
    return msgs;
}

QEraseMsgList QPatternHelper::EraseV(const QEraseMap& map, QCoordinate co, QCoordinate& up, QCoordinate& down,
                                     bool hasJam, bool ignoreCenter, bool isBooster,
                                     std::uint32_t baseDelay) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    if (!ignoreCenter)
        msgs.push_back(
            Grouped(At(QEraseDefine::MSG_LINE_ERASE, co, baseDelay, config.LINE_ERASE_MIN_BLOCK_SEG), group));
    if (hasJam) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, co, baseDelay, 0));
    up = FillInLineMsgByDirection(map, co, QDirection::TOP, group, hasJam, msgs, isBooster, baseDelay);
    down = FillInLineMsgByDirection(map, co, QDirection::BOTTOM, group, hasJam, msgs, isBooster, baseDelay);
    const int k = config.LINE_ERASE_EFFECT_OUT;
    if (up == QCoordinate::invalid) up = {co.x, map.areaYEnd() + k - 1};
    if (down == QCoordinate::invalid) down = {co.x, -k};
    return msgs;
}

QCoordinate QPatternHelper::FillInLineMsgByDirection(const QEraseMap& map, QCoordinate co, QDirection dir,
                                                     std::uint32_t msgGroup, bool hasJam,
                                                     QEraseMsgList& eraseMsgs, bool /*isBooster*/,
                                                     std::uint32_t baseDelay) {
    const QSegmentConfig& config = Config();
    const Coordinates cells = QMapPickUtil::SameLineWithDirection(map, co, dir);
    // The arm starts out carrying jam if the blast has it or the centre square does, so jam on the
    // centre is enough to spread along both arms.
    bool jam = hasJam || CellHasJam(map, co);
    // Each square's jam goes out at d and its erase JAM_GEN_PRE_SEG later, so the jam is there
    // when the blow lands. With baseDelay 0, a wait of 4, a gap of 2 and a lead of 3, the first
    // square is jammed at 4 and erased at 7, the second at 6 and 9. If the second is a hole, the
    // third still goes at 8 and 11.
    Tick d = baseDelay + config.LINE_ERASE_WAIT_SEG;
    for (QCoordinate c : cells) {
        // Holes in the line cost time as if a piece were there.
        if (const QEraseCell* cell = c == QCoordinate::invalid ? nullptr : map.GetCell(c)) {
            eraseMsgs.push_back(Grouped(At(QEraseDefine::MSG_LINE_ERASE, c, config.JAM_GEN_PRE_SEG + d,
                                           config.LINE_ERASE_MIN_BLOCK_SEG),
                                        msgGroup));
            CarryJam(jam, *cell, d, eraseMsgs, false);
        }
        d += config.LINE_ERASE_GAP_SEG;
    }
    // The last entry can itself be invalid, when the sweep ran out of the area. EraseH and EraseV
    // treat that and an empty line alike.
    return cells.empty() ? QCoordinate::invalid : cells.back();
}

QEraseMsgList QPatternHelper::ArrowBooster(const QEraseMap& map, QCoordinate co, bool hasJam) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    bool jam = hasJam || CellHasJam(map, co);
    // Crosses the whole row from its first column to its last, wherever in the row co lies; only
    // the row of co matters, besides jam on its square. An erase is sent for each column, even one
    // without a cell, while jam needs a cell.
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        // Timed from the board's column 0, so a sub-area further right starts later.
        const Tick d = config.ARROW_ERASE_WAIT_SEG + static_cast<Tick>(x) * config.ARROW_ERASE_GAP_SEG;
        const QCoordinate c{x, co.y};
        msgs.push_back(Grouped(
            At(QEraseDefine::MSG_LINE_ERASE, c, config.JAM_GEN_PRE_SEG + d, config.LINE_ERASE_MIN_BLOCK_SEG),
            group));
        if (const QEraseCell* cell = map.GetCell(c)) CarryJam(jam, *cell, d, msgs, true);
    }
    return msgs;
}

QEraseMsgList QPatternHelper::CannonBooster(const QEraseMap& map, QCoordinate co, bool hasJam) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    bool jam = hasJam || CellHasJam(map, co);
    // The upright twin of ArrowBooster, climbing from the lowest row of the area to the highest
    // with timings of its own. A square that stops blasts and cannot hold jam ends the jam carry
    // here as well.
    for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
        const Tick d = config.CANNON_ERASE_WAIT_SEG + static_cast<Tick>(y) * config.CANNON_ERASE_GAP_SEG;
        const QCoordinate c{co.x, y};
        msgs.push_back(Grouped(
            At(QEraseDefine::MSG_LINE_ERASE, c, config.JAM_GEN_PRE_SEG + d, config.LINE_ERASE_MIN_BLOCK_SEG),
            group));
        if (const QEraseCell* cell = map.GetCell(c)) CarryJam(jam, *cell, d, msgs, true);
    }
    return msgs;
}

// Bombs, squares and full-screen waves.

QEraseMsgList QPatternHelper::EraseBomb(const QEraseMap& map, QCoordinate co, const Coordinates& cos,
                                        bool hasJam, std::uint32_t bombDelay) {
    // Leaves before an id is drawn, so a blast without squares does not advance the counter.
    if (cos.empty()) return {};
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    const bool carry = hasJam || CellHasJam(map, co);
    QEraseMsgList msgs;
    // The centre's jam goes out at delay 0 and is not moved by bombDelay. FollowUps relies on
    // knowing this when it shifts a bomb in time.
    if (carry) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, co, 0, config.BOMB_ERASE_MIN_BLOCK_SEG));
    for (QCoordinate c : cos) {
        // The blast spreads ring by ring.
        const Tick d =
            bombDelay + config.BOMB_ERASE_DELAY + config.BOMB_ERASE_GAP_SEG * static_cast<Tick>(Ring(c, co));
        // With bombDelay 0, a delay of 6, a gap of 4 and a lead of 3, a square at offset (2, 1)
        // lies in ring 2: its jam goes out at 6 + 8 = 14 and its erase at 17.
        msgs.push_back(Grouped(
            At(QEraseDefine::MSG_BOMB_ERASE, c, d + config.JAM_GEN_PRE_SEG, config.BOMB_ERASE_MIN_BLOCK_SEG),
            group));
        // Unlike a line sweep, a bomb does not look at the cells on its way: once there is jam at
        // the start, every square of the blast is sent some.
        if (carry) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, c, d, 0));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::EraseSuperBomb(const QEraseMap& /*map*/, QCoordinate co, const Coordinates& cos,
                                             bool hasJam) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        // The double blast spreads in circles; halves round to even.
        const float wave = static_cast<float>(config.BOMB_ERASE_GAP_SEG) * QCoordinate::Distance(co, c);
        const Tick d = config.BOMB_ERASE_SUPER_BOMB_DELAY + config.JAM_GEN_PRE_SEG +
                       static_cast<Tick>(std::nearbyint(wave));
        msgs.push_back(Grouped(At(QEraseDefine::MSG_LINE_ERASE, c, d, 0), group));
        if (hasJam) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, c, d, 0));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::EraseSquare(const QEraseMap& map, const QEraseElement& e, Coordinates& cos,
                                          std::uint32_t baseDelay) {
    const QCoordinate co = e.coordinate();
    // cos is overwritten with the squares hit, also when there are none. FollowUps passes it on to
    // CreateJamArea so that jam covers the same squares as the blast.
    cos = QMapPickUtil::SquareArea(map, co, false);
    if (cos.empty()) return {};
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        auto m = Grouped(At(QEraseDefine::MSG_SQUARE_ERASE, c, baseDelay, 0), group);
        // The centre is the square of the piece that burst, not the square being hit, and all the
        // messages strike at the same tick.
        m->center = co;
        msgs.push_back(std::move(m));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::Erase3x3(const QEraseMap& map, const QEraseElement& e, Coordinates& cos,
                                       std::uint32_t delay) {
    const QCoordinate co = e.coordinate();
    // Differs from EraseSquare only in its squares, which come from SquareSquareArea. cos is
    // filled for the caller here too, even if it ends up empty.
    cos = QMapPickUtil::SquareSquareArea(map, co);
    if (cos.empty()) return {};
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        auto m = Grouped(At(QEraseDefine::MSG_SQUARE_ERASE, c, delay, 0), group);
        m->center = co;
        msgs.push_back(std::move(m));
    }
    return msgs;
}

namespace {

// A diagonal step counts as two, so equal values form diamonds: an offset of (2, 1) gives 3, where
// Ring gives 2.
int Manhattan(QCoordinate a, QCoordinate b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

QEraseMsgList QPatternHelper::EraseFullScreen(const Coordinates& cos, QCoordinate co,
                                              std::uint32_t msgDelay) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        // With msgDelay 0, a start delay of 10, a lead of 3 and an interval of 2, a square at
        // offset (2, 1) is erased at 10 + 3 + 6 = 19.
        const Tick d = msgDelay + config.FULLSCREEN_DELAY + config.JAM_GEN_PRE_SEG +
                       config.FULLSCREEN_ERASE_INTERVAL * static_cast<Tick>(Manhattan(c, co));
        msgs.push_back(Grouped(At(QEraseDefine::MSG_LINE_ERASE, c, d, config.FULLSCREEN_ERASE_BLOCK), group));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::ColorEraseFullScreen(const Coordinates& cos, QCoordinate co,
                                                   std::uint32_t msgDelay) {
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        // The wave starts from the middle of the two-by-two box anchored at co.
        const float far = std::abs(static_cast<float>(c.x) - (static_cast<float>(co.x) + 0.5f)) +
                          std::abs(static_cast<float>(c.y) - (static_cast<float>(co.y) + 0.5f));
        // Both parts of the distance end in a half, so their sum is a whole number. With co at (3,
        // 3), the four squares of the box each give 0.5 + 0.5 = 1 and go together, while (5, 3)
        // gives 1.5 + 0.5 = 2 and follows one interval later.
        const Tick d = msgDelay + config.COLOR_BOX_WAITE + config.JAM_GEN_PRE_SEG +
                       config.COLOR_BOX_ERASE_INTERVAL * static_cast<Tick>(std::nearbyint(far));
        msgs.push_back(
            Grouped(At(QEraseDefine::MSG_COLOR_BOX_ERASE, c, d, config.FULLSCREEN_ERASE_BLOCK), group));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::CreateJamFullScreen(const Coordinates& cos, QCoordinate co, bool hasJam) {
    if (!hasJam) return {};
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cos) {
        // The same formula as in EraseFullScreen without the jam lead, so each square is jammed
        // JAM_GEN_PRE_SEG before a wave that was built with a msgDelay of 0. Keep the two in step
        // when changing either.
        const Tick d =
            config.FULLSCREEN_DELAY + config.FULLSCREEN_ERASE_INTERVAL * static_cast<Tick>(Manhattan(c, co));
        msgs.push_back(Grouped(At(QEraseDefine::MSG_CREATE_JAM, c, d, config.FULLSCREEN_ERASE_BLOCK), group));
    }
    return msgs;
}

// Three lines.

QEraseMsgList QPatternHelper::EraseThreeLine(const QEraseMap& map, QCoordinate co, Coordinates& coordinates) {
    const QSegmentConfig& config = Config();
    // Handed out to the caller as the list of squares hit, replacing what it held before.
    coordinates = QMapPickUtil::ThreeLine(map, co);
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : coordinates) {
        // The three rows through the centre go first; the columns beyond them after a pause.
        const bool far = std::abs(c.y - co.y) >= 2;
        // With a lead of 3, a wait of 5, an interval of 6 and a gap of 2, offset (4, 1) is in the
        // near rows and goes at 3 + 5 + 8 = 16. Offset (0, 3) is far and goes at 3 + 5 + 5 + 6 + 6
        // = 25.
        const Tick d = config.JAM_GEN_PRE_SEG + config.LINE_ERASE_THREE_WAIT_SEG +
                       (far ? config.LINE_ERASE_THREE_WAIT_SEG + config.LINE_ERASE_THERR_INTERVAL : 0) +
                       config.LINE_ERASE_GAP_SEG * static_cast<Tick>(Ring(c, co));
        auto m = Grouped(At(QEraseDefine::MSG_LINE_ERASE, c, d, config.LINE_ERASE_MIN_BLOCK_SEG), group);
        m->et = EraseType::LineBomb;
        msgs.push_back(std::move(m));
    }
    return msgs;
}

QEraseMsgList QPatternHelper::CreateJamThreeLine(const QEraseMap& map, QCoordinate co, bool hasJam) {
    // The squares for jam are picked apart from those for the erase, and hasJam is left to that
    // pick. No squares means no jam and no id drawn.
    const Coordinates cells = QMapPickUtil::JamThreeLine(map, co, hasJam);
    if (cells.empty()) return {};
    const QSegmentConfig& config = Config();
    const std::uint32_t group = GetUniqueId();
    QEraseMsgList msgs;
    for (QCoordinate c : cells) {
        if (!map.IsAreaInside(c)) continue;
        // The jam lands the pre-jam lead before each square's erase.
        const bool far = std::abs(c.y - co.y) >= 2;
        // These are the delays of EraseThreeLine less the lead. With the same numbers as there,
        // offset (4, 1) is jammed at 13 and offset (0, 3) at 22, each 3 ticks before its erase. A
        // change to one formula has to be made in the other.
        const Tick d = (far ? config.LINE_ERASE_THERR_INTERVAL + 2 * config.LINE_ERASE_THREE_WAIT_SEG
                            : config.LINE_ERASE_THREE_WAIT_SEG) +
                       config.LINE_ERASE_GAP_SEG * static_cast<Tick>(Ring(c, co));
        msgs.push_back(
            Grouped(At(QEraseDefine::MSG_CREATE_JAM, c, d, config.LINE_ERASE_MIN_BLOCK_SEG), group));
    }
    return msgs;
}

// Colour rays.

namespace {

// Ray timings to every target: each ray leaves a little after the previous one, all measured from
// the first ray of the effect (index offset) less the ticks that have passed already.
bool TimeRays(QCoordinate from, const QPatternHelper::Coordinates& targets, int offset, int passedSeg,
              QPatternHelper::Ticks& delays, QPatternHelper::Ticks& flyTimes, std::uint32_t& rayFinishTime) {
    // The outputs are reset before the early exit, so a false result leaves empty lists and a
    // finish time of 0 rather than values of an earlier effect.
    delays.clear();
    flyTimes.clear();
    rayFinishTime = 0;
    if (targets.empty()) return false;
    const QSegmentConfig& config = Config();
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Tick fly = FlyTime(from, targets[i]);
        // Reckoned in signed 64-bit numbers because passedSeg can exceed the rest, which would
        // wrap round in unsigned ticks; a ray that is overdue leaves at once. With a delay of 10,
        // an interval of 4, two rays sent before and 5 ticks passed, the next ray waits 10 + 8 - 5
        // = 13 and the one after it 17.
        const long long wait =
            static_cast<long long>(config.MAGIC_ERASE_RAY_DELAY) +
            static_cast<long long>(config.MAGIC_ERASE_RAY_INTERVAL) * (offset + static_cast<long long>(i)) -
            passedSeg;
        const auto delay = static_cast<Tick>(std::max(wait, 0LL));
        delays.push_back(delay);
        flyTimes.push_back(fly);
        // The last ray to leave need not be the last to land, since a nearer target can be reached
        // sooner. So the finish time follows the latest landing of all.
        last = std::max(last, delay + fly);
    }
    rayFinishTime = last + config.MAGIC_ERASE_FINISH_DELAY_SEG;
    return true;
}

}  // namespace

// Picks the targets and times their rays without making messages. delays and flyTimes run parallel
// to targets, so index i belongs to the same ray in all three. The result is false when there is
// no target.
bool QPatternHelper::EraseColorBase(const QEraseMap& map, const QEraseElement& e, int targetColor,
                                    const Coordinates* previousSelected, std::uint32_t passedSeg,
                                    Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                                    std::uint32_t& rayFinishTime, int& color) {
    color = targetColor;
    // A colour below 1 names none, and the pick is then left to MaxColor. Squares selected earlier
    // are handed along in both cases.
    targets = targetColor < 1 ? QMapPickUtil::MaxColor(map, color, previousSelected)
                              : QMapPickUtil::SameColor(map, targetColor, previousSelected);
    // Rays sent before keep their places in the schedule, so new ones are numbered after them.
    const int taken = previousSelected != nullptr ? static_cast<int>(previousSelected->size()) : 0;
    return TimeRays(e.coordinate(), targets, taken, static_cast<int>(passedSeg), delays, flyTimes,
                    rayFinishTime);
}

bool QPatternHelper::EraseColorBase(const QEraseMap& map, const QEraseElement& e, const QEraseElement& target,
                                    Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                                    std::uint32_t& rayFinishTime, int& color) {
    // Takes the colour from the piece the effect was aimed at; one without a colour of at least 1
    // leads to MaxColor. This is a fresh effect, so there are no earlier rays and no passed ticks
    // to count.
    color = target.color();
    targets = color < 1 ? QMapPickUtil::MaxColor(map, color, nullptr)
                        : QMapPickUtil::SameColor(map, color, nullptr);
    return TimeRays(e.coordinate(), targets, 0, 0, delays, flyTimes, rayFinishTime);
}

QEraseMsgList QPatternHelper::EraseColor(const QEraseMap& map, const QEraseElement& e, int targetColor,
                                         bool /*hasJam*/, const Coordinates* ignore, std::uint32_t passedSeg,
                                         Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                                         std::uint32_t& rayFinishTime, int& color) {
    // The clearing messages wait until the rays have landed (EraseColorEnd).
    EraseColorBase(map, e, targetColor, ignore, passedSeg, targets, delays, flyTimes, rayFinishTime, color);
    // The list is empty whether or not targets were found; the caller has to look at targets and
    // rayFinishTime instead.
    return {};
}

QEraseMsgList QPatternHelper::EraseColorEnd(const QEraseMap& map, int color, const QEraseElement& e,
                                            std::uint32_t groupId, bool hasJam, const Coordinates& targets,
                                            std::uint32_t delay) {
    const QSegmentConfig& config = Config();
    QEraseMsgList msgs;
    // The piece that sent the rays is cleared along with its targets, in the same group and at the
    // same delay. The group id comes from the caller, not from the counter.
    msgs.push_back(Grouped(
        At(QEraseDefine::MSG_SAME_COLOR_ERASE, e.coordinate(), delay, config.MAGIC_ERASE_MIN_BLOCK_SEG),
        groupId));
    for (QCoordinate c : targets) {
        // A piece that changed colour or became something else while the ray flew is spared.
        const auto& object = map.GetElement(c, QElementLayer::OBJECT);
        if (object == nullptr || !QEraseDefine::IsNormalGroup(object->group()) || object->color() != color)
            continue;
        msgs.push_back(Grouped(
            At(QEraseDefine::MSG_SAME_COLOR_ERASE, c, delay, config.MAGIC_ERASE_MIN_BLOCK_SEG), groupId));
    }
    if (hasJam)
        for (QCoordinate c : targets) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, c, 0, 0));
    return msgs;
}

QEraseMsgList QPatternHelper::MagicTurnSpecial(std::string_view turnMsg, const QEraseMap& map,
                                               const QEraseElement& e, const QEraseElement& target,
                                               bool hasJam, Coordinates& targets, Ticks& delays,
                                               Ticks& flyTimes, std::uint32_t& rayFinishTime,
                                               std::uint32_t& triggerFinishTime, int& color) {
    triggerFinishTime = 0;
    // Without a target nothing is turned or triggered, and both finish times stay 0.
    if (!EraseColorBase(map, e, target, targets, delays, flyTimes, rayFinishTime, color)) return {};
    const QSegmentConfig& config = Config();
    const bool jam = hasJam || CellHasJam(map, e.coordinate());
    QEraseMsgList msgs;
    if (jam)
        msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, e.coordinate(), config.MAGIC_ERASE_RAY_DELAY, 0));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Each piece turns when its ray lands; the turned specials then go off one by one.
        const Tick landed = delays[i] + flyTimes[i];
        msgs.push_back(At(turnMsg, targets[i], landed, 0));
        // rayFinishTime lies at or after the landing of every ray, so no piece is triggered before
        // all have turned. With a finish at 60 and three targets, the triggers go at 60, 63 and
        // 66.
        msgs.push_back(
            At(QEraseDefine::MSG_TRIGGER, targets[i], rayFinishTime + 3 * static_cast<Tick>(i), 0));
        if (jam) msgs.push_back(At(QEraseDefine::MSG_CREATE_JAM, targets[i], landed, 0));
    }
    // One step of 3 past the last trigger: 69 for three targets and a ray finish at 60.
    triggerFinishTime = rayFinishTime + 3 * static_cast<Tick>(targets.size());
    return msgs;
}

// Jars and flowerpots.

namespace {

QEraseMsgPtr AroundMsg(std::string_view kind, QPatternHelper::Coordinates cells, std::uint32_t ignoreMsg) {
    auto m = QPatternHelper::CreateEraseMsg(kind, std::move(cells), 0, 0);
    // The spill is a blast of its own and so gets a new id; ignoreMsg is the id of the one that
    // broke the jar.
    m->group_id = QPatternHelper::GetUniqueId();
    // What the jar's contents land on must not take the blow that broke the jar once more.
    m->ignore_begin = ignoreMsg;
    m->ignore_end = ignoreMsg;
    return m;
}

}  // namespace

QEraseMsgPtr QPatternHelper::EraseSpreadSandJar(const QEraseMap& map, QCoordinate center, Coordinates& cos,
                                                std::uint32_t ignoreMsg) {
    // cos is added to and not cleared, so squares the caller left in it become part of the message
    // as well. The jar's own square is taken without a test.
    cos.push_back(center);
    for (QDirection dir : QEraseDefine::ALL_DIRS_BOX) {
        QEraseCell* cell = nullptr;
        // The test for the area has to come first, because it also fetches the cell that is then
        // asked about blocking elements.
        if (map.IsAreaInside(center + dir, cell) && !cell->HasSpreadBlockElement())
            cos.push_back(center + dir);
    }
    return AroundMsg(QEraseDefine::MSG_CREATE_SPREAD_SAND, cos, ignoreMsg);
}

QEraseMsgPtr QPatternHelper::EraseHoneyJar(const QEraseMap& map, QCoordinate center,
                                           std::uint32_t ignoreMsg) {
    // Honey goes to the jar's square and to each surrounding square within the area, whatever lies
    // on it, in contrast to sand and grass.
    Coordinates cells{center};
    for (QDirection dir : QEraseDefine::ALL_DIRS_BOX)
        if (map.IsAreaInside(center + dir)) cells.push_back(center + dir);
    return AroundMsg(QEraseDefine::MSG_CREATE_HONEY, std::move(cells), ignoreMsg);
}

QEraseMsgPtr QPatternHelper::EraseFlowerPot(const QEraseMap& map, QCoordinate center,
                                            std::uint32_t ignoreMsg) {
    Coordinates cells;
    for (QDirection dir : QEraseDefine::ALL_DIRS_BOX) {
        QEraseCell* cell = nullptr;
        // Squares with something on the ICE layer are left out, and so is the pot's own square,
        // which is never added. The message can therefore have no squares at all, but it is not
        // null.
        if (map.IsAreaInside(center + dir, cell) && cell->Get(QElementLayer::ICE) == nullptr)
            cells.push_back(center + dir);
    }
    return AroundMsg(QEraseDefine::MSG_CREATE_SPECIAL_GRASS, std::move(cells), ignoreMsg);
}

// The look-ahead.

namespace {

// A snowball piece bursts like a square piece.
bool IsSnowPiece(const QEraseElement& t) {
    // An element of another class gives null in the cast and so counts as no snow piece.
    const auto* normal = dynamic_cast<const QEraseNormalElement*>(&t);
    return normal != nullptr && QEraseDefine::IsNormalGroup(t.group()) &&
           normal->variant() == QEraseNormalElement::NormalElementVariant::Snow;
}

// Whether the element sets off an effect of its own when hit.
bool Chains(const QEraseElement& t) {
    // Has to name the same kinds that FollowUps handles. A kind listed only here would be marked
    // as triggered and yet foretell nothing.
    const QElementGroup group = t.group();
    return group == QElementGroup::SQUARE_ERASE || group == QElementGroup::BOMB ||
           group == QElementGroup::LINE_H || group == QElementGroup::LINE_V || IsSnowPiece(t);
}

// The messages a chaining element will send when it fires, and its mark that it is as good as fired.
QEraseMsgList FollowUps(QEraseElement& t, const QEraseMsg& m, QEraseFlow& bundle) {
    const QEraseMap& map = bundle.eraseMap();
    const QSegmentConfig& config = Config();
    const QCoordinate co = t.coordinate();
    // Set before anything is expanded, so that two specials which hit each other do not call one
    // another up again and again. The mark stays on the element after the look-ahead.
    t.SetCommonValue(Key::IS_TRIGGERED, 1);
    QEraseMsgList msgs;
    if (t.group() == QElementGroup::SQUARE_ERASE || IsSnowPiece(t)) {
        const Tick delay = m.segDelay + config.Square_Erase_Delay;
        QPatternHelper::Coordinates area;
        // The area filled in by EraseSquare is then used for the jam, so this call has to come
        // before CreateJamArea.
        msgs = QPatternHelper::EraseSquare(map, t, area, delay);
        if (auto jam = QPatternHelper::CreateJamArea(map, co, delay, area, m.hasJam))
            msgs.push_back(std::move(jam));
    } else if (t.group() == QElementGroup::BOMB) {
        msgs = QPatternHelper::EraseBomb(map, co, QMapPickUtil::Bomb(bundle, co, false), m.hasJam, 0);
        // EraseBomb is given a delay of 0 and the whole list is moved afterwards, since its own
        // bombDelay would leave the centre's jam at 0. For a bomb hit at tick 12, that jam now
        // goes out at 12.
        for (const QEraseMsgPtr& follow : msgs) follow->segDelay += m.segDelay;
    } else if (t.group() == QElementGroup::LINE_H) {
        QCoordinate left, right;
        // The hit's delay is part of the base, so all squares of the sweep are timed from the tick
        // at which this piece is struck. The end points are not needed here.
        msgs = QPatternHelper::EraseH(map, co, left, right, m.hasJam, false, false,
                                      config.LINE_ERASE_WAIT_SEG + m.segDelay);
    } else if (t.group() == QElementGroup::LINE_V) {
        QCoordinate up, down;
        msgs = QPatternHelper::EraseV(map, co, up, down, m.hasJam, false, false,
                                      config.LINE_ERASE_WAIT_SEG + m.segDelay);
    }
    return msgs;
}

}  // namespace

// Foretells which elements the messages will reach and after how many ticks, following chain
// reactions through FollowUps and calling itself on the result. Though it only predicts, it
// changes the board's state: it marks specials as triggered and cells as about to get jam. The
// delays of followers already include those of the hits that set them off.
std::vector<PreEraseCellData> QPatternHelper::GetPreEraseDate(const QEraseMsgList& msgs, QEraseFlow& bundle,
                                                              int depth) {
    std::vector<PreEraseCellData> result;
    // Bounds the recursion; a chain that goes deeper is left out of the forecast.
    if (msgs.empty() || depth > 3) return result;
    const QEraseMap& map = bundle.eraseMap();
    const bool jamLevel = bundle.runtime().goal.IsJamGoal();
    // Belongs to this call alone. A nested call starts with an empty list, so an element reached
    // on two levels can be reported on both, while IS_TRIGGERED keeps it from being expanded
    // twice.
    std::vector<const QEraseElement*> visited;
    for (const QEraseMsgPtr& m : msgs) {
        if (m == nullptr) continue;
        for (QCoordinate c : m->elements) {
            QEraseCell* cell = map.GetCell(c);
            if (cell == nullptr) continue;
            if (m->msg == QEraseDefine::MSG_CREATE_JAM) {
                // Jam messages hit no element, so they yield no entry; they just flag the cell,
                // and only where jam is a goal.
                if (jamLevel) cell->willGenJam = true;
                continue;
            }
            QEraseElement* t = cell->MsgTarget(*m);
            if (t == nullptr) continue;
            const int delay = static_cast<int>(m->segDelay);
            // A box over several squares counts every hit that reaches it.
            if (QEraseDefine::IsHandleAllGroupId(t->name())) {
                // The entry names the element's own coordinate, which for one covering several
                // squares can differ from c.
                result.push_back({t->coordinate(), delay});
                visited.push_back(t);
                continue;
            }
            // Any other element is reported once per call, with the delay of the first message in
            // the list that reaches it. That is not the earliest hit if the list is not sorted by
            // delay.
            if (std::find(visited.begin(), visited.end(), t) != visited.end()) continue;
            result.push_back({t->coordinate(), delay});
            visited.push_back(t);
            if (t->GetCommonValue(Key::IS_TRIGGERED) != 0 || !Chains(*t)) continue;
            const QEraseMsgList follow = FollowUps(*t, *m, bundle);
            // Each expansion reaches one level deeper than the one before it in this call.
            ++depth;
            const auto more = GetPreEraseDate(follow, bundle, depth);
            result.insert(result.end(), more.begin(), more.end());
        }
    }
    return result;
}

void QPatternHelper::PreEraseElement(QEraseElement& e, QEraseFlow& bundle, QEraseMsgResponse& resp,
                                     const QEraseMsgList& msgs) {
    // Makes the forecast for an element happen once, however often it is asked for. The mark is
    // set before the look-ahead so that a chain leading back to this element does not fire it
    // again.
    if (e.GetCommonValue(Key::IS_TRIGGERED) != 0) return;
    e.SetCommonValue(Key::IS_TRIGGERED, 1);
    // The depth starts at 0 here. segCount holds the delay until the hit, not the length of a
    // message.
    for (const PreEraseCellData& data : GetPreEraseDate(msgs, bundle, 0))
        resp.PreErase(data.co, data.segCount);
}

// Notes the direct targets of a rocket without following chain reactions, so no element is marked
// as triggered.
void QPatternHelper::PreEraseElementForRocket(const QEraseMsgPtr& msg, QEraseFlow& bundle,
                                              QEraseMsgResponse& resp) {
    if (msg == nullptr) return;
    const QEraseMap& map = bundle.eraseMap();
    for (QCoordinate c : msg->elements) {
        const QEraseCell* cell = map.GetCell(c);
        if (cell == nullptr) continue;
        const QEraseElement* receiver = cell->MsgTarget(*msg);
        if (receiver == nullptr) continue;
        // Passes the receiver's own coordinate, not the square that was aimed at. The flag is
        // false for an APPLE_BOX and true for all other groups.
        resp.AddRocketCoordinate(receiver->coordinate(), receiver->group() != QElementGroup::APPLE_BOX);
    }
}
