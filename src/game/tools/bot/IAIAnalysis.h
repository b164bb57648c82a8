#pragma once

#include <string>
#include <vector>

#include "game/tools/bot/QBotTaskResult.h"

// The statistics page of a finished batch of bot runs of one level: it computes its figures once
// and hands out the label lines that the level editor shows and the reports print.
class IAIAnalysis {
public:
    virtual ~IAIAnalysis() = default;
    virtual void LoadInfo(const std::vector<QBotTaskResult>& tasks) = 0;
    virtual std::vector<std::string> Labels() const = 0;
};
