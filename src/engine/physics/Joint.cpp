/*
 * Makes the joint's two limits and its axis known by name.
 */
#include "engine/physics/Joint.h"

namespace pundo {

void Joint::Describe(Type<Joint>& type) {
    type.Field("swing", &Joint::swing);
    type.Field("twist", &Joint::twist);
    type.Field("axis", &Joint::axis);
}

}  // namespace pundo
