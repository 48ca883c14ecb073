/*
 * Adds its rectangle to the walkable area when enabled, takes it out when disabled, and describes
 * its size as a field.
 */
#include "engine/navigation/NavRegion.h"

#include "engine/navigation/NavigationSystem.h"

namespace pundo {

void NavRegion::Describe(Type<NavRegion>& type) {
    type.Field("size", &NavRegion::size);
}

void NavRegion::OnEnable() {
    World<NavigationSystem>().area.Add(*this);
}

void NavRegion::OnDisable() {
    World<NavigationSystem>().area.Remove(*this);
}

}  // namespace pundo
