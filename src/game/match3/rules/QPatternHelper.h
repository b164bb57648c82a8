#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QErasePattern.h"

class QEraseFlow;
class QEraseMap;
class QEraseMsgResponse;
struct PreEraseCellData;

// The factory of erase messages: every effect on the board is a set of messages dealt to the
// elements of their cells after a delay. It fixes which kind reaches which cells when and for how
// long, which messages share a group id and how jam travels along an effect. It also owns the
// process-wide message group counter, the pacing of rocket landings and the look-ahead that marks
// in advance the cells chained specials will clear. A null message is a null pointer; an effect
// with nothing to reach gives an empty list.
class QPatternHelper {
public:
    QPatternHelper() = delete;
    using Coordinates = std::vector<QCoordinate>;
    using Ticks = std::vector<std::uint32_t>;

    // Group ids and rocket pacing, shared by every board of the process.
    static std::uint32_t GetUniqueId();
    static std::uint32_t GetCurrentId();
    // A new play starts at group id 1 and with no rocket in flight.
    static void Reset();
    static std::uint32_t GetNextRocketDelay(std::uint32_t tick);
    // The bot brackets each simulated move with these, so it does not shift the live pacing.
    static void RecorderValue();
    static void RecoveryValue();

    static QEraseMsgPtr CreateEraseMsg(std::string_view msg, Coordinates elements, std::uint32_t segDelay,
                                       std::uint32_t segCount);

    // Matches.
    static QEraseMsgList PatternMsgs(const QEraseMap& map, const std::vector<QErasePattern>& patterns);
    static void CombieErasePattern(const QErasePattern& pattern, QEraseMsgList& msgs);
    static void AddMatchJamPattern(const QEraseMap& map, const QErasePattern& pattern, QEraseMsgList& msgs);

    // Single messages.
    static QEraseMsgPtr HoldElementMsg(QCoordinate cos, std::uint32_t segCount);
    static QEraseMsgPtr SameLevelPattern(QCoordinate co, std::uint32_t msgGroupId);
    static QEraseMsgPtr NeighborPattern(const Coordinates& cells, std::uint32_t msgGroupId, int color);
    static QEraseMsgPtr SwapPattern(const QEraseMap& map, const QEraseElement& from, const QEraseElement& to);
    static QEraseMsgPtr DoubleTapPattern(QCoordinate c);
    static QEraseMsgPtr CreateJamPattern(Coordinates cos, QCoordinate center, std::uint32_t delay);
    static QEraseMsgPtr SpadeTapPattern(QCoordinate c, std::uint32_t delay);
    static QEraseMsgPtr SpadeItemNormalPattern(QCoordinate c, std::uint32_t delay);
    static QEraseMsgPtr EraseSquareSquare_SingleCell(const QEraseMap& map, QCoordinate e,
                                                     std::uint32_t delay);
    // cos null: the centre alone.
    static QEraseMsgPtr SquareCombPattern(const Coordinates* cos, QCoordinate center, std::string_view msg,
                                          std::uint32_t delay);
    static QEraseMsgPtr BonusTime(Coordinates cos);
    // The energy bomb that the erased piece charges takes one unit off its counter; null when none.
    static QEraseMsgPtr EnergyBomb(QEraseMap& map, const QEraseElement& e);
    static QEraseMsgPtr TriggerOtherButtons(const QEraseMap& map, const QEraseElement& e);
    static bool HasJamsInElements(const QEraseMap& map, std::initializer_list<const QEraseElement*> elements);
    // src is accepted for the callers' sake and not read.
    static QEraseMsgPtr CreateJamArea(const QEraseMap& map, QCoordinate center, std::uint32_t delay,
                                      const Coordinates& area, bool hasJam,
                                      std::span<const QCoordinate> src = {});

