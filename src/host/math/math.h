#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees. A positive turn about forward
// takes right to up, and one about up takes forward to right. Vectors start as zero, and rotations
// as the identity.

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Axis {
    static inline const Vec3 right{1, 0, 0};
    static inline const Vec3 up{0, 1, 0};
    static inline const Vec3 forward{0, 0, 1};
};

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 180 / pi;

// Numbers

/// Unlike `std::clamp`, harmless when `low` exceeds `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : std::min(value, high);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
/// Equal to a relative 1e-6, so effectively exact against zero.
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
float Round(float value);
/// Truncates. Infinities saturate, and not-a-number gives 0.
int ToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// How many of 0, `step`, 2 × `step`, … lie before `length`, counted as a whole number, since a sum
/// of small steps stops growing far from 0. Nothing when `step` is not above 0 or there are more
/// than `most` (which may be up to 1e15), as on an infinite length, or when `length` is not a number.
std::optional<std::int64_t> StepsBefore(double length, double step, double most);
/// `t` is clamped to 0..1, here and in every `Lerp` and `Slerp`; `glm::mix` is the unclamped one.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Vectors

inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// Within a squared distance of 1e-10.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
/// Zero for a length of up to 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Turns the direction and blends the length. Either vector may be zero.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// 0..180; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 a, Vec2 b);

// Rotations

/// Turns about z, then x, then y. A positive x looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Both go the shortest way; `Lerp` is the normalised linear blend.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
/// A dot product above 0.999999.
bool Approximately(Quat a, Quat b);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Components may exceed 1. Content gives "#rrggbb", "#rrggbbaa", a name, or three or four numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);
float GammaToLinear(float value);

/// `x` and `y` are the least corner, whichever way y points. Content gives `[x, y, width, height]`.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCentre(Vec2 centre, Vec2 size) { return FromMinMax(centre - size / 2.f, centre + size / 2.f); }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    /// The least edges are inside, the greatest outside.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool Overlaps(const Rect& other) const;
    /// Of size zero when they do not overlap.
    Rect Intersection(const Rect& other) const;
    /// The largest rectangle of those proportions that fits, centred.
    Rect Fitted(Vec2 proportions) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds FromCentre(Vec3 centre, Vec3 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec3 Centre() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vec3 point);
    /// The box around this one's corners after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace host
