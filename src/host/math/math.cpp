/*
 * Does the arithmetic for numbers, vectors, rotations, colours and boxes as free functions and
 * small value types that share no state. The two- and three-part vector overloads go through
 * common templates, and the rotation functions build on AngleAxis, FromToRotation and Slerp. Much
 * of the code guards degenerate input, such as zero lengths, opposite directions and rounding past
 * a limit, so that a division or an arc cosine does not yield not-a-number.
 */
#include "host/math/math.h"

#include <limits>

namespace host {
namespace {

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? v / glm::length(v) * maxLength : v;
}

template <class Vector>
Vector Stepped(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 looks redundant beside the next one, but with a negative maxStep it is what
    // prevents a division by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

template <class Vector>
float AngleBetween(Vector a, Vector b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can take the cosine of parallel vectors slightly past 1, where acos gives
    // not-a-number, hence the clamp.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * radToDeg;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // A cross product with a nearly parallel axis is close to zero and cannot be normalised, so a
    // steep direction is crossed with right instead of up.
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? Axis::up : Axis::right));
}

/// Into [0, 360), with what is all but a whole turn read as none.
float WholeTurnDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    // Without this, a tiny negative angle plus 360 would round to 360 as a float, outside the
    // range. An angle of -90 becomes 270.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so the tolerance needs a floor above 0 for two zeros to count as
    // equal.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Round(float value) { return std::nearbyint(value); }

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range number to int is undefined, so it is clamped first. That is done
    // in double, which holds both int limits exactly; float does not.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) { return ToInt(Round(value)); }

int FloorToInt(float value) { return ToInt(std::floor(value)); }

int CeilToInt(float value) { return ToInt(std::ceil(value)); }

std::optional<std::int64_t> StepsBefore(double length, double step, double most) {
    // Written as a negated comparison so that a step that is not a number is refused too.
    if (!(step > 0) || std::isnan(length)) return std::nullopt;
    // A length of 1.1 with step 0.5 gives ceil(2.2) = 3, for 0, 0.5 and 1. A negative length gives
    // 0.
    const double count = std::ceil(std::max(length, 0.0) / step);
    if (!(count <= std::min(most, 1e15))) return std::nullopt;
    return static_cast<std::int64_t>(count);
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on length, and a length of 0 gives not-a-number; both become 0.
    // Normally, -30 over 360 wraps to 330.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// Runs up and back down over twice the length: for 5 with length 3, Repeat gives 5 and the result
// is 3 - |5 - 3| = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < 1e-10f; }

bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }

Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }

Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    // Applies part of the turn to the unit direction; the length is blended apart from it, so it
    // does not dip midway as in a straight blend.
    const Vec3 direction = Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Stepped(from, to, maxStep); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Stepped(from, to, maxStep); }

float Angle(Vec2 a, Vec2 b) { return AngleBetween(a, b); }

float Angle(Vec3 a, Vec3 b) { return AngleBetween(a, b); }

// Sign gives 1 for zero, so exactly opposite vectors give 180 rather than 0.
float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(Cross(from, to)); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(glm::cross(from, to), axis));
}

Vec3 Project(Vec3 v, Vec3 onto) { return SqrLength(onto) > 0 ? onto * (glm::dot(v, onto) / SqrLength(onto)) : Vec3(0); }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec2 ClosestPointOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    // Lerp clamps the fraction, which keeps the result between the ends. Equal ends would divide
    // by zero.
    return a == b ? a : Lerp(a, b, glm::dot(point - a, b - a) / SqrLength(b - a));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Column 2 is the turned forward axis, and this is its length across the ground. It is not
    // negative, so pitch stays within a quarter turn of level: looking up 30 degrees reads as 330.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = WholeTurnDegrees(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll are one turn, which is given to the yaw.
    if (cosPitch < 1e-4) return {pitch, WholeTurnDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WholeTurnDegrees(std::atan2(m[2][0], m[2][2])), WholeTurnDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return SqrLength(axis) > 0 ? glm::angleAxis(degrees * degToRad, glm::normalize(axis)) : Quat();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (!(SqrLength(forward) > 1e-20f)) return {};
    const Vec3 z = glm::normalize(forward);
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // With forward along up, or a zero up, there is no sideways axis to build from, so the plain
    // turn from forward is used.
    if (x == Vec3(0)) return FromToRotation(Axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // For opposite vectors both parts of the quaternion below shrink to zero, so a half turn about
    // some perpendicular stands in.
    if (glm::dot(a, b) < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // One plus the cosine, with the cross product, is a multiple of the half-angle quaternion, so
    // normalising is enough. A zero vector gives the identity.
    return glm::normalize(Quat(1 + glm::dot(a, b), glm::cross(a, b)));
}

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign blends along the
    // shorter arc.
    return glm::normalize(from * (1 - Clamp01(t)) + (glm::dot(from, to) < 0 ? -to : to) * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a step larger than the angle ends at the target: 30 of 90
    // degrees goes a third of the way, 120 all of it.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const float alignment = std::abs(glm::dot(a, b));
    return alignment > 0.999999f ? 0 : 2 * std::acos(alignment) * radToDeg;
}

bool Approximately(Quat a, Quat b) { return glm::dot(a, b) > 0.999999f; }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float GammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

bool Rect::Overlaps(const Rect& other) const {
    return x < other.XMax() && other.x < XMax() && y < other.YMax() && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 least = glm::max(Min(), other.Min());
    // Raising the far corner to at least the near one keeps the size from going negative: 0..2 and
    // 5..6 give a width of 0 at 5.
    return FromMinMax(least, glm::max(least, glm::min(Max(), other.Max())));
}

Rect Rect::Fitted(Vec2 proportions) const {
    if (proportions.x <= 0 || proportions.y <= 0) return *this;
    // The tighter side sets the scale: 16 by 9 in 1600 by 1200 takes min(100, 133.3), giving 1600
    // by 900.
    return FromCentre(Centre(), proportions * std::min(width / proportions.x, height / proportions.y));
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 half = Extents();
    // Absolute values add up each axis's greatest reach, which gives the box around all eight
    // corners without transforming them, even under mirroring.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return FromCentre(Vec3(matrix * Vec4(Centre(), 1)), reach * 2.f);
}

}  // namespace host
