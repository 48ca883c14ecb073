#pragma once

#include <vector>

namespace pundo {

// One number over the course of a clip, which runs from 0 to 1. A smooth curve never overshoots its keys.
class KeyCurve {
public:
    enum class Style { Smooth, Linear, Step };
    struct Key {
        float phase = 0;
        float value = 0;
        float slope = 0;
    };

    // The keys are in rising order, and there is at least one. A looping curve leads back to its first key.
    KeyCurve(std::vector<Key> keys, Style style, bool loops);

    float Evaluate(float phase) const;
    KeyCurve Negated() const;
    // The same loop, half a turn later.
    KeyCurve Opposite() const;

private:
    void FindSlopes();

    std::vector<Key> keys;
    Style style;
    bool loops;
    float shift = 0;
};

}  // namespace pundo
