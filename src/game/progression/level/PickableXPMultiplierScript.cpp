/*
 * Registers its object's item with LevelXPManager as a source of extra experience, and takes it
 * off again. Both operations do nothing without a PickablesScript or a manager.
 */
#include "game/progression/level/PickableXPMultiplierScript.h"

#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/level/LevelXPManager.h"

namespace pundo {

void PickableXPMultiplierScript::Describe(Type<PickableXPMultiplierScript>& type) {
    type.Field("xpMultiplierPercentage", &PickableXPMultiplierScript::xpMultiplierPercentage);
    type.Operation("ApplyMultiplier", &PickableXPMultiplierScript::ApplyMultiplier);
    type.Operation("RemoveMultiplier", &PickableXPMultiplierScript::RemoveMultiplier);
}

void PickableXPMultiplierScript::ApplyMultiplier(bool isOnLoaded) {
    const auto pickable = Get<PickablesScript>();
    const auto level = LevelXPManager::Existing();
    if (!pickable || !level) return;
    // The percentage becomes a fraction: 25 is passed as 0.25, which alone makes the multiplier
    // 1.25.
    level->AddXPMultiplierItem(pickable->itemToPlace->itemID, Object().GetHandle(), xpMultiplierPercentage / 100,
                               isOnLoaded);
}

void PickableXPMultiplierScript::RemoveMultiplier() {
    const auto pickable = Get<PickablesScript>();
    const auto level = LevelXPManager::Existing();
    // The item id and handle must match those given to ApplyMultiplier, or this copy stays
    // registered.
    if (pickable && level) level->RemoveXPMultiplierItem(pickable->itemToPlace->itemID, Object().GetHandle());
}

}  // namespace pundo
