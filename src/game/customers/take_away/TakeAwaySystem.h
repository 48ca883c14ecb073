#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lists.h"
#include "game/framework/Singleton.h"

namespace pundo {

class CustomerBaseClass;

// A spot at the counter where one customer waits for a package.
struct TakeAwayPosContainer {
    Ref<SceneObject> pos;
    Event<> onCustomerArrived;
};

using TakeAwayPosPtr = std::shared_ptr<TakeAwayPosContainer>;

// Hands out the waiting spots of the take-away customers.
class TakeAwaySystem : public SceneInstance<TakeAwaySystem> {
public:
    static void Describe(Type<TakeAwaySystem>& type);

    bool IsUnlocked() const;
    // The first that is free; null when all are taken.
    TakeAwayPosPtr GetCustomerWaitPos() const;
    // Both ignore a spot that is not one of its own.
    void OccupiedWaitPos(const TakeAwayPosPtr& spot, Ref<CustomerBaseClass> customer);
    void RemoveWaitPosOccupy(const TakeAwayPosPtr& spot) { OccupiedWaitPos(spot, nullptr); }

private:
    void OnCreate() override;
    void InitializeSystem();

    std::vector<Ref<SceneObject>> customerWaitPos;
    OrderedMap<TakeAwayPosPtr, Ref<CustomerBaseClass>> _customerWaitPosData;
};

}  // namespace pundo
