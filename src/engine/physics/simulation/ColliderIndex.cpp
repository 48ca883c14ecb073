/*
 * Keeps solid and trigger colliders in two trees of bounding boxes that searches descend. Add,
 * Move and Reshape only queue a proxy as stale; Refresh then reads its pose, scale and body and
 * updates its leaf. Searches therefore see the colliders as of the last Refresh. A refreshed proxy
 * is passed on through changedForTriggers and, if solid, changedForStep.
 */
#include "engine/physics/simulation/ColliderIndex.h"

#include <algorithm>

namespace pundo {
namespace {

constexpr float kSlack = 0.2f;  // metres that a moving collider can go before its leaf must follow
constexpr int kManyInsertions = 500;

}  // namespace

ColliderIndex::Along::Along(const Convex& round, Vec3 direction, const float& reach) : reach(reach) {
    constexpr float kLeast = 1e-9f, kMargin = 0.001f;
    const Bounds bounds = round.WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = bounds.min[axis] - kMargin;
        high[axis] = bounds.max[axis] + kMargin;
        // An axis without motion gets a pace of 1e9 instead of a division by zero, which rules out
        // boxes beside the path and puts no limit on the others.
        pace[axis] = 1 / (std::abs(direction[axis]) < kLeast ? kLeast : direction[axis]);
    }
}

std::unique_ptr<ColliderProxy> ColliderIndex::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(collider, ++lastId);
    stale.Add(*proxy);
    return proxy;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    // The queues hold bare pointers, so the proxy must leave them before its owner destroys it.
    for (ProxyQueue* queue : {&stale, &changedForStep, &changedForTriggers}) queue->Remove(proxy);
    Place(proxy, false);
    if (!proxy.trigger) onSceneryChanged.Raise(proxy);
}

void ColliderIndex::Reshape(ColliderProxy& proxy) {
    proxy.reshaped = true;
    stale.Add(proxy);
}

void ColliderIndex::Refresh() {
    stale.Drain([this](ColliderProxy& proxy) { Refresh(proxy); });
    if (insertions < kManyInsertions) return;
    // Rows of things added in order leave a lopsided tree.
    insertions = 0;
    for (btDbvt* tree : {&solids, &triggers}) tree->optimizeTopDown(4);
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    const SceneObject& object = *proxy.collider.Object();
    const bool reshaped = std::exchange(proxy.reshaped, false);
    if (reshaped) {
        proxy.body = proxy.collider.Body();
        proxy.layer = object.Layer();
    }
    const Vec3 scale = object.WorldScale();
    // The stored scale changes only here, so slow growth adds up until it passes a thousandth and
    // calls for a new shape.
    if (reshaped || Distance(scale, proxy.scale) > 0.001f * Length(scale)) {
        proxy.scale = scale;
        proxy.needsNewShape = true;
    }
    proxy.volume = proxy.collider.WorldVolume();
    Place(proxy, !proxy.body || proxy.body->DetectsCollisions());
    changedForTriggers.Add(proxy);
    if (proxy.trigger) return;
    changedForStep.Add(proxy);
    if (reshaped || !proxy.body) onSceneryChanged.Raise(proxy);
}

void ColliderIndex::Place(ColliderProxy& proxy, bool present) {
    btDbvt& tree = proxy.trigger ? triggers : solids;
    btDbvtVolume box = Within(proxy.volume.WorldBounds()).box;
    if (!present) {
        if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
    } else if (proxy.leaf) {
        // A leaf that is outgrown gets a box with kSlack to spare, so later moves of under 0.2 m
        // leave the tree alone.
        tree.update(proxy.leaf, box, kSlack);
    } else {
        proxy.leaf = tree.insert(box, &proxy);
        ++insertions;
    }
}

}  // namespace pundo
