#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// y is up, z forward and x right. Angles are in degrees; a positive pitch looks down.
namespace pundo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = __builtin_huge_valf();
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

// Unlike std::clamp, this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}
bool Approximately(float a, float b);

// Halves go to the even neighbour. The int forms saturate, and read NaN as 0.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

// Every Lerp and Slerp clamps t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
template <class T>
T LerpUnclamped(T a, T b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped spring that takes about smoothTime seconds to arrive.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
// Smooth noise in 0..1.
float Noise(float x, float y);

// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float Length(Vec2 v);
float Length(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
// The vector without its height.
Vec3 Flat(Vec3 v);
float FlatDistance(Vec3 a, Vec3 b);
// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float Yaw(Vec3 direction);

// Euler angles are (pitch, yaw, roll), applied roll first and yaw last, and read back in 0..360.
Quat FromEuler(Vec3 angles);
Quat FromEuler(float pitch, float yaw, float roll);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size);
    Vec3 Center() const;
    Vec3 Size() const;
    Vec3 Extents() const;  // half the size
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    // The bounds of this box once the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace pundo
