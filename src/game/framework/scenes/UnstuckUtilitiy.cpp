#include "game/framework/scenes/UnstuckUtilitiy.h"

#include "game/framework/scenes/PlayerPlacement.h"

namespace pundo {

void UnstuckUtilitiy::Describe(Type<UnstuckUtilitiy>& type) {
    type.Field("safePosition", &UnstuckUtilitiy::safePosition);
    type.Operation("TeleportToSafeLocation", &UnstuckUtilitiy::TeleportToSafeLocation);
}

Ref<SceneObject> UnstuckUtilitiy::GetNearestSafeLocation(Vec3 from) const {
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& point : safePosition) {
        if (!point || !point->IsActiveSelf()) continue;
        if (!nearest || Distance(point->Position(), from) < Distance(nearest->Position(), from)) nearest = point;
    }
    return nearest;
}

void UnstuckUtilitiy::TeleportToSafeLocation() {
    const Ref<SceneObject> player = FindPlayerBody();
    if (!player) return;
    if (const auto point = GetNearestSafeLocation(player->Position())) PlacePlayer(point->Position(), Vec3(0));
}

}  // namespace pundo
