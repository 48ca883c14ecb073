/*
 * Answers casts and overlaps by turning each question into a convex shape and a filter, then
 * putting it to the index of colliders. Single casts share Cast and the overlaps share Overlap,
 * while RaycastAll walks the index itself. All of them get the index through CurrentColliders,
 * which refreshes it first, so an answer does not wait for the next physics step. What is found is
 * handed out as references to scene objects and components, not as proxies.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/simulation/PhysicsSystem.h"

namespace pundo {
namespace {

// The test that a proxy must pass. Among states the same choice about triggers in the index's own
// terms, so the two must agree.
struct Filter {
    bool operator()(const ColliderProxy& proxy) const {
        return layers.Has(proxy.layer) && (triggers == Triggers::Hit || !proxy.trigger);
    }

    ColliderIndex::Among Among() const {
        return triggers == Triggers::Hit ? ColliderIndex::Among::All : ColliderIndex::Among::Solids;
    }

    LayerMask layers;
    Triggers triggers;
};

const ColliderIndex& CurrentColliders() {
    ColliderIndex& colliders = World<PhysicsSystem>().colliders;
    colliders.Refresh();
    return colliders;
}

RayHit ToHit(const ColliderProxy& proxy, const Impact& impact) {
    const Ref<SceneObject> object = proxy.collider.Object();
    // Without a body the collider's own object stands in, so bodyObject is filled in either way.
    const Ref<SceneObject> bodyObject = proxy.body ? proxy.body->Object() : object;
    return {proxy.collider, object, proxy.body, bodyObject, impact.point, impact.normal, impact.distance};
}

RayHit Cast(const Convex& round, Vec3 direction, float reach, Filter filter) {
    // With the direction at length 1, reach is a true distance: a direction of (0, 0, 2) with a
    // reach of 5 goes 5 far, not 10.
    const auto hit = CurrentColliders().Cast(round, Normalized(direction), reach, filter, filter.Among());
    return hit ? ToHit(*hit->proxy, hit->impact) : RayHit{};
}

std::vector<Ref<Collider>> Overlap(const Convex& convex, Filter filter) {
    std::vector<Ref<Collider>> found;
    // The bounds only pick out candidates; the exact test against the volume decides.
    CurrentColliders().ForEachIn(convex.WorldBounds(), [&](const ColliderProxy& proxy) {
        if (filter(proxy) && proxy.volume.Overlaps(convex)) found.emplace_back(proxy.collider);
    });
    // The order in which the index yields its proxies would otherwise show in the result.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->ContactId(); });
    return found;
}

}  // namespace

Vec3 Physics::Gravity() {
    return World<PhysicsRules>().gravity;
}

bool Physics::LayersCollide(int first, int second) {
    return World<PhysicsRules>().Meet(first, second);
}

RayHit Physics::Raycast(const Ray& ray, float reach, LayerMask layers, Triggers triggers) {
    // A ray is a sphere of radius 0, so both kinds of cast follow the same path.
    return SphereCast(ray, 0, reach, layers, triggers);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float reach, LayerMask layers, Triggers triggers) {
    const Filter filter{layers, triggers};
    const Convex point = Convex::Sphere(ray.origin, 0);
    // Done here as well, because this query does not pass through Cast.
    const Vec3 direction = Normalized(ray.direction);
    std::vector<RayHit> hits;
    CurrentColliders().ForEachAlong(
        point, direction, reach,
        [&](const ColliderProxy& proxy) {
            if (!filter(proxy)) return;
            // One sweep for each volume, so a collider adds one hit at most, even where the ray
            // would cross it twice.
            if (const auto impact = proxy.volume.Sweep(point, direction, reach)) hits.push_back(ToHit(proxy, *impact));
        },
        filter.Among());
    // Hits at equal distances keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

RayHit Physics::SphereCast(const Ray& ray, float radius, float reach, LayerMask layers, Triggers triggers) {
    return Cast(Convex::Sphere(ray.origin, radius), ray.direction, reach, {layers, triggers});
}

RayHit Physics::CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float reach, LayerMask layers,
                            Triggers triggers) {
    return Cast(Convex::Capsule(from, to, radius), direction, reach, {layers, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Overlap(Convex::Sphere(center, radius), {layers, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers,
                                                   Triggers triggers) {
    return Overlap(Convex::Capsule(from, to, radius), {layers, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers,
                                               Triggers triggers) {
    return Overlap(Convex::Box(center, size, rotation), {layers, triggers});
}

std::string Physics::SurfaceUnder(Vec3 point, LayerMask layers) {
    constexpr float kClearance = 0.05f;  // the point may lie on the surface, or a hair below it
    // A cast misses what it starts inside, hence the raised start. A point right on a floor starts
    // 0.05 above it and finds it; one 0.1 below the top of a thick floor still starts inside and
    // misses that floor.
    const RayHit hit = Raycast({point + kUp * kClearance, kDown}, kInfinity, layers, Triggers::Ignore);
    return hit ? hit.collider->surface : std::string();
}

}  // namespace pundo
