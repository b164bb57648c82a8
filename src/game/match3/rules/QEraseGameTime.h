#pragma once

#include <functional>

// The host's scaled game time in seconds, which only the combo window of the flow reads. The host
// installs its clock; without one the time stands at 0, so a headless run continues every combo.
class QEraseGameTime {
public:
    QEraseGameTime() = delete;

    static float Now();
    // An empty source puts the standing clock back.
    static void SetSource(std::function<float()> source);
};
