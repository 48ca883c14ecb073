/*
 * Describes a light's data fields and keeps the light in the `lights` roster of
 * `World<Graphics>()` from the time it is enabled until it is disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace pundo {

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("kind", &Light::kind);
    type.Field("range", &Light::range);
    type.Field("spotAngle", &Light::spotAngle);
}

void Light::OnEnable() {
    World<Graphics>().lights.Add(*this);
}

void Light::OnDisable() {
    World<Graphics>().lights.Remove(*this);
}

}  // namespace pundo
