/*
 * Words the serving prompt by comparing the order number of the bowl in hand with the diner found
 * among this object's parents. Without a diner or a numbered bowl it falls back to the base
 * class's prompt.
 */
#include "game/customers/dine_in/DishHandOver.h"

#include <fmt/format.h>

#include "engine/data/Type.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/player/hands/HeldObject.h"

namespace pundo {

void DishHandOver::Describe(Type<DishHandOver>& type) {
    type.Base<OnTriggerGiveItem>();
}

PromptName DishHandOver::ShownName() const {
    const Ref<SceneObject> held = HeldObject();
    const Ref<MangkukPundo> bowl = held ? held->Get<MangkukPundo>() : nullptr;
    const Ref<CustomerPundo> diner = GetInParents<CustomerPundo>();
    // Zero also stands for no bowl, so past the next check the bowl can be dereferenced.
    const int number = bowl ? bowl->OrderNumber() : 0;
    if (!diner || number <= 0) return OnTriggerGiveItem::ShownName();
    return {diner->IsOwnBowl(*bowl) ? "customer-give-order-number" : "customer-give-order-other",
            {{"{value}", fmt::format("{:02}", number)}}};
}

}  // namespace pundo
