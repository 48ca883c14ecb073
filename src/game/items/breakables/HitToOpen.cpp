/*
 * Turns blows on a target into the one-time reward of the base script. The shared base subscribes
 * to the target and hands out the reward; the derived classes decide in OnTakeDamage when it is
 * due, at once or after health runs out. Both treat a refused reward as not yet given, so that a
 * later blow can try again.
 */
#include "game/items/breakables/HitToOpen.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void HitToOpenEasterEggBase::Describe(Type<HitToOpenEasterEggBase>& type) {
    type.Base<GenericInteractOnlyOneTimeScript>();
    type.Field("targetInteractable", &HitToOpenEasterEggBase::targetInteractable).Required();
}

// An override has to call this one, as the crate does, or its OnTakeDamage is not subscribed.
void HitToOpenEasterEggBase::OnFirstFrame() {
    GenericInteractOnlyOneTimeScript::OnFirstFrame();
    targetInteractable->OnInteract.Add(this, &HitToOpenEasterEggBase::OnTakeDamage);
}

bool HitToOpenEasterEggBase::TriggerEasterEggReward() {
    // The call names the base class because Execute is overridden here to do nothing, which keeps
    // the interact control from opening the find.
    GenericInteractOnlyOneTimeScript::Execute();
    // It gathers, or the save would have the find as used but not what it gave.
    if (IsUsed()) OfflineDataManager::Instance()->SaveAllData();
    return IsUsed();
}

void OneHitEasterEggScript::Describe(Type<OneHitEasterEggScript>& type) {
    type.Base<HitToOpenEasterEggBase>();
}

void OneHitEasterEggScript::OnTakeDamage(int) {
    // A refusal leaves the flag false, so the next blow asks again; after a success further blows
    // do nothing.
    if (!hasBeenHit) hasBeenHit = TriggerEasterEggReward();
}

void BreakableCrateInteractScript::Describe(Type<BreakableCrateInteractScript>& type) {
    using Self = BreakableCrateInteractScript;
    type.Base<HitToOpenEasterEggBase>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay).Required();
    type.Field("crateAnimator", &Self::crateAnimator).Required();
    type.Field("delayBeforeDropReward", &Self::delayBeforeDropReward);
}

void BreakableCrateInteractScript::OnFirstFrame() {
    HitToOpenEasterEggBase::OnFirstFrame();
    currentHealth = maxHealth;
    healthDisplay->SetHP(maxHealth);
    healthDisplay->HideHealth(true);
}

void BreakableCrateInteractScript::OnTakeDamage(int damage) {
    // Health stays at or below zero while BreakCrate waits, so blows in that time cannot start a
    // second routine.
    if (currentHealth <= 0) return;
    // From 100 health, blows of 40 leave 60, 20 and -20, and the third one breaks the crate.
    currentHealth -= damage;
    if (!healthDisplay->isHealthBarActive()) healthDisplay->DisplayHealth();
    healthDisplay->UpdateHealthUI(currentHealth);
    if (currentHealth <= 0) StartRoutine(BreakCrate());
}

Routine BreakableCrateInteractScript::BreakCrate() {
    healthDisplay->HideHealth(true);
    crateAnimator->SetTrigger("IsOpen");
    if (delayBeforeDropReward > 0) co_await Seconds(delayBeforeDropReward);
    // Refused, it is one more blow from giving.
    if (!TriggerEasterEggReward()) currentHealth = 1;
}

}  // namespace pundo
