#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class PlayerMovement;

// Swings its object in a figure of eight, the wider the faster the player goes.
class PlayerCameraBob : public Component {
public:
    static void Describe(Type<PlayerCameraBob>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<PlayerMovement> playerController;
    float bobFrequency = 9;   // radians a second
    float bobSharpness = 10;  // how fast it answers a change of speed, per second
    float bobAmount = 0.03f;  // metres at a full sprint

    float bobFactor = 0;  // 0 to 1, eased toward the effort
    Vec3 offset{0};
};

}  // namespace pundo
