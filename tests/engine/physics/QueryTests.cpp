/*
 * Sends rays, sphere and capsule casts and overlap tests into small scenes and checks what they
 * hit, how far away and on which object. Most queries start at the origin and look along z, so an
 * expected distance is simply the z of a target's near face. Queries must see each change to the
 * scene at once, without a simulation step in between.
 */
#include "engine/physics/Physics.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using PhysicsQueries = AppTest;

const Ray kAhead{{0, 0, 0}, kForward};

TEST_F(PhysicsQueries, EveryShapeIsHitWhereItsScaledSurfaceIs) {
    // Every shape has its near surface 0.5 in front of its centre. Scaled by 2 and placed at z =
    // 5, each one is therefore met at z = 4. The lone triangle's edges have a cross product that
    // points away from the ray, yet the normal must face back along it.
    const std::string_view shapes[] = {
        "BoxCollider: {size: 1}",
        "SphereCollider: {radius: 0.5}",
        "CapsuleCollider: {radius: 0.5, height: 3}",
        "CapsuleCollider: {radius: 0.2, height: 1, axis: Z}",
        "MeshCollider: {points: [[-1, -1, -0.5], [1, -1, -0.5], [0, 1, -0.5], [0, 0, 1]]}",
        "MeshCollider: {points: [[-1, -1, -0.5], [1, -1, -0.5], [0, 1, -0.5]], triangles: [0, 1, 2]}",
    };
    for (const std::string_view shape : shapes) {
        SCOPED_TRACE(shape);
        const auto target = Build<Collider>(fmt::format("{{name: Target, at: [0, 0, 5], scale: 2, {}}}", shape));

        const RayHit ray = Physics::Raycast(kAhead);
        EXPECT_NEAR(ray.distance, 4, 0.003f);
        EXPECT_NEAR(ray.normal.z, -1, 0.001f);
        // The distance is that travelled by the sphere's centre, so the radius comes off: 4 - 0.5
        // = 3.5.
        EXPECT_NEAR(Physics::SphereCast(kAhead, 0.5f, 10).distance, 3.5f, 0.003f);
        // The direction is 7 long instead of 1, which must not change where the surface is hit.
        EXPECT_NEAR(Physics::CapsuleCast(kDown, kUp, 0.25f, kForward * 7.0f, 10).point.z, 4, 0.003f);
        EXPECT_FALSE(Physics::Raycast(kAhead, 3.9f));
        // The widest shapes reach 1 * 2 = 2 to the side, so a ray at 2.5 passes them all.
        EXPECT_FALSE(Physics::Raycast({{2.5f, 0, 0}, kForward}));
        EXPECT_NEAR(target->ClosestPoint({0, 0, 0}).z, 4, 0.003f);
        // The sphere reaches z = 3 + 1.1 = 4.1, just into the target, while the capsule below ends
        // at 3 + 0.9 = 3.9, just short of it.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 1.1f).size(), 1u);
        EXPECT_TRUE(Physics::OverlapCapsule({0, 0, 0}, {0, 0, 3}, 0.9f).empty());
        // Turned by 45 degrees, the box reaches 0.5 * sqrt(2) = 0.71 forward, to 4.11; unturned it
        // ends at 3.9. Only a query that uses the rotation tells the two apart.
        EXPECT_EQ(Physics::OverlapBox({0, 0, 3.4f}, Vec3(1), FromEuler(0, 45, 0)).size(), 1u);
        EXPECT_TRUE(Physics::OverlapBox({0, 0, 3.4f}, Vec3(1), kNoRotation).empty());
        // Otherwise this target would stand in the same place as the next one and answer for it.
        target->SetActive(false);
    }
}

TEST_F(PhysicsQueries, CastsMissWhatTheyStartInside) {
    Build(R"(
- {name: Self, CapsuleCollider: {}}
- {name: Room, BoxCollider: {size: 3, trigger: true}}
- {name: Wall, at: [0, 0, 5], BoxCollider: {}}
)");
    EXPECT_EQ(Physics::Raycast(kAhead).object, Find("Wall"));
    // Starting further back, the sphere already overlaps what is around it, and such colliders are
    // passed over just as they are for a ray.
    EXPECT_EQ(Physics::SphereCast({{0, 0, -0.7f}, kForward}, 0.3f, 10).object, Find("Wall"));
}

TEST_F(PhysicsQueries, ChangesAreSeenAtOnceEvenWhilePaused) {
    // With time standing still no simulation step can bring the colliders up to date, so the
    // queries have to take in the changes themselves.
    Time::SetScale(0);
    Step();
    const auto box = Build<BoxCollider>("{name: Cart, at: [0, 0, 5], children: [{name: Box, BoxCollider: {}}]}");
    EXPECT_FLOAT_EQ(Physics::Raycast(kAhead).distance, 4.5f);
    // The collider is on a child, so moving its parent must carry it along: 9 - 0.5 = 8.5. Growing
    // it to 4 then brings the face to 9 - 2 = 7.
    Find("Cart")->SetPosition({0, 0, 9});
    EXPECT_FLOAT_EQ(Physics::Raycast(kAhead).distance, 8.5f);
    box->SetSize(Vec3(4));
    EXPECT_FLOAT_EQ(Physics::Raycast(kAhead).distance, 7);
    box->Object()->SetLayer(Layers::Index("IgnoreRaycast"));
    // The default mask leaves this layer out while a mask of all layers finds it. A disabled
    // collider is found by neither.
    EXPECT_FALSE(Physics::Raycast(kAhead));
    EXPECT_TRUE(Physics::Raycast(kAhead, 10, LayerMask::All()));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAhead, 10, LayerMask::All()));
}

TEST_F(PhysicsQueries, HitsRespectLayersAndTriggersAndNameTheBody) {
    const auto body = Build<RigidBody>(R"(
- {name: Curtain, at: [0, 0, 2], BoxCollider: {trigger: true}}
- name: Crate
  at: [0, 0, 5]
  RigidBody: {kinematic: true}
  children: [{name: Lid, layer: Pickable, BoxCollider: {surface: wood}}]
)");
    EXPECT_EQ(Physics::Raycast(kAhead).object, Find("Curtain"));
    EXPECT_EQ(Physics::RaycastAll(kAhead).size(), 2u);
    // Both are ruled out for different reasons: the curtain is a trigger, and the lid is on
    // another layer than 0.
    EXPECT_FALSE(Physics::Raycast(kAhead, 10, LayerMask::Only(0), Triggers::Ignore));
    const RayHit hit = Physics::Raycast(kAhead, 10, LayerMask::Of({"Pickable"}));
    EXPECT_EQ(hit.object, Find("Lid"));
    // The hit names the object with the collider and, separately, the one with the rigid body
    // above it.
    EXPECT_EQ(hit.bodyObject, Find("Crate"));
    // The point lies exactly on the lid's top face, where feet would be, and must still find it.
    EXPECT_EQ(Physics::SurfaceUnder({0, 0.5f, 5}), "wood");

    // Turning off the body's collisions hides its colliders from queries too, and with nothing
    // underneath the answer is an empty name.
    body->SetDetectCollisions(false);
    EXPECT_EQ(Physics::SurfaceUnder({0, 0.5f, 5}), "");
}

}  // namespace
}  // namespace pundo
