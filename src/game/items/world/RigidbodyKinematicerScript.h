#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Marks, with its box collider, the room above a surface. When the surface is taken away, the items placed there move
// down rather than hang in the air.
class RigidbodyKinematicerScript : public Component {
public:
    static void Describe(Type<RigidbodyKinematicerScript>& type);

    void MakeAllRBNonKinematic();
};

}  // namespace pundo
