/*
 * Shows whole-number health on a slider: SetMaxHealth sets the range and fills the bar, and
 * SetHealth then moves it.
 */
#include "game/events/kinds/HealthBarNPCObstacleScript.h"

#include "engine/ui/widgets/Slider.h"

namespace pundo {

void HealthBarNPCObstacleScript::Describe(Type<HealthBarNPCObstacleScript>& type) {
    using Self = HealthBarNPCObstacleScript;
    type.Field("healthSlider", &Self::healthSlider).Required();
    type.Operation("SetMaxHealth", &Self::SetMaxHealth);
    type.Operation("SetHealth", &Self::SetHealth);
}

void HealthBarNPCObstacleScript::SetMaxHealth(int health) {
    // The maximum goes first: from 3 to 10, the other order would ask for 10 on a bar ending at 3.
    healthSlider->SetMax(static_cast<float>(health));
    healthSlider->SetValue(static_cast<float>(health));
}

void HealthBarNPCObstacleScript::SetHealth(int health) {
    healthSlider->SetValue(static_cast<float>(health));
}

}  // namespace pundo
