#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The easing functions of tweens. Back and the Flash family take an overshoot: for Back it is how
// far the value swings past its end; for Flash it is how many times the value flashes up to its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Evaluates eases and names them for data files ("OutBack", "InOutSine", ...).
class Easing {
public:
    // What a new tween eases with unless told otherwise.
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kDefaultBackOvershoot = 1.70158f;
    static constexpr float kDefaultFlashOvershoot = 1.0f;

    // The eased value of t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
    static float Evaluate(Ease ease, float t, float overshoot);
    // The overshoot an ease uses when none is set.
    static float DefaultOvershoot(Ease ease);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
