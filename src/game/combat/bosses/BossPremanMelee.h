#pragma once

#include "game/combat/bosses/BossPremanPopcorn.h"

namespace pundo {

// A thug boss who fists like the big thugs and, whenever the skill timer runs out, winds up a skill: he leaps and
// smashes down on a circle that follows the player until the last second.
class BossPremanCategoryA : public BossPremanPopcorn {
    using Self = BossPremanCategoryA;

public:
    static void Describe(Type<BossPremanCategoryA>& type);

    void ChargeSkill() override;
    void SkillJumpSmash() override;
    void TryCastSkill();
    // The end of the skill's last clip: the landing, or the charge's arrival.
    void OnSkillAnimationDone();
    void ResetSkillTimer();

    float JumpHeight() const { return _jumpHeight; }
    Vec3 LandPosition() const { return _landPosition; }

protected:
    void RegisterStates() override;
    bool MayFlinch() const override;
    bool HoldsBackPotionEnd() const override;
    void StepSkills() override;
    void AttackParry(Pentungan& bat) override;
    void chargingAbilityEnter() override;
    void chargingAbilityUpdate() override;
    void chargingAbilityExit() override;
    // The skill that this kind winds up, and whether the end of the wind-up takes up the potion's countdown again.
    virtual SkillType OwnSkill() const { return SkillType::JumpSmash; }
    virtual bool InSkill() const;

    Ref<ParticleEmitter> JumpsmashFX;

private:
    float _jumpHeight = 25;  // metres
    Vec3 _jumpPosition{0};
    Vec3 _landPosition{0};
};

// The one who winds up facing the player and dashes to where the player stood, hitting whoever is still there.
class BossPremanCategoryC : public BossPremanCategoryA {
    using Self = BossPremanCategoryC;

public:
    static void Describe(Type<BossPremanCategoryC>& type);

    void InitializeEnemy(bool reset) override;
    void SkillCharge() override;

    Ref<SceneObject> ChargePin() const { return chargeDestinationPin; }

protected:
    void RegisterStates() override;
    bool IgnoresDamage() const override;
    bool HoldsBackPotionEnd() const override;
    bool InSkill() const override;
    SkillType OwnSkill() const override { return SkillType::Charge; }
    void chargingAbilityEnter() override;
    void chargingAbilityUpdate() override;
    void chargingAbilityExit() override;
    void ChargingEnter();
    void ChargingUpdate();
    void ChargingExit();

private:
    // At the pin, or at the end of the path the agent found towards it.
    bool Arrived() const;

    Ref<SceneObject> chargeDestinationPin;
    float _chargeSpeed = 10;           // metres a second, as is the usual speed
    float _chargeAngularSpeed = 800;   // degrees a second, as is the usual turn
    float _defaultSpeed = 3;           // metres a second
    float _defaultAngularSpeed = 480;  // degrees a second
    float _chargeHitRadius = 1;        // metres, across the ground
    bool _defaultAvoidanceType = true;
};

}  // namespace pundo
