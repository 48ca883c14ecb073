#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Makes a pickable item raise the player's experience multiplier. Wire its operations to the item's events.
class PickableXPMultiplierScript : public Component {
public:
    static void Describe(Type<PickableXPMultiplierScript>& type);

    void ApplyMultiplier(bool isOnLoaded);
    void RemoveMultiplier();

private:
    float xpMultiplierPercentage = 0;  // percent more experience
};

}  // namespace pundo
