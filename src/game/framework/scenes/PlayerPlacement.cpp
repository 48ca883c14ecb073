/*
 * Places, turns and scales the player through ThePlayer when that exists, and otherwise through
 * the first object tagged Player. With neither, the calls do nothing.
 */
#include "game/framework/scenes/PlayerPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/framework/ThePlayer.h"

namespace pundo {

Ref<SceneObject> FindPlayerBody() {
    if (ThePlayer::Exists()) return ThePlayer::Body();
    const std::vector<Ref<SceneObject>> tagged = Scenes::FindTagged("Player");
    return tagged.empty() ? nullptr : tagged.front();
}

void PlacePlayer(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight) {
    if (ThePlayer::Exists()) return ThePlayer::PlaceAt(position, eulerAngles, fixStandingHeight);
    // Without ThePlayer only the yaw is kept, so the body stays upright: angles (10, 90, 5) become
    // (0, 90, 0). fixStandingHeight has no effect here.
    if (const Ref<SceneObject> body = FindPlayerBody()) body->SetPose(position, FromEuler(0, eulerAngles.y, 0));
}

void PlacePlayer(const SceneObject& point, bool fixStandingHeight) {
    PlacePlayer(point.Position(), point.Euler(), fixStandingHeight);
}

void SetPlayerScale(float scale) {
    if (const Ref<SceneObject> body = FindPlayerBody()) body->SetLocalScale(Vec3(scale));
}

}  // namespace pundo
