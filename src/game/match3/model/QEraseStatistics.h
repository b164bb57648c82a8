#pragma once

// The counters of the page being played, which the level result and the live events read.
struct QEraseStatistics {
    int genSpecialCountNotInBonus = 0;
    int genSpecialCountInBonus = 0;
    int erasedNormalCount = 0;
    int subscriptElementCount = 0;  // festival-currency pieces collected
    int bonusReward = 0;            // coins earned by the bonus phase
    int candyCount = 0;             // candy-shop candies; kept over all pages of the play
    int tournamentScore = 0;

    // A new page starts its counters afresh, all but the candies.
    void ResetForPage() {
        int candies = candyCount;
        *this = QEraseStatistics{};
        candyCount = candies;
    }
};
