#pragma once

#include <vector>

namespace pundo {

// A function through keys, held beyond the first and the last. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };
    std::vector<Key> keys;  // in rising time
    bool smooth = false;    // rounds the corners at the keys, without overshooting them

    float Evaluate(float time) const;
};

}  // namespace pundo
