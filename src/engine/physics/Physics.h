#pragma once

#include <string>
#include <vector>

#include "engine/physics/ColliderShapes.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

namespace pundo {

// Whether a query finds trigger colliders.
enum class Triggers { Hit, Ignore };

// What a cast met first. It tests false when that is nothing, or has been destroyed.
struct RayHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
    Ref<SceneObject> object;      // the collider's
    Ref<RigidBody> body;          // may be empty
    Ref<SceneObject> bodyObject;  // the body's, or without a body the collider's
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

// Questions about the colliders as they are at this moment, paused or not. Casts miss the colliders that they start
// inside, and take a direction of any length. Overlaps are listed in the order in which the colliders were enabled.
struct Physics {
    // Every layer but "IgnoreRaycast".
    static constexpr LayerMask kDefaultLayers = ~LayerMask::Only(2);

    static Vec3 Gravity();
    static bool LayersCollide(int first, int second);

    static RayHit Raycast(const Ray& ray, float reach = kInfinity, LayerMask layers = kDefaultLayers,
                          Triggers triggers = Triggers::Hit);
    // Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float reach = kInfinity, LayerMask layers = kDefaultLayers,
                                          Triggers triggers = Triggers::Hit);
    static RayHit SphereCast(const Ray& ray, float radius, float reach, LayerMask layers = kDefaultLayers,
                             Triggers triggers = Triggers::Hit);
    // A capsule is given by the centres of its two ends.
    static RayHit CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float reach,
                              LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kDefaultLayers,
                                                    Triggers triggers = Triggers::Hit);
    static std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius,
                                                     LayerMask layers = kDefaultLayers,
                                                     Triggers triggers = Triggers::Hit);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation,
                                                 LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

    // The `surface` of the first solid collider under a point; empty when there is none.
    static std::string SurfaceUnder(Vec3 point, LayerMask layers = kDefaultLayers);
};

}  // namespace pundo
