#pragma once

#include <string>
#include <vector>

#include "game/customisation/skins/PlayerSkinItem.h"

namespace pundo {

using SkinItems = std::vector<Ref<PlayerSkinItem>>;
// Items and colours together; entries may be empty.
using Outfit = std::vector<Ref<PlayerSkinItemData>>;

// The first of the items that goes in that slot, if any.
Ref<PlayerSkinItem> FirstForSlot(const SkinItems& items, PlayerSkinItemType slot);

// What one character wears.
struct EquippedSkinsData {
    // Empty without a colour.
    std::string EquippedSkinColorID() const;
    Ref<PlayerSkinItem> GetEquippedSkinItem(PlayerSkinItemType skinType) const;
    // With the flag, a part takes off the costume and a costume takes off the parts.
    void SetEquippedSkin(PlayerSkinItemType skinItemType, Ref<PlayerSkinItem> skin, bool unEquipForSetAndNonSet = true);
    void SetEquippedSkin(const EquippedSkinsData& equippedSkins) { *this = equippedSkins; }
    // Puts on a colour, or an item in its own slot. Nothing happens for an empty one.
    void Wear(Ref<PlayerSkinItemData> item);
    // Leaves either the costume alone, or the three parts with the defaults in place of missing ones.
    void FillGaps(const SkinItems& defaults);

    // Head, body, legs and costume, without the empty ones.
    std::vector<std::string> GetListEquippedSkinID() const;
    // Colour, head, body, legs and costume, with the empty ones.
    Outfit GetListEquippedSkinItemData() const;

    Ref<PlayerSkinColorItem> EquippedSkinColor;
    Ref<PlayerSkinItem> EquippedHead;
    Ref<PlayerSkinItem> EquippedBody;
    Ref<PlayerSkinItem> EquippedLegs;
    Ref<PlayerSkinItem> EquippedCostume;
};

}  // namespace pundo
