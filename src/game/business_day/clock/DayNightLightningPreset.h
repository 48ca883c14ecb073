#pragma once

#include "engine/core/Color.h"
#include "engine/data/Asset.h"

namespace pundo {

// The colours of the light over one day; each gradient runs from midnight to midnight.
class DayNightLightningPreset : public Asset {
public:
    static void Describe(Type<DayNightLightningPreset>& type);

    Gradient ambientSkyColor;
    Gradient ambientEquatorColor;
    Gradient ambientGroundColor;
    Gradient directionalLightColor;
    Gradient nightDirectionalLightColor;
};

}  // namespace pundo
