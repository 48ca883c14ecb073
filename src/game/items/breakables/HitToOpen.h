#pragma once

#include "game/items/interaction/kinds/GenericInteractOnlyOneTimeScript.h"

namespace pundo {

class Animator;
class EnemyHealthDisplay;
class EnemyTargetInteractable;

// A one-time find that is opened by blows, and not by the interact control.
class HitToOpenEasterEggBase : public GenericInteractOnlyOneTimeScript {
public:
    static void Describe(Type<HitToOpenEasterEggBase>& type);

    void Execute() override {}

protected:
    void OnFirstFrame() override;
    virtual void OnTakeDamage(int damage) = 0;
    // False when the reward was refused, as by a full bag.
    bool TriggerEasterEggReward();

private:
    Ref<EnemyTargetInteractable> targetInteractable;
};

// Opens at the first blow.
class OneHitEasterEggScript : public HitToOpenEasterEggBase {
public:
    static void Describe(Type<OneHitEasterEggScript>& type);

private:
    void OnTakeDamage(int damage) override;

    bool hasBeenHit = false;
};

// Opens once its health is knocked down.
class BreakableCrateInteractScript : public HitToOpenEasterEggBase {
public:
    static void Describe(Type<BreakableCrateInteractScript>& type);

private:
    void OnFirstFrame() override;
    void OnTakeDamage(int damage) override;
    Routine BreakCrate();

    int maxHealth = 100;    // health points
    int currentHealth = 0;  // health points
    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<Animator> crateAnimator;
    float delayBeforeDropReward = 0;  // seconds
};

}  // namespace pundo
