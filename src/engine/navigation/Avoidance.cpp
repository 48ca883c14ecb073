/*
 * Works out how a walker veers and slows for others nearby, measuring on the ground plane. For
 * each neighbour SteerClear adds a swerve against a meeting it foresees, and a push and a brake
 * against crowding now, both weighted by who has to make way. The sums are capped before they bend
 * the wanted direction.
 */
#include "engine/navigation/Avoidance.h"

#include <algorithm>

namespace pundo {
namespace {

constexpr float kNoticeRange = 3;   // metres
constexpr float kSameFloor = 1.5f;  // metres of height
constexpr float kForesight = 1.5f;  // seconds
constexpr float kComfort = 1.25f;   // times the two radii
constexpr float kLeastProgress = 0.4f;
constexpr float kMostSwerve = 1;

// How much of the stepping aside falls to `self`.
float ShareOfWay(const Disc& self, const Disc& other) {
    if (self.priority == other.priority) return 0.7f;
    return self.priority > other.priority ? 1 : 0.3f;
}

}  // namespace

Vec3 SteerClear(const Disc& self, Vec3 direction, float speed, float distanceLeft, std::span<const Disc> everyone) {
    const Vec3 right(direction.z, 0, -direction.x);
    float swerve = 0, brake = 0;
    for (const Disc& other : everyone) {
        const float x = other.position.x - self.position.x, z = other.position.z - self.position.z;
        const float range = kNoticeRange + other.radius;
        // `self` is known by its address, so it must be the very element of `everyone`; a copy
        // would be avoided like a stranger.
        if (x * x + z * z > range * range || &other == &self) continue;
        if (std::abs(other.position.y - self.position.y) > kSameFloor) continue;

        const Vec3 offset(x, 0, z), closing = direction * speed - other.velocity;
        const float room = (self.radius + other.radius) * kComfort, share = ShareOfWay(self, other);
        // The time of closest approach: at 2 m/s towards someone standing 2 m ahead it is 4 / 4 =
        // 1 s. The 0.01 keeps equal velocities from dividing by zero.
        const float time = Dot(offset, closing) / std::max(Dot(closing, closing), 0.01f);
        if (time > 0 && time < kForesight && time * speed < distanceLeft) {
            const Vec3 miss = offset - closing * time;
            // Two who meet head on both keep to their left.
            const float side = Dot(miss, right) < -0.02f ? 1 : -1;
            swerve += side * share * 2.5f * std::max(1 - Length(miss) / room, 0.0f) * (1 - time / kForesight);
        }
        if (const float crowding = 1 - Length(offset) / room; crowding > 0) {
            const Vec3 towards = Normalized(offset);
            swerve -= Dot(towards, right) * crowding * share * 3;
            brake += std::max(Dot(towards, direction), 0.0f) * crowding * share * 3;
        }
    }
    // The last stretch is walked straight, whoever stands there.
    const float heed = Clamp01(distanceLeft - 0.5f);
    // Heed falls from 1 at 1.5 m left to 0 at 0.5 m.
    return ClampLength(direction * std::max(1 - brake * heed, kLeastProgress) +
                           right * (Clamp(swerve, -kMostSwerve, kMostSwerve) * heed),
                       1);
}

}  // namespace pundo
