#pragma once

#include <vector>

#include "game/combat/enemies/EnemyBaseClass.h"
#include "game/combat/skills/SkillConfig.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class AOETargetVisual;
class AnimationControllerBoss;
class ConeAreaTarget;

// What the story's bosses share: their animator, the invincibility cycle's settings, a stun, and skills that are
// chosen at random or in a fixed order whenever the skill timer runs out. Each kind casts them its own way.
class BossBaseClass : public EnemyBaseClass {
public:
    static void Describe(Type<BossBaseClass>& type);

    float GetSkillTimer() const;
    void SkillTimerCountdown();
    SkillType ChooseASkill();
    SkillType RollSkill() const;
    // Null when the boss has no such skill.
    const SkillConfig* GetSkillConfig(SkillType type) const;
    bool IsChargableSkill(SkillType skill) const;
    virtual void CastSkill(SkillType skill);
    // A dead boss's lingering areas hurt nobody.
    void DealAbilityDamage(int abilityDamage);
    // Opens the HUD's boss panel, when the stats are a boss's.
    void OpenBossPanel() const;
    // Stops within reach of the target, else follows it; the move blend that goes with it, 0 standing and 2 walking.
    float ChaseTarget();
    void FaceTarget();
    virtual void Stunned(float duration) {}

    virtual void SkillJumpSmash() {}
    virtual void SkillAreaDOT() {}
    virtual void SkillProjectileDOT() {}
    virtual void SkillCharge() {}
    virtual void SkillConeAreaDOT() {}
    virtual void ChargeSkill() {}

    bool CanCastSkill() const { return _canCastSkill; }
    float SkillTimeLeft() const { return _skillTimer; }
    SkillType SkillOnExecute() const { return skillOnExecute; }

    bool HasBuffEffect = false;
    float useBuffInterval = 10;       // seconds between buffs
    float debuffStunnDuration = 3;    // seconds stunned when the buff wears off
    bool InitializeOnEnable = false;  // fights from the moment it is switched on
    bool skillCounterActive = false;
    Vec2 skillTimerRange{5, 8};
    std::vector<SkillConfig> skills;
    bool useSequencialSkillCast = false;
    SkillCastingSequence skillCastSequence;

protected:
    void OnEnable() override;
    // A state of the kind's machine, as its table holds them, added to a table that its base has made.
    template <class Owner>
    static State StateOf(Owner* owner, void (Owner::*enter)(), void (std::type_identity_t<Owner>::*update)() = nullptr,
                         void (std::type_identity_t<Owner>::*exit)() = nullptr) {
        const auto bound = [owner](void (Owner::*method)()) { return method ? Callback<>(owner, method) : nullptr; };
        return {bound(enter), bound(update), {}, bound(exit)};
    }
    virtual void shotAOEProjectileEnter() {}
    virtual void shotAOEProjectileUpdate() {}
    virtual void castingSkillEnter() {}
    virtual void castingSkillExit() {}

    Ref<AnimationControllerBoss> bossAnimator;
    Ref<AOETargetVisual> AOETarget;
    Ref<ConeAreaTarget> coneAreaTarget;

    bool _canCastSkill = false;
    bool _chargeSuccess = false;
    bool _isDead = false;
    float _timer = 0;         // seconds, as are the stun's and the skill's
    float _stunnedTimer = 0;  // seconds
    float _skillTimer = 0;    // seconds
    SkillType skillOnExecute = SkillType::Undefined;
};

}  // namespace pundo
