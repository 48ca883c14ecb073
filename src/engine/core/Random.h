#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace pundo {

// A repeatable stream of random numbers. Game rules use Random; drawing and sound keep streams of their own, so
// that a run is the same with and without a window.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    int Int(int low, int high);         // high is excluded; an empty range gives low
    float Real(float low, float high);  // high is included
    Vec2 InsideCircle();
    Vec3 InsideSphere();

private:
    std::uint64_t state;
};

// The game's one seeded random source.
struct Random {
    static void Seed(std::uint64_t seed);
    static int Int(int low, int high);         // high is excluded; an empty range gives low
    static float Real(float low, float high);  // high is included
    static float Real(Vec2 range) { return Real(range.x, range.y); }
    static float Value() { return Real(0, 1); }
    static Vec2 InsideCircle();
    static Vec3 InsideSphere();
    static Vec3 Direction();
    static Quat Rotation();

    // Throws on an empty list.
    template <class List>
    static auto Pick(const List& list) {
        return list.at(Int(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
    }
};

}  // namespace pundo