    // Effect areas.
    static QEraseMsgList EraseH(const QEraseMap& map, QCoordinate co, QCoordinate& left, QCoordinate& right,
                                bool hasJam, bool ignoreCenter, bool isBooster, std::uint32_t baseDelay);
    static QEraseMsgList EraseV(const QEraseMap& map, QCoordinate co, QCoordinate& up, QCoordinate& down,
                                bool hasJam, bool ignoreCenter, bool isBooster, std::uint32_t baseDelay);
    static QCoordinate FillInLineMsgByDirection(const QEraseMap& map, QCoordinate co, QDirection dir,
                                                std::uint32_t msgGroup, bool hasJam, QEraseMsgList& eraseMsgs,
                                                bool isBooster, std::uint32_t baseDelay);
    static QEraseMsgList ArrowBooster(const QEraseMap& map, QCoordinate co, bool hasJam);
    static QEraseMsgList CannonBooster(const QEraseMap& map, QCoordinate co, bool hasJam);
    static QEraseMsgList EraseBomb(const QEraseMap& map, QCoordinate co, const Coordinates& cos, bool hasJam,
                                   std::uint32_t bombDelay);
    static QEraseMsgList EraseSuperBomb(const QEraseMap& map, QCoordinate co, const Coordinates& cos,
                                        bool hasJam);
    static QEraseMsgList EraseSquare(const QEraseMap& map, const QEraseElement& e, Coordinates& cos,
                                     std::uint32_t baseDelay);
    static QEraseMsgList Erase3x3(const QEraseMap& map, const QEraseElement& e, Coordinates& cos,
                                  std::uint32_t delay);
    static QEraseMsgList EraseFullScreen(const Coordinates& cos, QCoordinate co, std::uint32_t msgDelay);
    static QEraseMsgList ColorEraseFullScreen(const Coordinates& cos, QCoordinate co, std::uint32_t msgDelay);
    static QEraseMsgList CreateJamFullScreen(const Coordinates& cos, QCoordinate co, bool hasJam);
    static QEraseMsgList EraseThreeLine(const QEraseMap& map, QCoordinate co, Coordinates& coordinates);
    static QEraseMsgList CreateJamThreeLine(const QEraseMap& map, QCoordinate co, bool hasJam);

    // Colour effects. previousSelected may be null; the last five parameters are outputs.
    static bool EraseColorBase(const QEraseMap& map, const QEraseElement& e, int targetColor,
                               const Coordinates* previousSelected, std::uint32_t passedSeg,
                               Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                               std::uint32_t& rayFinishTime, int& color);
    static bool EraseColorBase(const QEraseMap& map, const QEraseElement& e, const QEraseElement& target,
                               Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                               std::uint32_t& rayFinishTime, int& color);
    static QEraseMsgList EraseColor(const QEraseMap& map, const QEraseElement& e, int targetColor,
                                    bool hasJam, const Coordinates* ignore, std::uint32_t passedSeg,
                                    Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                                    std::uint32_t& rayFinishTime, int& color);
    static QEraseMsgList EraseColorEnd(const QEraseMap& map, int color, const QEraseElement& e,
                                       std::uint32_t groupId, bool hasJam, const Coordinates& targets,
                                       std::uint32_t delay);
    static QEraseMsgList MagicTurnSpecial(std::string_view turnMsg, const QEraseMap& map,
                                          const QEraseElement& e, const QEraseElement& target, bool hasJam,
                                          Coordinates& targets, Ticks& delays, Ticks& flyTimes,
                                          std::uint32_t& rayFinishTime, std::uint32_t& triggerFinishTime,
                                          int& color);

    // Jars and flowerpots; ignoreMsg is the group that broke them.
    static QEraseMsgPtr EraseSpreadSandJar(const QEraseMap& map, QCoordinate center, Coordinates& cos,
                                           std::uint32_t ignoreMsg);
    static QEraseMsgPtr EraseHoneyJar(const QEraseMap& map, QCoordinate center, std::uint32_t ignoreMsg);
    static QEraseMsgPtr EraseFlowerPot(const QEraseMap& map, QCoordinate center, std::uint32_t ignoreMsg);

    // Look-ahead. It marks the specials it expands IS_TRIGGERED and, in a jam level, the cells jam
    // will reach willGenJam.
    static std::vector<PreEraseCellData> GetPreEraseDate(const QEraseMsgList& msgs, QEraseFlow& bundle,
                                                         int depth);
    static void PreEraseElement(QEraseElement& e, QEraseFlow& bundle, QEraseMsgResponse& resp,
                                const QEraseMsgList& msgs);
    static void PreEraseElementForRocket(const QEraseMsgPtr& msg, QEraseFlow& bundle,
                                         QEraseMsgResponse& resp);

private:
    static inline std::uint32_t G_id = 0;
    static inline std::uint32_t G_nextRocketTargetTick = 0;
    static inline std::deque<std::uint32_t> g_values;
};
