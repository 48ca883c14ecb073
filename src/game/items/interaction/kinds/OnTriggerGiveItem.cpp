/*
 * Lets the player hand over a held item that matches the configured requirements. One test,
 * Accepts, serves both the offer of the interaction and the handover, so the two agree on what
 * qualifies. The handover tests the hand again when it runs, then either raises the events and
 * removes the item, or reports the refusal.
 */
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerGiveItem::Describe(Type<OnTriggerGiveItem>& type) {
    using Self = OnTriggerGiveItem;
    type.Base<TriggerEventBaseClass>();
    type.Field("requiredItemTypes", &Self::requiredItemTypes);
    type.Field("requiredItems", &Self::requiredItems);
    type.Field("requiredItemProperties", &Self::requiredItemProperties);
    type.Field("OnItemGiven", &Self::OnItemGiven);
    type.Field("OnObjectGiven", &Self::OnObjectGiven);
    type.Field("OnNotEnoughItems", &Self::OnNotEnoughItems);
    type.Field("notTheRequiredItemStringID", &Self::notTheRequiredItemStringID).Names("text");
    type.Field("immediateDestroyGivenItem", &Self::immediateDestroyGivenItem);
}

void OnTriggerGiveItem::Execute() {
    TriggerEventBaseClass::Execute();
    CheckAndGiveItem();
}

bool OnTriggerGiveItem::CheckItem() const {
    return Accepts(HeldObject());
}

// The bag type or the item itself must be listed, so with both lists empty nothing is accepted. If
// properties are listed too, the object must keep a state whose whole text equals one of them.
bool OnTriggerGiveItem::Accepts(Ref<SceneObject> object) const {
    const Ref<BuildItem> item = PickablesScript::ItemOf(object);
    if (!item || !(Contains(requiredItemTypes, item->itemBagType) || Contains(requiredItems, item))) return false;
    if (requiredItemProperties.empty()) return true;
    const auto state = object->Get<IItemProperties>();
    return state && Contains(requiredItemProperties, state->GetItemProperties());
}

void OnTriggerGiveItem::CheckAndGiveItem() {
    const Ref<SceneObject> held = HeldObject();
    if (!Accepts(held)) {
        OnNotEnoughItems.Raise();
        if (!notTheRequiredItemStringID.empty()) Refuse(notTheRequiredItemStringID);
        return;
    }
    // Both events go out before the item is destroyed, so listeners still receive the object from
    // the player's hand.
    OnItemGiven.Raise(PickablesScript::ItemOf(held));
    OnObjectGiven.Raise(held);
    if (immediateDestroyGivenItem) PlayerScript::Existing()->pickupScript->DestroyCurrHeldItem();
}

}  // namespace pundo
