/*
 * Reads the fields shared by every item and, once the asset is loaded, gives an item without an id
 * its asset name.
 */
#include "game/items/definitions/ItemData.h"

namespace pundo {

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("itemID", &ItemData::itemID);
    type.Field("itemNameID", &ItemData::itemNameID).Names("text");
    type.Field("itemDescriptionID", &ItemData::itemDescriptionID).Names("text");
    type.Field("itemSpritePath", &ItemData::itemSpritePath);
    type.Field("itemRarity", &ItemData::itemRarity);
    type.Field("itemBagType", &ItemData::itemBagType);
    type.Field("itemPrice", &ItemData::itemPrice);
}

void ItemData::OnLoaded() {
    // An id from the data is kept, so renaming the asset changes the key only of items that gave
    // none.
    if (itemID.empty()) itemID = Name();
}

}  // namespace pundo
