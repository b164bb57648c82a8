#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tools/bot/IAIAnalysis.h"

class QEraseMapData;

// Win rate and play statistics of a batch: how often the bot won, how much it had left, how
// close its losses came and which targets it missed. Averages over no runs are zeros.
class QAIInfoNormal : public IAIAnalysis {
public:
    QAIInfoNormal(std::shared_ptr<const QEraseMapData> mapData, int mapCellCount);

    void LoadInfo(const std::vector<QBotTaskResult>& tasks) override;
    std::vector<std::string> Labels() const override;

    int runCount = 0;
    int winCount = 0;
    float shuffleAvg = 0.0f;
    float winRate = 0.0f;
    float leftMoveAvg = 0.0f;
    float leftMoveDxd = 0.0f;
    float avgContFail = 0.0f;
    float avgFuuu = 0.0f;
    std::string missTargetMsg;
    float avgEasyUsedMoveForSuccess = 0.0f;
    float avgEasyUsedMoveForFailed = 0.0f;
    int levelId = 0;
    int almostSuccessTimes = 0;
    float almostSuccessPrecent = 0.0f;
    float squareCreateTimes = 0.0f;
    float successSquareCreateTimes = 0.0f;
    float candyCount = 0.0f;
    float gemAvg = 0.0f;
    bool isTimeLevel = false;
    // The wins' moves (or seconds) left, in run order.
    std::vector<float> leftValues;

    // One missed kind of target: its readable name, the average still missing per loss and the
    // level's total need.
    struct Missing {
        std::string note;
        float avgMissing = 0.0f;
        int totalNeed = 0;
    };
    std::vector<Missing> missing;

private:
    std::shared_ptr<const QEraseMapData> _mapData;
    int _mapCellCount = 0;
};
