/*
 * Produces repeatable random numbers from a counter held in RandomStream. The Random functions all
 * draw from one stream reached through World, so an added, removed or reordered draw changes each
 * result after it until the next Seed.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace pundo {
namespace {

struct GameStream {
    RandomStream stream;
};

RandomStream& Stream() {
    return World<GameStream>().stream;
}

}  // namespace

// A counter passed through a mixing function, so that neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next() {
    // Only the counter is kept; the mixing works on a copy. The step is odd, so the counter visits
    // all 64-bit values before it repeats.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomStream::Int(int low, int high) {
    // Returns without drawing, so an empty range does not advance the stream.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits to the span: for 0 to 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Real(float low, float high) {
    // Dividing 24 bits by their largest value makes both ends reachable.
    return static_cast<float>(low + (double{high} - low) * (Next() >> 8) / 0xFFFFFF);
}

Vec2 RandomStream::InsideCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y. Points outside the circle are drawn
        // again, so the number of draws varies.
        const Vec2 point{Real(-1, 1), Real(-1, 1)};
        if (Length(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideSphere() {
    while (true) {
        const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
        if (Length(point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}
int Random::Int(int low, int high) {
    return Stream().Int(low, high);
}
float Random::Real(float low, float high) {
    return Stream().Real(low, high);
}
Vec2 Random::InsideCircle() {
    return Stream().InsideCircle();
}
Vec3 Random::InsideSphere() {
    return Stream().InsideSphere();
}

Vec3 Random::Direction() {
    const Vec3 direction = Normalized(InsideSphere());
    return direction == Vec3(0) ? kUp : direction;
}

Quat Random::Rotation() {
    // Kept apart from the roll because the operands of a product may be evaluated in either order,
    // which would change the draws.
    const Quat facing = LookRotation(Direction());
    return facing * AngleAxis(Real(0, 360), kForward);
}

}  // namespace pundo
