// TODO(feature): the message factory and its effect areas come with their own work. Until then
// the group counter, the rocket pacing and the plain single-cell messages below are what the flow
// and its segments need; every effect area answers that it reaches nothing, no energy bomb is
// charged and the look-ahead marks nothing.

#include "game/match3/model/QEraseDefine.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QSegmentConfig.h"

// The increment comes first, so the first id after Reset is 1, and 0 is not handed out unless the
// 32-bit counter wraps. GetCurrentId draws nothing: it repeats the last id, or gives 0 when none
// has been drawn since Reset.
std::uint32_t QPatternHelper::GetUniqueId() { return ++G_id; }

std::uint32_t QPatternHelper::GetCurrentId() { return G_id; }

void QPatternHelper::Reset() {
    G_id = 0;
    G_nextRocketTargetTick = 0;
}

// G_nextRocketTargetTick holds the earliest tick at which the next rocket may land. The delay is
// the plain flight time unless that would land too soon, and then it stretches to that tick. With
// a flight of 10 and an interval of 3, two calls at tick 100 return 10 and 13 and leave the target
// at 116; a call at tick 120 returns 10 again. Every call books a landing, so ask once per rocket.
std::uint32_t QPatternHelper::GetNextRocketDelay(std::uint32_t tick) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    std::uint32_t plane = config.Square_Plane_Seg;
    // Passing this test means the target is not behind tick, so the unsigned subtraction cannot
    // wrap and the result is never shorter than the plain flight.
    if (G_nextRocketTargetTick >= tick + plane) plane = G_nextRocketTargetTick - tick;
    G_nextRocketTargetTick = tick + plane + config.Square_Plane_Min_Explore_Interval_Seg;
    return plane;
}

// Only the four fields given here are set. The group id, name, centre and colour keep the defaults
// of QEraseMsg until the calling builder fills them in. The cell list is taken by value, so a
// caller that no longer needs its own can move it in.
QEraseMsgPtr QPatternHelper::CreateEraseMsg(std::string_view msg, Coordinates elements,
                                            std::uint32_t segDelay, std::uint32_t segCount) {
    auto m = std::make_shared<QEraseMsg>();
    m->msg = std::string(msg);
    m->elements = std::move(elements);
    m->segDelay = segDelay;
    m->segCount = segCount;
    return m;
}

QEraseMsgList QPatternHelper::PatternMsgs(const QEraseMap& /*map*/,
                                          const std::vector<QErasePattern>& patterns) {
    QEraseMsgList msgs;
    for (const QErasePattern& pattern : patterns) CombieErasePattern(pattern, msgs);
    return msgs;
}

// Each pattern draws its own group id, so PatternMsgs yields one message per pattern in input
// order with rising ids. The cells are copied, which leaves the pattern usable by the caller.
void QPatternHelper::CombieErasePattern(const QErasePattern& pattern, QEraseMsgList& msgs) {
    auto m = CreateEraseMsg(QEraseDefine::MsgFromPattern(pattern.name), pattern.elements, 0,
                            QSegmentConfig::Current().Combie_Special_Seg);
    m->group_id = GetUniqueId();
    m->name = pattern.name;
    m->center = pattern.center;
    msgs.push_back(std::move(m));
}

QEraseMsgPtr QPatternHelper::HoldElementMsg(QCoordinate cos, std::uint32_t segCount) {
    return CreateEraseMsg(QEraseDefine::MSG_EMPTY, {cos}, 0, segCount);
}

// The group id comes from the caller instead of the counter, which keeps the notification in the
// group that caused it. NeighborPattern does the same.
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

// Unlike the notifications above, a double tap opens a group of its own, so each call advances the
// shared counter.
QEraseMsgPtr QPatternHelper::DoubleTapPattern(QCoordinate c) {
    auto m = CreateEraseMsg(QEraseDefine::MSG_DOUBLE_TAP, {c}, 0, 0);
    m->center = c;
    m->group_id = GetUniqueId();
    return m;
}

// No group id is drawn here or in SpadeTapPattern; a caller that needs one has to set it on the
// returned message.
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

QEraseMsgPtr QPatternHelper::BonusTime(Coordinates cos) {
    return CreateEraseMsg(QEraseDefine::MSG_BONUS_TIME, std::move(cos), 0, 0);
}

// Callers must test the result for null before they queue it.
QEraseMsgPtr QPatternHelper::EnergyBomb(QEraseMap& /*map*/, const QEraseElement& /*e*/) { return nullptr; }

QEraseMsgList QPatternHelper::ArrowBooster(const QEraseMap& /*map*/, QCoordinate /*co*/, bool /*hasJam*/) {
    return {};
}

QEraseMsgList QPatternHelper::CannonBooster(const QEraseMap& /*map*/, QCoordinate /*co*/, bool /*hasJam*/) {
    return {};
}

