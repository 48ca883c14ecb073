/*
 * Gives kitchen code a short way to the player's hands and to putting a new item in them.
 */
#include "game/kitchen/PlayerHands.h"

#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

PickupPlaceScript& PlayerHands() {
    return *PlayerScript::Existing()->pickupScript;
}

// The slot is whichever one is selected at the moment of the call. The properties are moved into
// the new slot entry, not copied.
void CreateInHand(Ref<BuildItem> item, std::string properties) {
    InventoryManager::Instance()->AddItemToSlot({.ItemData = item, .ItemProperties = std::move(properties)},
                                                PlayerHands().CurrSelectedItemIdx(), InventoryTypeEnum::Hand,
                                                ItemSourceChangeEnum::System);
}

}  // namespace pundo
