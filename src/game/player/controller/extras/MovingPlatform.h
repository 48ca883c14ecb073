#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Moves its body to and fro and turns it, by the game's clock. The player rides on it.
class MovingPlatform : public Component {
public:
    static void Describe(Type<MovingPlatform>& type);

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    float speed = 0;     // metres a second, on average
    Vec3 moveOffset{0};  // from the start to the far end
    Vec3 rotate{0};      // degrees a second about its own axes

    Vec3 startPosition{0};
};

}  // namespace pundo
