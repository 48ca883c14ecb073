#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

enum class MarkablePlaceEnum {
    NotMarkable,
    TokoBatu,
    TokoJar,
    TokoArtifact,
    OrientPlatformNormal,
    OrientPlatformUnknown,
    OrientPlatformFire,
    ForestPlatformGrass,
    ForestPlatformWater
};

// Gives a place in the scene a name.
class MarkablePlaceScript : public Component {
public:
    static void Describe(Type<MarkablePlaceScript>& type);

    MarkablePlaceEnum place = MarkablePlaceEnum::NotMarkable;
};

// A scene's named places.
class MarkablePlaceListScript : public Component {
public:
    static void Describe(Type<MarkablePlaceListScript>& type);

    // The first place of that name, if any.
    Ref<SceneObject> GetMarkablePos(MarkablePlaceEnum id) const;

private:
    std::vector<Ref<MarkablePlaceScript>> places;
};

}  // namespace pundo
