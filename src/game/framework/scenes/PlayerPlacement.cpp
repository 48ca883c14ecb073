#include "game/framework/scenes/PlayerPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace pundo {

Ref<SceneObject> FindPlayerBody() {
    // TODO(player): when the player exists, answer playerMovementScript->Object() rather than searching by tag
    const std::vector<Ref<SceneObject>> tagged = Scenes::FindTagged("Player");
    return tagged.empty() ? nullptr : tagged.front();
}

void PlacePlayer(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight) {
    // TODO(player): when the player exists, TeleportPlayer(position, eulerAngles, true, fixStandingHeight) instead
    if (const Ref<SceneObject> body = FindPlayerBody()) body->SetPose(position, FromEuler(0, eulerAngles.y, 0));
}

void PlacePlayer(const SceneObject& point, bool fixStandingHeight) {
    PlacePlayer(point.Position(), point.Euler(), fixStandingHeight);
}

void SetPlayerScale(float scale) {
    // TODO(player): when the player exists, its own SetPlayerScale(scale) instead
    if (const Ref<SceneObject> body = FindPlayerBody()) body->SetLocalScale(Vec3(scale));
}

}  // namespace pundo
