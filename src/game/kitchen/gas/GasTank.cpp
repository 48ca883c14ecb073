#include "game/kitchen/gas/GasTank.h"

#include "engine/data/Type.h"

namespace pundo {

void GasTank::Describe(Type<GasTank>& description) {
    description.Field("gasVolume", &GasTank::gasVolume);
    description.Field("type", &GasTank::type);
}

}  // namespace pundo
