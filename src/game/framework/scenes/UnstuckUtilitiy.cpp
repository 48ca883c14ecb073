/*
 * Moves the player to the nearest usable point in safePosition, and builds the text id that names
 * such a point. The player is found and moved through PlayerPlacement, so a scene without one is
 * left alone.
 */
#include "game/framework/scenes/UnstuckUtilitiy.h"

#include <cctype>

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

std::string UnstuckUtilitiy::PlaceTextID(const SceneObject& point) {
    std::string id = "unstuck-place-";
    for (const char c : point.Name()) {
        // The casts matter: isdigit and tolower are undefined for negative char values. Only the
        // digit goes, so "Street 3" ends in a hyphen: "unstuck-place-street-".
        if (std::isdigit(static_cast<unsigned char>(c))) continue;  // the rows of one kind share a name
        id += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return id;
}

void UnstuckUtilitiy::TeleportToSafeLocation() {
    const Ref<SceneObject> player = FindPlayerBody();
    if (!player) return;
    // The point gives only the position; the angles are zero whichever way it faces. With no
    // usable point the player stays put.
    if (const auto point = GetNearestSafeLocation(player->Position())) PlacePlayer(point->Position(), Vec3(0));
}

}  // namespace pundo
