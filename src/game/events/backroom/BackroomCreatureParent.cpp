/*
 * Ties a creature to its waypoints, and passes on state changes and resets, doing nothing when no
 * creature is set.
 */
#include "game/events/backroom/BackroomCreatureParent.h"

namespace pundo {

void BackroomCreatureParent::Describe(Type<BackroomCreatureParent>& type) {
    using Self = BackroomCreatureParent;
    type.Field("_creatureNPC", &Self::_creatureNPC).Required();
    type.Field("_waypoints", &Self::_waypoints);
}

void BackroomCreatureParent::OnFirstFrame() {
    InitializeCreature();
}

void BackroomCreatureParent::InitializeCreature() {
    if (std::exchange(_hasInitialized, true)) return;
    // Index 0 matches the starting spot, so a forward patrol heads for waypoint 1. Without
    // waypoints the start is null and the creature is not moved.
    if (_creatureNPC) _creatureNPC->Initialize(this, 0, FirstWaypoint());
}

void BackroomCreatureParent::SetCreatureState(BackroomCreatureNPC::BackroomCreatureNPCState state) {
    if (_creatureNPC) _creatureNPC->ChangeState(state);
}

void BackroomCreatureParent::ResetCreature() {
    if (_creatureNPC) _creatureNPC->ResetCreature(FirstWaypoint());
}

}  // namespace pundo
