// The rules facade's answers to what the folders below it ask: the board's test-group rule.
#include "game/gametools/QGameTools.h"
#include "game/match3/model/BoardRuleHooks.h"

namespace {

[[maybe_unused]] const bool kFillsLowerHooks = [] {
    BoardRuleHooks::Current().isLessGem2 = &QGameTools::IsLessGem2;
    return true;
}();

}  // namespace