// All outputs are written even though nothing is reached, so lists reused from an earlier call
// carry no stale targets. The three lists stay equally long, here zero, and color simply echoes
// targetColor.
QEraseMsgList QPatternHelper::EraseColor(const QEraseMap& /*map*/, const QEraseElement& /*e*/,
                                         int targetColor, bool /*hasJam*/, const Coordinates* /*ignore*/,
                                         std::uint32_t /*passedSeg*/, Coordinates& targets, Ticks& delays,
                                         Ticks& flyTimes, std::uint32_t& rayFinishTime, int& color) {
    targets.clear();
    delays.clear();
    flyTimes.clear();
    rayFinishTime = 0;
    color = targetColor;
    return {};
}

QEraseMsgList QPatternHelper::EraseColorEnd(const QEraseMap& /*map*/, int /*color*/,
                                            const QEraseElement& /*e*/, std::uint32_t /*groupId*/,
                                            bool /*hasJam*/, const Coordinates& /*targets*/,
                                            std::uint32_t /*delay*/) {
    return {};
}

std::vector<PreEraseCellData> QPatternHelper::GetPreEraseDate(const QEraseMsgList& /*msgs*/,
                                                              QEraseFlow& /*bundle*/, int /*depth*/) {
    return {};
}

void QPatternHelper::PreEraseElementForRocket(const QEraseMsgPtr& /*msg*/, QEraseFlow& /*bundle*/,
                                              QEraseMsgResponse& /*resp*/) {}

// The specials' effect areas, as the piece reactions call them: each reaches nothing yet.

QEraseMsgPtr QPatternHelper::EraseSquareSquare_SingleCell(const QEraseMap& /*map*/, QCoordinate e,
                                                          std::uint32_t delay) {
    // This one does return a message: cell e is both its only element and its centre, and segDelay
    // carries the caller's delay.
    auto m = CreateEraseMsg(QEraseDefine::MSG_ROCKET_ERASE, {e}, delay, 0);
    m->center = e;
    return m;
}

bool QPatternHelper::HasJamsInElements(const QEraseMap& /*map*/,
                                       std::initializer_list<const QEraseElement*> /*elements*/) {
    return false;
}

QEraseMsgPtr QPatternHelper::CreateJamArea(const QEraseMap& /*map*/, QCoordinate /*center*/,
                                           std::uint32_t /*delay*/, const Coordinates& /*area*/,
                                           bool /*hasJam*/, std::span<const QCoordinate> /*src*/) {
    return nullptr;
}

// Both ends of the line collapse onto the centre, so a caller that reads them gets a valid
// zero-length span. EraseV does the same for its vertical ends.
QEraseMsgList QPatternHelper::EraseH(const QEraseMap& /*map*/, QCoordinate co, QCoordinate& left,
                                     QCoordinate& right, bool /*hasJam*/, bool /*ignoreCenter*/,
                                     bool /*isBooster*/, std::uint32_t /*baseDelay*/) {
    left = right = co;
    return {};
}

QEraseMsgList QPatternHelper::EraseV(const QEraseMap& /*map*/, QCoordinate co, QCoordinate& up,
                                     QCoordinate& down, bool /*hasJam*/, bool /*ignoreCenter*/,
                                     bool /*isBooster*/, std::uint32_t /*baseDelay*/) {
    up = down = co;
    return {};
}

QEraseMsgList QPatternHelper::EraseBomb(const QEraseMap& /*map*/, QCoordinate /*co*/,
                                        const Coordinates& /*cos*/, bool /*hasJam*/,
                                        std::uint32_t /*bombDelay*/) {
    return {};
}

// The caller's list is emptied, not appended to, so whatever it held before the call is lost.
// Erase3x3 treats its list the same way.
QEraseMsgList QPatternHelper::EraseSquare(const QEraseMap& /*map*/, const QEraseElement& /*e*/,
                                          Coordinates& cos, std::uint32_t /*baseDelay*/) {
    cos.clear();
    return {};
}

QEraseMsgList QPatternHelper::Erase3x3(const QEraseMap& /*map*/, const QEraseElement& /*e*/, Coordinates& cos,
                                       std::uint32_t /*delay*/) {
    cos.clear();
    return {};
}

void QPatternHelper::PreEraseElement(QEraseElement& /*e*/, QEraseFlow& /*bundle*/,
                                     QEraseMsgResponse& /*resp*/, const QEraseMsgList& /*msgs*/) {}

// The saved values form a stack, so nested pairs unwind in reverse order. Saving at 113, letting a
// simulation push the target to 160 and then recovering brings back 113. Group ids are not saved:
// those drawn in between stay used.
void QPatternHelper::RecorderValue() { g_values.push_back(G_nextRocketTargetTick); }

void QPatternHelper::RecoveryValue() {
    // A recovery with nothing saved leaves the current pacing as it is.
    if (g_values.empty()) return;
    G_nextRocketTargetTick = g_values.back();
    g_values.pop_back();
}
