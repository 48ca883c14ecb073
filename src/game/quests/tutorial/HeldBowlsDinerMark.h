#pragma once

#include "game/items/listeners/HeldItemListener.h"

namespace pundo {

class CustomerPundo;

// Carries a marker's point over the diner that the bowl in the player's hand was made for, and shows it only while
// that diner still waits for it, so that a step's marker names the diner to serve rather than a seat.
class HeldBowlsDinerMark : public HeldItemListener {
public:
    static void Describe(Type<HeldBowlsDinerMark>& type);

private:
    void OnDisable() override;
    void OnFrame() override;
    void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) override;
    void Follow();

    Ref<SceneObject> point;
    Ref<CustomerPundo> diner;
};

}  // namespace pundo
