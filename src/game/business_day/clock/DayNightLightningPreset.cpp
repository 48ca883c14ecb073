/*
 * Registers the five gradients under their field names, which is all the code this asset needs;
 * the clock evaluates them at timeOfDay divided by 24.
 */
#include "game/business_day/clock/DayNightLightningPreset.h"

namespace pundo {

void DayNightLightningPreset::Describe(Type<DayNightLightningPreset>& type) {
    using Self = DayNightLightningPreset;
    type.Field("ambientSkyColor", &Self::ambientSkyColor);
    type.Field("ambientEquatorColor", &Self::ambientEquatorColor);
    type.Field("ambientGroundColor", &Self::ambientGroundColor);
    type.Field("directionalLightColor", &Self::directionalLightColor);
    type.Field("nightDirectionalLightColor", &Self::nightDirectionalLightColor);
}

}  // namespace pundo
