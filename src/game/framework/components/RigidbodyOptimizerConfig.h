#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace pundo {

// How carefully each platform's build looks for collisions. It is for build tools; the running game does not read it.
class RigidbodyOptimizerConfig : public Asset {
public:
    enum class CollisionMode { Discrete, Continuous };

    static void Describe(Type<RigidbodyOptimizerConfig>& type);

    CollisionMode pcCollisionMode = CollisionMode::Continuous;
    CollisionMode mobileCollisionMode = CollisionMode::Discrete;
    bool keepChangesAfterBuild = false;
};

// Marks a body that those tools must leave as it is.
class BaypassCollisionDetectionOverrideFlag : public Component {
public:
    static void Describe(Type<BaypassCollisionDetectionOverrideFlag>& type);
};

}  // namespace pundo
