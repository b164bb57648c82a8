#pragma once

#include <optional>
#include <string>

#include "game/core/base/QLogicBase.h"

// Records how far a new player gets in the first minutes: loading, the story scenes, the tutorial
// and its steps, and the start and win of the early levels. Each step goes to analytics once per
// installation; the handlers keep nothing of their own.
class QNewUserFunnelLogic : public QLogicBase {
public:
    void registerEvents() override;

    // The step of a normal-mode level's start: levels 1 to 49, then every fifth up to 100.
    static std::optional<std::string> LevelStartStep(int levelId);
    // The step of a won normal-mode level: levels below 50, then every fifth up to 200.
    static std::optional<std::string> LevelEndStep(int levelId);
};
