#pragma once

#include <iterator>

#include "engine/core/Random.h"

namespace pundo {

// The nuisances' own random stream, seeded with the game's seed: whether a thief comes, which customer a kid goes for
// and where a thief runs never shift what the rest of the game draws.
struct EventDice {
    static int Int(int low, int high);         // high is excluded; an empty range gives low
    static float Real(float low, float high);  // high is included

    // Throws on an empty list.
    template <class List>
    static auto Pick(const List& list) {
        return list.at(Int(0, static_cast<int>(std::size(list))));
    }
};

}  // namespace pundo
