/*
 * Turns the held item into the diner whose bowl it is, then looks at that diner again each frame,
 * since the wait can end while the bowl is still in hand.
 */
#include "game/quests/tutorial/HeldBowlsDinerMark.h"

#include "engine/data/Type.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/kitchen/bowl/MangkukPundo.h"

namespace pundo {

void HeldBowlsDinerMark::Describe(Type<HeldBowlsDinerMark>& type) {
    type.Field("point", &HeldBowlsDinerMark::point).Required();
}

void HeldBowlsDinerMark::OnDisable() {
    HeldItemListener::OnDisable();
    diner = nullptr;
    // No frame will correct the point once this is off, so it is hidden here.
    if (point) point->SetActive(false);
}

void HeldBowlsDinerMark::OnFrame() {
    Follow();
}

void HeldBowlsDinerMark::OnHeldItemChanged(Ref<BuildItem>, Ref<SceneObject> obj, bool) {
    const Ref<MangkukPundo> bowl = obj ? obj->Get<MangkukPundo>() : nullptr;
    diner = bowl ? bowl->OrderingCustomer : nullptr;
    Follow();
}

void HeldBowlsDinerMark::Follow() {
    const bool shown = diner && diner->IsWaitingToBeServed();
    if (shown) point->SetPosition(diner->Position());
    if (point->IsActiveSelf() != shown) point->SetActive(shown);
}

}  // namespace pundo
