#pragma once

#include "engine/core/Curve.h"
#include "game/player/tools/base/MultiInteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class RigidBody;

// The baton. The main action swings it; the second one takes aim, and then the main action throws it. It flies back
// by itself.
class Pentungan : public MultiInteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Pentungan>& type);

    void Interact() override;
    void SecondaryInteract() override;
    void SetCurrentlyHeld(bool held) override;
    void CheckRaycastAndInteract() override;
    void AnimEventDoneSecondaryInteract() override;
    void StopSecondaryInteract() { AnimEventDoneSecondaryInteract(); }
    void AnimParryDone();
    // Puts it back in the hand at once.
    void SetDefaultAim();

    int batDamage() const { return damage; }
    // From the start of a throw until it is back.
    bool IsThrown() const { return isThrown; }

    // What an attacker looks at. The baton never blocks or parries by itself, so every hit lands.
    bool isBlocking = false;
    bool isParry = false;
    int damageReduction = 0;           // percent of a blocked hit that still hurts
    float returnDamagePercentage = 0;  // of the baton's damage, dealt back by a parry

    // What an attacker whose blow meets a raised baton offers it; the baton runs one.
    Callback<> onSuccessParry;
    Callback<> onUnsuccessParry;
    Callback<> onBlock;
    // A parry in time succeeds, a raised guard blocks, and otherwise the parry came too late.
    void DoParryOrBlock();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;
    int BuffedDamage() const;
    void SetAimCrosshair(bool shown) const;
    void Launch();
    void Catch();
    void SeatInHand();
    Routine Throw();

    int damage = 0;  // health points
    LayerMask hitLayer;
    Ref<SceneObject> hitFX;  // a template
    Sprite throwSprite;
    float throwSpeed = 20;     // newton seconds
    float waitReturnDur = 2;   // seconds
    float returnDuration = 1;  // seconds
    Curve returnAnimationCurve;
    Vec3 rootPos{0};
    Ref<SceneObject> sendalObj;  // the model, which is what flies
    Ref<RigidBody> rb;
    Ref<Collider> col;
    std::string hitAnimParam = "Hit";
    std::string idleAnimParam = "isIdle";

    bool isThrown = false;
};

}  // namespace pundo
