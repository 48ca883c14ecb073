#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class Collider;

// A bin that buys whatever the player holds, at the item's sell price.
class OnTriggerSellRecycleItem : public TriggerEventBaseClass {
public:
    static constexpr float kRestSeconds = 0.6f;  // between two sales

    static void Describe(Type<OnTriggerSellRecycleItem>& type);

    void Execute() override;

    Event<> OnItemSold;

protected:
    void OnCreate() override;

private:
    Ref<Collider> coll;  // its own unless set
};

}  // namespace pundo
