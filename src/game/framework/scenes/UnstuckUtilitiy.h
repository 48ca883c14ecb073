#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

// The scene's safe points, to the nearest of which the pause panel can move a player who is stuck.
class UnstuckUtilitiy : public SceneInstance<UnstuckUtilitiy> {
public:
    static void Describe(Type<UnstuckUtilitiy>& type);

    // Points that are switched off do not count. Of equally near ones the first wins.
    Ref<SceneObject> GetNearestSafeLocation(Vec3 from) const;
    void TeleportToSafeLocation();
    // The text id of what a point is called when the player is asked to go there: "unstuck-place-" and its name in
    // lower case, spaces as hyphens and without digits ("Street Point3" is "unstuck-place-street-point").
    static std::string PlaceTextID(const SceneObject& point);

    std::vector<Ref<SceneObject>> safePosition;
};

}  // namespace pundo
