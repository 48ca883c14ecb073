#pragma once

#include "engine/scene/Layers.h"
#include "game/framework/Singleton.h"

namespace pundo {

// Marks a character that can stand on an idle spot.
class ICustScript {
public:
    virtual ~ICustScript() = default;
};

// A place to stand around in.
struct CustomerIdlePos {
    static void Describe(Type<CustomerIdlePos>& type);

    // False when that one is not its occupant.
    bool RemoveCust(Ref<ICustScript> customer);

    Ref<SceneObject> pos;
    bool isInterior = false;
    bool reserved = false;
    Ref<ICustScript> cust;
};

// Hands out the idle spots in and around the shop that no furniture stands on.
class CustomerIdlePosManager : public SceneInstance<CustomerIdlePosManager> {
public:
    static void Describe(Type<CustomerIdlePosManager>& type);

    // Null when all are taken.
    CustomerIdlePos* GetRandomAvailablePos();
    // Taken or not; the first interior spot when all are blocked.
    CustomerIdlePos& GetRandomAnyInteriorPos();
    // Frees an exterior spot only.
    void RemoveCustFromPos(Ref<ICustScript> cust);

private:
    bool IsUsable(const CustomerIdlePos& spot) const;

    std::vector<CustomerIdlePos> idlePosExterior;
    std::vector<CustomerIdlePos> idlePosInterior;
    LayerMask pickableLayerMask;
};

}  // namespace pundo
