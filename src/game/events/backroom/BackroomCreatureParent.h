#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/events/backroom/BackroomCreatureNPC.h"

namespace pundo {

// Holds one creature of the back room and the loop of waypoints that it walks.
class BackroomCreatureParent : public Component {
public:
    static void Describe(Type<BackroomCreatureParent>& type);

    // Once only, by whichever comes first: the back room or this parent's own first frame.
    void InitializeCreature();
    void SetCreatureState(BackroomCreatureNPC::BackroomCreatureNPCState state);
    // Standing at its first waypoint.
    void ResetCreature();

    Ref<BackroomCreatureNPC> CreatureNPC() const { return _creatureNPC; }
    const std::vector<Ref<SceneObject>>& Waypoints() const { return _waypoints; }

private:
    void OnFirstFrame() override;
    Ref<SceneObject> FirstWaypoint() const { return _waypoints.empty() ? nullptr : _waypoints.front(); }

    Ref<BackroomCreatureNPC> _creatureNPC;
    std::vector<Ref<SceneObject>> _waypoints;
    bool _hasInitialized = false;
};

}  // namespace pundo
