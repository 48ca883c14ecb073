/*
 * Counts the blows a target reports, shows the look for the current stage of damage, and breaks
 * the door at the last stage. A broken door is remembered by its id in the save's easterEggList,
 * so the subscription made on creation is followed by CheckSave once the game is initialised. Both
 * paths, a fresh blow and a load, meet in UpdateVisualState and DisableInteraction.
 */
#include "game/items/breakables/BreakableGarageDoor.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void BreakableGarageDoor::Describe(Type<BreakableGarageDoor>& type) {
    using Self = BreakableGarageDoor;
    type.Field("garageDoorSaveID", &Self::garageDoorSaveID);
    type.Field("targetInteractable", &Self::targetInteractable).Required();
    type.Field("hitsPerVisualState", &Self::hitsPerVisualState);
    type.Field("visualStates", &Self::visualStates);
}

void BreakableGarageDoor::OnCreate() {
    targetInteractable->OnInteract.Add(this, &BreakableGarageDoor::OnTakeDamage);
    GameManager::WaitUntilInitialize({this, &BreakableGarageDoor::CheckSave});
}

// The first look is the whole door and costs no hits: four looks at 3 hits each give 3 * 3 = 9.
// With one look or none the result is 0, so the first hit breaks the door.
int BreakableGarageDoor::HitsToBreak() const {
    return hitsPerVisualState * std::max(Count(visualStates) - 1, 0);
}

void BreakableGarageDoor::CheckSave() {
    if (garageDoorSaveID.empty()) return Log::Warning("Garage Door Save ID is empty!");
    if (Contains(OfflineDataManager::Instance()->easterEggList, garageDoorSaveID)) {
        isBroken = true;
        // The save has no hit count, so the full count is filled in to make UpdateVisualState pick
        // the last look.
        currentHitCount = HitsToBreak();
        DisableInteraction();
    }
    UpdateVisualState();
}

void BreakableGarageDoor::OnTakeDamage() {
    if (isBroken) return;
    ++currentHitCount;
    PlaySFX("Hit Marker 1");
    UpdateVisualState();
    if (currentHitCount >= HitsToBreak()) BreakDoor();
}

void BreakableGarageDoor::BreakDoor() {
    const auto save = OfflineDataManager::Instance();
    isBroken = true;
    // The id goes in once at most, and before SaveAllData, which would otherwise miss it.
    if (!garageDoorSaveID.empty() && !Contains(save->easterEggList, garageDoorSaveID)) {
        save->easterEggList.push_back(garageDoorSaveID);
    }
    PlaySFX("Easter Egg");
    DisableInteraction();
    save->SaveAllData();
}

void BreakableGarageDoor::UpdateVisualState() {
    // With four looks at 3 hits, hit 4 gives 4 / 3 = 1, the second look, and hit 9 gives 3, the
    // last. The test for zero guards the division.
    const int stage = hitsPerVisualState > 0 ? std::min(currentHitCount, HitsToBreak()) / hitsPerVisualState : 0;
    for (int i = 0; i < Count(visualStates); ++i) visualStates[i]->SetActive(i == stage);
}

void BreakableGarageDoor::DisableInteraction() {
    targetInteractable->SetEnabled(false);
    if (const auto collider = targetInteractable->Get<Collider>()) collider->SetEnabled(false);
}

}  // namespace pundo
