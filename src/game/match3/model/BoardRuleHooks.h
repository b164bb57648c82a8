#pragma once

// The rules of the game that the board reads but does not own. The rules facade sits above the
// board and hands them in at start-up; until then none applies.
struct BoardRuleHooks {
    // Whether the player's test group is one that gets fewer gems (and so cheaper coin values).
    bool (*isLessGem2)() = nullptr;

    static BoardRuleHooks& Current();
    bool IsLessGem2() const { return isLessGem2 && isLessGem2(); }
};
