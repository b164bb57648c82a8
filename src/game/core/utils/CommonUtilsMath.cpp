/*
 * Plain arithmetic on floats and glm vectors, with no state between calls: planar distances and
 * directions, a curve, an easing and comparisons. The scalar comparisons differ only in the
 * tolerance they hand to one template. The vector ones apply the scalar test to x, y and z
 * separately, so the tolerance bounds each axis, not the distance.
 */
#include "game/core/utils/CommonUtilsMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CommonUtils {
namespace {

template <typename T>
bool Within(T left, T right, T epsilon) {
    // Two equal infinities differ by NaN, which fails both tests, so they do not compare as equal.
    T difference = left - right;
    return -epsilon <= difference && difference <= epsilon;
}

}  // namespace

float DistSqVector2(const glm::vec3& a, const glm::vec3& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float DirToQuat(float x, float y) { return std::atan2(y, x) * 57.29578f; }

// The sum is not wrapped: a direction of 170 degrees plus 20 gives 190.
float DirToQuat(float x, float y, float addAngle) { return DirToQuat(x, y) + addAngle; }

glm::vec3 RotationVecZ(float angle) { return {std::cos(angle), std::sin(angle), 0.0f}; }

glm::vec2 Rotate(const glm::vec2& v, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec3 CalculateCubicBezierPoint(float t, const glm::vec3& start, const glm::vec3& control, const glm::vec3& end) {
    float u = 1.0f - t;
    return u * u * start + 2.0f * u * t * control + t * t * end;
}

int FastDistance(float xDiff, float zDiff) {
    int a = std::abs(static_cast<int>(xDiff));
    int b = std::abs(static_cast<int>(zDiff));
    int m = std::min(a, b);
    // The shifts take off 1/2 and 1/4 of the smaller difference and give back 1/16. For 30 and 40:
    // 70 - 15 - 7 + 1 = 49, where the true distance is 50.
    return a + b - (m >> 1) - (m >> 2) + (m >> 4);
}

int FastDistance(const glm::vec3& src, const glm::vec3& dst) { return FastDistance(dst.x - src.x, dst.z - src.z); }

float CircBoth(float a, float b, float t, float factor) {
    t = std::clamp(t, 0.0f, 1.0f);
    float c;
    if (t < 0.5f) {
        c = 1.0f - std::pow(1.0f - 4.0f * t * t, factor);
    } else {
        float u = 2.0f * t - 2.0f;
        c = 1.0f + std::pow(1.0f - u * u, factor);
    }
    // c runs from 0 to 1 in the first half and from 1 to 2 in the second, hence the 0.5. With
    // factor 0.5, t = 0.25 gives c of about 0.134, some 6.7% of the way.
    return a + (b - a) * 0.5f * c;
}

bool FloatEqual(float left, float right) { return Within(left, right, kFloatEpsilon); }
bool FloatApproximateEqual(float left, float right) { return Within(left, right, kFloatApproximateEpsilon); }
bool DoubleEqual(double left, double right) { return Within(left, right, kDoubleEpsilon); }

bool VectorEqual(const glm::vec3& left, const glm::vec3& right) {
    return FloatEqual(left.x, right.x) && FloatEqual(left.y, right.y) && FloatEqual(left.z, right.z);
}

bool VectorApproximateEqual(const glm::vec3& left, const glm::vec3& right) {
    return FloatApproximateEqual(left.x, right.x) && FloatApproximateEqual(left.y, right.y) &&
           FloatApproximateEqual(left.z, right.z);
}

}  // namespace CommonUtils
