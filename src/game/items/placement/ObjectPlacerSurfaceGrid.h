#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A surface with fixed spots, such as a shelf board: the ghost jumps to the nearest one.
class ObjectPlacerSurfaceGrid : public Component {
public:
    static void Describe(Type<ObjectPlacerSurfaceGrid>& type);

    // The first of equally near ones; empty without spots.
    Ref<SceneObject> NearestSpot(Vec3 point) const;

    bool forceRotationSameAsGridPos = true;
    std::vector<Ref<SceneObject>> gridPos;
};

}  // namespace pundo
