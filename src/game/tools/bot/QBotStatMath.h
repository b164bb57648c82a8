#pragma once

#include <span>
#include <utility>

// The few statistics the bot report needs beyond averages. Each answers zeros for input too
// small to say anything, never a NaN.
class QBotStatMath {
public:
    QBotStatMath() = delete;

    // The 95 % Wilson score interval of a win rate, in percent.
    static std::pair<double, double> WilsonInterval(int wins, int runs);
    // Spearman's rank correlation, ties sharing their mean rank; 0 when either side is constant
    // or there are fewer than two pairs.
    static double Spearman(std::span<const double> a, std::span<const double> b);
    // The q-quantile (0..1) by linear interpolation between the closest ranks.
    static double Percentile(std::span<const float> values, double q);
    // The plain mean; 0 for no values.
    static double Mean(std::span<const float> values);
};
