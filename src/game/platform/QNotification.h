#pragma once

#include <string>

namespace QNotification {

// One local notification as the planner hands it to the platform.
struct sNotification {
    int id = 0;         // the platform's id; 0..n-1 in firing order once planned
    int seqId = 0;      // planning number, renumbered like id
    int endTime = 0;    // firing moment, Unix seconds
    int seconds = 0;    // endTime minus the Unix time at planning
    std::string title;  // translated
    std::string text;   // translated
    int intervalSeconds = 0;
    std::string extra;  // "{id : N}" with the planning number it was made with
};

}  // namespace QNotification
