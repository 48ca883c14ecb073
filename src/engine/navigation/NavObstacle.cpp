/*
 * Enters an obstacle in the navigation system's walkable area while it is enabled and takes the
 * same object out again when it is disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavigationSystem.h"

namespace pundo {

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("size", &NavObstacle::size);
    type.Field("center", &NavObstacle::center);
    type.Field("radius", &NavObstacle::radius);
    type.Field("carve", &NavObstacle::carve);
}

void NavObstacle::OnEnable() {
    World<NavigationSystem>().area.Add(*this);
}

void NavObstacle::OnDisable() {
    World<NavigationSystem>().area.Remove(*this);
}

}  // namespace pundo
