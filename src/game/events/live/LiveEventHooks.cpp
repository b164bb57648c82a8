// The live events' answers to what the board asks: whether the tournament's marks are hidden.
#include "game/events/live/QEventHelper.h"
#include "game/match3/view/BoardViewLookups.h"

namespace {

[[maybe_unused]] const bool kFillsBoardHooks = [] {
    QMatch3::BoardViewLookups::Current().tournamentMarksHidden = &QEventHelper::IsTournamentHide;
    return true;
}();

}  // namespace
