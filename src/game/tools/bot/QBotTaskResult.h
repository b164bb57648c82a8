#pragma once

#include <vector>

#include "game/match3/model/QLevelTargetData.h"

// What one headless bot run of a level left behind, as the statistics read it. A run that ended
// neither way (the bot found no move, or the board never settled within its tick budget) counts
// as lost and is never almost won.
struct QBotTaskResult {
    int levelId = 0;
    bool isEnded = false;
    bool isSuccess = false;
    bool isAlmostSucceeded = false;
    // The board did not settle, or refused the bot's move, within the tick budget of a move.
    bool isStuck = false;
    bool isTimeLevel = false;
    float leftMoveOrTime = 0.0f;  // seconds on a timed level, else moves
    int movesUsed = 0;
    int shuffCount = 0;
    int squareCount = 0;
    int candyCount = 0;
    int normalErased = 0;
    int easyModeMoveUsed = 0;
    int gemCount = 0;
    std::vector<QLevelTargetData> targets;  // as the run ended, in the goal's order
};
