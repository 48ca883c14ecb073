/*
 * Passes the next item of a held stock box to the row it is aimed at, leaving acceptance to the
 * row.
 */
#include "game/kitchen/shelves/ItemShelfRowInteract.h"

#include "engine/data/Type.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"

namespace pundo {

void ItemShelfRowInteract::Describe(Type<ItemShelfRowInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("itemContainer", &ItemShelfRowInteract::itemContainer).Required();
}

void ItemShelfRowInteract::Interacted(const ToolStroke& stroke) {
    const Ref<BaseStockBox> box = stroke.source ? stroke.source->Get<BaseStockBox>() : nullptr;
    // A stroke without a source, from something else or from an empty box does nothing.
    if (box && !box->IsBoxEmpty()) itemContainer->AddItem(box->content, box->GetItemToStore(), box);
}

}  // namespace pundo
