/*
 * Describes the collision settings and the marker to the type system; the marker has no fields, so
 * its presence on an object is all it says.
 */
#include "game/framework/components/RigidbodyOptimizerConfig.h"

namespace pundo {

void RigidbodyOptimizerConfig::Describe(Type<RigidbodyOptimizerConfig>& type) {
    type.Field("pcCollisionMode", &RigidbodyOptimizerConfig::pcCollisionMode);
    type.Field("mobileCollisionMode", &RigidbodyOptimizerConfig::mobileCollisionMode);
    type.Field("keepChangesAfterBuild", &RigidbodyOptimizerConfig::keepChangesAfterBuild);
}

void BaypassCollisionDetectionOverrideFlag::Describe(Type<BaypassCollisionDetectionOverrideFlag>& type) {
    type.Register();
}

}  // namespace pundo
