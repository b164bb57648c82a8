#pragma once

#include <optional>

// What the tutorial is doing now, for the parts of the game that stay out of its way.
// TODO(feature): the tutorial's running step comes with the tutorial; until then none runs.
struct QIntroHelper {
    inline static std::optional<int> currentStep;
};
