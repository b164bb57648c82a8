#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Vector, angle and tolerance functions of the game's utilities. Angles are radians unless
// degrees are named.
namespace CommonUtils {

inline constexpr float kFloatEpsilon = 1e-6f;
inline constexpr float kFloatApproximateEpsilon = 0.01f;
// The single-precision 1e-8 widened, exactly 9.99999993922529e-09.
inline constexpr double kDoubleEpsilon = static_cast<double>(1e-8f);

inline glm::vec3 ConvertToV3(const glm::vec4& v) { return {v.x, v.y, v.z}; }
inline glm::vec2 ConvertToV2(const glm::vec3& v) { return {v.x, v.y}; }
inline glm::vec2 ConvertToXZ(const glm::vec3& v) { return {v.x, v.z}; }

// Squared distance in x and y only.
float DistSqVector2(const glm::vec3& a, const glm::vec3& b);

// The z rotation, in degrees as the engine's transforms take it, that points along (x, y).
float DirToQuat(float x, float y);
float DirToQuat(float x, float y, float addAngle);

glm::vec3 RotationVecZ(float angle);
// v turned counter-clockwise by angle.
glm::vec2 Rotate(const glm::vec2& v, float angle);

// The point at t of the quadratic curve through start, control and end (three points, not four,
// whatever the name says).
glm::vec3 CalculateCubicBezierPoint(float t, const glm::vec3& start, const glm::vec3& control, const glm::vec3& end);

// A cheap integer distance: the larger difference plus about 5/16 of the smaller, both cut to ints.
int FastDistance(float xDiff, float zDiff);
int FastDistance(const glm::vec3& src, const glm::vec3& dst);

// Circular ease in and out from a to b; t is clamped to 0..1, and factor 0.5 is the usual curve.
float CircBoth(float a, float b, float t, float factor);

// Within the tolerance, both bounds included.
bool FloatEqual(float left, float right);
bool FloatApproximateEqual(float left, float right);
bool DoubleEqual(double left, double right);
bool VectorEqual(const glm::vec3& left, const glm::vec3& right);
bool VectorApproximateEqual(const glm::vec3& left, const glm::vec3& right);

}  // namespace CommonUtils
