/*
 * Describes a tank's size and full volume as data fields, and reports to the tutorials when a tank
 * is picked up.
 */
#include "game/kitchen/gas/GasTank.h"

#include "engine/data/Type.h"
#include "game/quests/Tutorials.h"

namespace pundo {

void GasTank::Describe(Type<GasTank>& description) {
    description.Field("gasVolume", &GasTank::gasVolume);
    description.Field("type", &GasTank::type);
    description.Operation("OnPickedUp", &GasTank::OnPickedUp);
}

void GasTank::OnPickedUp() const {
    Tutorials::Report(Deed::GasPickedUp);
}

}  // namespace pundo
