#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/Volume.h"

struct btDbvtNode;

namespace pundo {

class Actor;

// What the physics knows of an enabled collider, as of the last refresh.
struct ColliderProxy {
    ColliderProxy(Collider& collider, std::uint32_t id);
    ~ColliderProxy();

    // False while its body detects no collisions.
    bool IsPresent() const { return leaf != nullptr; }
    DynamicBody* Dynamic() const { return body ? body->Dynamic() : nullptr; }

    Collider& collider;
    const std::uint32_t id;
    const bool trigger;
    int layer = 0;
    Ref<RigidBody> body;
    Volume volume;
    Vec3 scale{0};
    btDbvtNode* leaf = nullptr;

    std::unique_ptr<Actor> fixedActor;  // stands for it in the simulation, unless it is part of a dynamic body
    DynamicBody* partOf = nullptr;      // the dynamic body whose actor was built with it

    bool stale = false;           // waits for a refresh
    bool reshaped = true;         // that refresh must look at more than its pose
    bool needsNewShape = true;    // the simulation's copy is of no more use
    bool awaitsStep = false;      // the simulation has not seen its last change
    bool awaitsTriggers = false;  // nor have the triggers
};

// Proxies in the order in which they came, each at most once.
class ProxyQueue {
public:
    explicit ProxyQueue(bool ColliderProxy::*queued) : queued(queued) {}

    void Add(ColliderProxy& proxy) {
        if (!std::exchange(proxy.*queued, true)) proxies.push_back(&proxy);
    }
    void Remove(ColliderProxy& proxy) {
        if (std::exchange(proxy.*queued, false)) std::erase(proxies, &proxy);
    }
    const std::vector<ColliderProxy*>& Queued() const { return proxies; }
    template <class Visit>
    void Drain(Visit visit) {
        for (size_t i = 0; i < proxies.size(); ++i) {
            proxies[i]->*queued = false;
            visit(*proxies[i]);
        }
        proxies.clear();
    }

private:
    bool ColliderProxy::*queued;
    std::vector<ColliderProxy*> proxies;
};

}  // namespace pundo
