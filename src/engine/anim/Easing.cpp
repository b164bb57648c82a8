/*
 * Computes eased values from closed formulas and translates eases to and from their names.
 * Evaluate settles both ends first, so the formulas see only values between 0 and 1; the Flash
 * family goes on to FlashEase. No state is kept between calls.
 */
#include "engine/anim/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;

// Serves both Name and FromName. A new ease needs a row here and a larger count; without a row it
// would be written as "Linear" and could not be read back.
constexpr std::array<std::pair<Ease, std::string_view>, 17> kNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::Flash, "Flash"},         {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},   {Ease::InOutFlash, "InOutFlash"},
}};

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

// A flash of n peaks runs the value up to its end n times, falling back to the start in between:
// 2n - 1 equal legs alternating up and down, the last one up, so the value ends at its end. The
// In/Out/InOut forms shape every leg with the quadratic ease of the same name.
float FlashEase(Ease ease, float t, float overshoot) {
    // The overshoot is rounded to whole flashes, and anything below one counts as one.
    int flashes = static_cast<int>(std::lround(overshoot));
    if (flashes < 1) flashes = 1;
    const int legs = 2 * flashes - 1;
    const float u = t * static_cast<float>(legs);
    int leg = static_cast<int>(std::floor(u));
    // For t just under 1 the product can round up to `legs`, which would open one more, falling
    // leg.
    if (leg >= legs) leg = legs - 1;
    float f = u - static_cast<float>(leg);
    switch (ease) {
        case Ease::InFlash: f = f * f; break;
        case Ease::OutFlash: f = 1.0f - (1.0f - f) * (1.0f - f); break;
        case Ease::InOutFlash: f = InOutQuad(f); break;
        default: break;
    }
    // Odd legs fall. With two flashes there are 3 legs, so t = 0.4 gives u = 1.2: leg 1, 0.2 into
    // it, and a result of 0.8. InFlash first squares the 0.2 and gives 0.96.
    return leg % 2 == 0 ? f : 1.0f - f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    // Returning the ends exactly keeps rounding out of a tween's final value, and holds any t
    // outside the range at the nearer end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        // Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for the default; t =
        // 0.5 gives about -0.088. OutBack mirrors this and gives about 1.088 there.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // Both halves use the same scaled overshoot, and they meet at 0.5 in the middle.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashEase(ease, t, overshoot);
    }
    // Reached only by a value that is not one of the listed eases, which then runs linearly.
    return t;
}

float Easing::DefaultOvershoot(Ease ease) {
    switch (ease) {
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return kDefaultFlashOvershoot;
        default: return kDefaultBackOvershoot;
    }
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : kNames)
        if (value == ease) return name;
    return "Linear";
}

// The match is exact, letter case included.
std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace engine
