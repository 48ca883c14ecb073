#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/ColliderProxy.h"

namespace pundo {

// Every enabled collider, found by place. Changes are noted as they happen and taken in by Refresh.
class ColliderIndex {
public:
    struct Hit {
        const ColliderProxy* proxy;
        Impact impact;
    };

    std::unique_ptr<ColliderProxy> Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Move(ColliderProxy& proxy) { stale.Add(proxy); }
    void Reshape(ColliderProxy& proxy);
    void Refresh();

    // These visit the colliders whose bounds are met, and perhaps a few more.
    template <class Visit>
    void ForEachTriggerIn(const Bounds& bounds, Visit visit) const {
        Descend(triggers.m_root, Within(bounds), visit);
    }
    template <class Visit>
    void ForEachIn(const Bounds& bounds, Visit visit) const {
        for (const btDbvt* tree : {&solids, &triggers}) Descend(tree->m_root, Within(bounds), visit);
    }
    // Which colliders a search goes through: a filter that takes no trigger spares it the triggers.
    enum class Among { All, Solids };

    // The visitor may shorten `reach` as it goes.
    template <class Visit>
    void ForEachAlong(const Convex& round, Vec3 direction, const float& reach, Visit visit,
                      Among among = Among::All) const {
        if (direction == Vec3(0)) return;
        Descend(solids.m_root, Along(round, direction, reach), visit);
        if (among == Among::All) Descend(triggers.m_root, Along(round, direction, reach), visit);
    }

    template <class Filter>
    std::optional<Hit> Cast(const Convex& round, Vec3 direction, float reach, Filter filter,
                            Among among = Among::All) const {
        std::optional<Hit> nearest;
        const auto visit = [&](const ColliderProxy& proxy) {
            if (!filter(proxy)) return;
            if (const auto impact = proxy.volume.Sweep(round, direction, reach)) {
                nearest = {&proxy, *impact};
                reach = impact->distance;
            }
        };
        ForEachAlong(round, direction, reach, visit, among);
        return nearest;
    }

    ProxyQueue changedForStep{&ColliderProxy::awaitsStep};
    ProxyQueue changedForTriggers{&ColliderProxy::awaitsTriggers};
    // A solid collider that has, or had, no body has come, gone or changed.
    Event<const ColliderProxy&> onSceneryChanged;

private:
    struct Within {
        explicit Within(const Bounds& bounds) : box(btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max))) {}
        bool operator()(const btDbvtVolume& other) const { return Intersect(box, other); }

        btDbvtVolume box;
    };

    struct Along {
        Along(const Convex& round, Vec3 direction, const float& reach);
        // Asked of every box on the way, so it is here to be inlined into the descent.
        bool operator()(const btDbvtVolume& box) const {
            float entry = 0, exit = reach;
            for (int axis = 0; axis < 3; ++axis) {
                const float first = (box.Mins()[axis] - high[axis]) * pace[axis];
                const float second = (box.Maxs()[axis] - low[axis]) * pace[axis];
                entry = std::max(entry, std::min(first, second));
                exit = std::min(exit, std::max(first, second));
            }
            return entry <= exit;
        }

        float low[3], high[3];  // the mover's bounds at its start
        float pace[3];          // metres travelled for each metre along an axis
        const float& reach;
    };

    template <class Test, class Visit>
    static void Descend(const btDbvtNode* node, const Test& test, Visit& visit) {
        if (!node || !test(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<const ColliderProxy*>(node->data));
        Descend(node->childs[0], test, visit);
        Descend(node->childs[1], test, visit);
    }

    void Refresh(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy, bool present);

    btDbvt solids;
    btDbvt triggers;
    ProxyQueue stale{&ColliderProxy::stale};
    std::uint32_t lastId = 0;
    int insertions = 0;  // since the trees were last balanced
};

}  // namespace pundo
