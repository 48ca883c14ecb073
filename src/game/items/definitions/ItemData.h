#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"

namespace pundo {

enum class RarityEnum { Common, Uncommon, Rare, Epic, Legendary };
enum class ItemBagTypeEnum { StockItem = 1, StockBox, Jar, Stone, Monster, ToolDuster, Broth, Other = 101 };

// What every kind of item has: an id, a name, an icon and a price.
class ItemData : public Asset {
public:
    static void Describe(Type<ItemData>& type);

    virtual Sprite ItemSprite() const { return itemSpritePath; }
    void OnLoaded() override;

    std::string itemID;  // the key in the registry and in saves; the asset's name unless given
    std::string itemNameID;
    std::string itemDescriptionID;
    Sprite itemSpritePath;
    RarityEnum itemRarity = RarityEnum::Common;
    ItemBagTypeEnum itemBagType = ItemBagTypeEnum::Other;
    ItemPrice itemPrice;
};

}  // namespace pundo
