#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Slider;

// A plain health bar over a nuisance's head; its canvas faces the camera.
class HealthBarNPCObstacleScript : public Component {
public:
    static void Describe(Type<HealthBarNPCObstacleScript>& type);

    void SetMaxHealth(int health);
    void SetHealth(int health);

private:
    Ref<Slider> healthSlider;
};

}  // namespace pundo
