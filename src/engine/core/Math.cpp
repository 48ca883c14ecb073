/*
 * Implements the vector, angle, rotation and box arithmetic on top of glm. Templates in the
 * unnamed namespace hold the rules shared by the Vec2 and Vec3 overloads, and the public functions
 * forward to them. Degenerate input mostly gets a chosen answer: a direction too short becomes
 * zero, and the rotation builders test for that zero and fall back. The functions keep no state;
 * SmoothDamp's velocity lives with the caller, who must pass the same variable back at each step.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pundo {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : V(0);
}

template <class V>
V Limited(V v, float maxLength) {
    const float length = glm::length(v);
    // The test for a positive length prevents a division by zero when maxLength is negative and
    // the vector is zero.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = glm::length(to - from);
    // Returning the target itself within reach avoids overshoot and rounding drift. From (0,0) to
    // (3,4) with a step of 1, the factor is 1/5 and the result (0.6, 0.8).
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// The exact motion of a critically damped spring over one time step.
template <class V>
V Damp(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a smoothTime of zero from dividing by zero; the spring is then just
    // very stiff.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const V offset = from - to;
    // Must be computed before velocity is overwritten, since both the new velocity and the
    // returned position are built from the old one.
    const V drift = (velocity + offset * rate) * deltaTime;
    velocity = (velocity - drift * rate) * decay;
    return to + (offset + drift) * decay;
}

float LatticeValue(int x, int y) {
    // The arithmetic is unsigned so that it wraps for large or negative coordinates. The same
    // point must give the same value on each call, or the noise would jump between cells.
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return static_cast<float>((hash ^ hash >> 13) & 0xFFFF) / 0xFFFF;
}

// Rounding noise around 0 would otherwise read back as 359.99997.
float ReadableAngle(float radians) {
    const float degrees = Degrees(radians);
    // atan2 gives -180..180, so -90 is read as 270.
    return std::abs(degrees) < 1e-4f ? 0 : degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude: about 0.001 at 1000. The tiny floor
    // matters only next to zero, so 0 and 1e-7 still differ.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float Round(float value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range value to int is undefined, so both are dealt with first. The
    // clamp works in double because float cannot hold the largest int exactly.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation. Flipping the sign when the dot product is negative takes the
    // shorter way round, and normalizing restores the unit length that a straight blend loses.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}
float InverseLerp(float a, float b, float value) {
    // Also works with a above b: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return Lerp(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Noise(float x, float y) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    const auto along = [&](int r) {
        return SmoothStep(LatticeValue(column, r), LatticeValue(column + 1, r), x - column);
    };
    // Blends the four surrounding lattice values, first along x in two rows, then along y.
    // Neighbouring cells share their corners, so the noise has no seams.
    return SmoothStep(along(row), along(row + 1), y - row);
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 in 360 gives 330. Rounding can land just
    // outside the range, hence the clamp; the result may equal length itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}
float PingPong(float value, float length) {
    // With length 3, the value 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20. An exact half turn stays
    // 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float Length(Vec2 v) {
    return glm::length(v);
}
float Length(Vec3 v) {
    return glm::length(v);
}
float Distance(Vec2 a, Vec2 b) {
    return glm::length(b - a);
}
float Distance(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}
float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(b - a));
}
Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 axis = Normalized(onto);
    return axis * Dot(v, axis);
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
float Angle(Vec3 a, Vec3 b) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees. Adding 0.0f turns a
    // negative zero into a positive one, so that a zero vector gives 0 and not 180.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f));
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Turning from kForward to kRight about kUp is positive, which agrees with Yaw.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
float Yaw(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(Vec3 angles) {
    return FromEuler(angles.x, angles.y, angles.z);
}

Quat FromEuler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first. ToEuler undoes exactly this order, so the two must change
    // together.
    return glm::angleAxis(Radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(Radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(roll), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ReadableAngle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn, and it is read as yaw.
    if (level < 1e-4f) return {pitch, ReadableAngle(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y are the sine and cosine of the roll, both scaled by level. The scale
    // cancels in atan2 as long as level is not near zero, which is why that case returns earlier.
    return {pitch, ReadableAngle(std::atan2(forward.x, forward.z)), ReadableAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    // right is zero when forward is zero or runs along up. The shortest turn then decides, and for
    // a zero forward that is no rotation.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Cross(from, to);
    if (Length(axis) > kShortestDirection) return AngleAxis(Angle(from, to), axis);
    if (Dot(from, to) >= 0) return kNoRotation;
    // Opposite directions have no unique axis, so a perpendicular one is made from up. For a
    // nearly vertical from, up would project to almost nothing, so right is used.
    return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value makes a rotation and its negated quaternion count as equal, and keeps the
    // angle within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Bounds Bounds::Around(Vec3 center, Vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}
Vec3 Bounds::Center() const {
    return (min + max) * 0.5f;
}
Vec3 Bounds::Size() const {
    return max - min;
}
Vec3 Bounds::Extents() const {
    return Size() * 0.5f;
}
bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch count as intersecting, so Contains accepts points on the surface.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, min, max);
}
void Bounds::Include(Vec3 point) {
    Include({point, point});
}

void Bounds::Include(const Bounds& other) {
    // A default box is the point at the origin and would keep the origin included. Start from the
    // first point or box instead.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 spread(0);
    // Each column is the image of one axis, and its absolute values give that axis's largest
    // reach. A box of size 2 turned 45 degrees about y becomes about 2.83 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) spread += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(Vec3(matrix * Vec4(Center(), 1)), spread);
}

}  // namespace pundo
