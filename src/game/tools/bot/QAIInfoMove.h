#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tools/bot/IAIAnalysis.h"

class QEraseMapData;

// Moves needed by a batch run with a generous limit, and the limit that would give the level's
// intended win rate.
class QAIInfoMove : public IAIAnalysis {
public:
    QAIInfoMove(std::shared_ptr<const QEraseMapData> mapData, int runMoveLimit, int winRate);

    void LoadInfo(const std::vector<QBotTaskResult>& tasks) override;
    std::vector<std::string> Labels() const override;

    int runCount = 0;
    float moveMax = 0.0f;
    float moveMin = 0.0f;
    float moveAvg = 0.0f;
    float moveDxd = 0.0f;
    int recommondMove = 0;
    float shuffleAvg = 0.0f;
    float normalCountAvg = 0.0f;

private:
    std::shared_ptr<const QEraseMapData> _mapData;
    int _runMoveLimit = 0;
    int _winRate = 0;
};
