#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Model;

// Makes the models of its object and of those below tremble. Only the picture moves: colliders and saves see nothing.
class ObjectShake : public Component {
public:
    static void Describe(Type<ObjectShake>& type);

    void SetShaking(bool on);
    bool IsShaking() const { return shaking; }

private:
    void OnDisable() override { SetShaking(false); }
    Routine Shake();

    float angle = 2.5f;       // degrees
    float distance = 0.008f;  // metres
    float frequency = 9;      // per second

    bool shaking = false;
    std::vector<Ref<Model>> models;
};

}  // namespace pundo
