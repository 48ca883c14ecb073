/*
 * Keeps one character's outfit as a colour and four garment slots. The slot functions share one
 * table of member pointers indexed by the slot's enum value, so the table's order must follow the
 * enum. Wear sorts items into their slots, FillGaps then completes the outfit, and the two list
 * functions hand it on as ids or as items.
 */
#include "game/customisation/skins/EquippedSkinsData.h"

#include "engine/core/Log.h"

namespace pundo {
namespace {

// By the value of PlayerSkinItemType.
constexpr Ref<PlayerSkinItem> EquippedSkinsData::*kSlots[] = {
    &EquippedSkinsData::EquippedHead, &EquippedSkinsData::EquippedBody, &EquippedSkinsData::EquippedLegs,
    &EquippedSkinsData::EquippedCostume};

}  // namespace

Ref<PlayerSkinItem> FirstForSlot(const SkinItems& items, PlayerSkinItemType slot) {
    const auto* found = FindIf(items, [&](const auto& item) { return item && item->skinItemType == slot; });
    return found ? *found : nullptr;
}

std::string EquippedSkinsData::EquippedSkinColorID() const {
    return EquippedSkinColor ? EquippedSkinColor->itemId : "";
}

Ref<PlayerSkinItem> EquippedSkinsData::GetEquippedSkinItem(PlayerSkinItemType skinType) const {
    const int slot = static_cast<int>(skinType);
    // A value outside 0 to 3 has no entry, so it is logged and answered with an empty item instead
    // of reading past the table.
    if (HasIndex(kSlots, slot)) return this->*kSlots[slot];
    Log::Warning("[EquippedSkinsData] SkinType: '{}' haven't been implemented!", slot);
    return nullptr;
}

void EquippedSkinsData::SetEquippedSkin(PlayerSkinItemType skinItemType, Ref<PlayerSkinItem> skin,
                                        bool unEquipForSetAndNonSet) {
    const int slot = static_cast<int>(skinItemType);
    if (!HasIndex(kSlots, slot)) {
        Log::Warning("[UIWardrobeScreen] Set Equipped Skin of type '{}' haven't been define yet!", slot);
        return;
    }
    this->*kSlots[slot] = skin;
    // This is reached for an empty skin too: setting Head to nothing with the flag on still takes
    // off the costume.
    if (!unEquipForSetAndNonSet) return;
    if (skinItemType == PlayerSkinItemType::CostumeSet) {
        EquippedHead = EquippedBody = EquippedLegs = nullptr;
    } else {
        EquippedCostume = nullptr;
    }
}

void EquippedSkinsData::Wear(Ref<PlayerSkinItemData> item) {
    if (const auto color = item.As<PlayerSkinColorItem>()) EquippedSkinColor = color;
    if (const auto skin = item.As<PlayerSkinItem>()) SetEquippedSkin(skin->skinItemType, skin);
}

void EquippedSkinsData::FillGaps(const SkinItems& defaults) {
    // Setting the costume to itself is not idle: the default flag makes this call clear the three
    // parts.
    if (EquippedCostume) return SetEquippedSkin(PlayerSkinItemType::CostumeSet, EquippedCostume);
    for (const auto part : {PlayerSkinItemType::Head, PlayerSkinItemType::Torso, PlayerSkinItemType::Legs}) {
        // A part that the defaults lack as well stays empty.
        if (!GetEquippedSkinItem(part)) SetEquippedSkin(part, FirstForSlot(defaults, part));
    }
}

std::vector<std::string> EquippedSkinsData::GetListEquippedSkinID() const {
    std::vector<std::string> ids;
    for (const auto slot : kSlots) {
        if (const Ref<PlayerSkinItem>& item = this->*slot) ids.push_back(item->itemId);
    }
    return ids;
}

Outfit EquippedSkinsData::GetListEquippedSkinItemData() const {
    return {EquippedSkinColor, EquippedHead, EquippedBody, EquippedLegs, EquippedCostume};
}

}  // namespace pundo
