/*
 * Names the portrait template that matches what the player wears, and wraps that path in a sprite
 * with the model: prefix.
 */
#include "game/customisation/skins/PlayerPortrait.h"

#include <fmt/format.h>

#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/customisation/skins/PlayerSkinManager.h"

namespace pundo {

std::string PlayerPortraitPath(const std::string& headOrCostumeID, const std::string& colorID) {
    return fmt::format("Skins/Portraits/Player-{}-{}", headOrCostumeID, colorID);
}

Sprite PlayerPortrait() {
    const auto skins = PlayerSkinManager::Existing();
    if (!skins) return {};
    const EquippedSkinsData& worn = skins->GetEquippedSkinsData();
    // The costume is asked first; with neither worn there is no item id to build a path from.
    const Ref<PlayerSkinItem> head = worn.EquippedCostume ? worn.EquippedCostume : worn.EquippedHead;
    if (!head) return {};
    // Without a colour chosen the figure keeps the tan of its own model.
    const std::string color = worn.EquippedSkinColorID();
    // A head piece with the id cap and no colour gives model:Skins/Portraits/Player-cap-color-tan.
    return Sprite("model:" + PlayerPortraitPath(head->itemId, color.empty() ? "color-tan" : color));
}

}  // namespace pundo
