/*
 * Keeps one shared hooks object, built on the first call to Current.
 */
#include "game/match3/model/BoardRuleHooks.h"

BoardRuleHooks& BoardRuleHooks::Current() {
    static BoardRuleHooks hooks;
    return hooks;
}
