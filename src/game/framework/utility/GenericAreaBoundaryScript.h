#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A box along the axes, marked by two corner objects.
class GenericAreaBoundaryScript : public Component {
public:
    static void Describe(Type<GenericAreaBoundaryScript>& type);

    bool HasCorners() const { return areaBoundaryTopLeft && areaBoundaryBotRight; }
    // The faces count as inside.
    bool IsWithinBoundary(Vec3 position) const;
    Vec3 GetRandomPosWithinBoundary() const;
    Vec3 GetRandomLocalPosWithinBoundary() const;

    Ref<SceneObject> areaBoundaryTopLeft;  // has the smaller x, the larger y and the larger z
    Ref<SceneObject> areaBoundaryBotRight;
    bool includeYAxis = false;

private:
    Vec3 RandomBetween(Vec3 topLeft, Vec3 botRight) const;
};

}  // namespace pundo
