#pragma once

#include "engine/core/Event.h"
#include "game/combat/bosses/BossBaseClass.h"
#include "game/combat/enemies/MeleeCycle.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class ParticleEmitter;

// A big thug who punches and, with the buff cycle, drinks a potion now and then: invincible while it works, and
// stunned when it wears off. The thug bosses with skills, near and far, build on its flinch, potion, stun and death.
class BossPremanPopcorn : public BossBaseClass, public IPunchableObject {
    using Self = BossPremanPopcorn;

public:
    // Each kind registers the states it goes through.
    enum class BossState {
        Idle,
        Targeting,
        Punching,
        HeavyPunching,
        ChargingAbility,
        Charging,
        ShotProjectile,
        ShotSkillProjectile,
        CastingSkill,
        ApplyBuff,
        Flinched,
        Stunned,
        Dead
    };

    static void Describe(Type<BossPremanPopcorn>& type);

    void InitializeEnemy(bool reset) override;
    void AttackTarget() override;
    void Move() override;
    void TakeDamage(int value) override;
    void DealDamage() override;
    void OnDead() override;
    void Stunned(float duration) override;
    bool Punched(bool is1HitPunch) override;
    void BuffCooldown();
    void OnStunnedDone();
    void RemovedBuff();

    virtual void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage();
    virtual void OnAttackAnimDone();
    void OnStartDrinkPotion();
    void OnFinishDrinkPorion();
    void OnBodyShapeGain();
    void OnBodyShapeLoss();
    void OnApplyBuffAnimDone();

    BossState State() const { return _fsm.currentstate; }
    float BuffCooldownLeft() const { return _buffCooldownTimer; }
    bool HoldsBackAPotionEnd() const { return static_cast<bool>(_onBuffRemoved); }

    float heavyAttackChance = 25;  // percent
    bool hasBuffedBodyBlendshape = false;
    Event<> onDead;

protected:
    virtual void RegisterStates();
    // The states in which a hit makes no flinch, in which damage is ignored, in which a potion that wears off waits
    // for the skill or the flinch to end, and in which the boss walks.
    virtual bool MayFlinch() const;
    virtual bool IgnoresDamage() const;
    virtual bool HoldsBackPotionEnd() const;
    virtual bool CanMove() const;
    // The skill timer's step, and a turn when it has run out; nothing for a boss without skills.
    virtual void StepSkills() {}
    void Flinch();
    void PausePotion();
    void ResumePotion();
    // Runs a potion end that waited; false when none did.
    bool RunHeldPotionEnd();
    void OnFrame() override;
    void AttackParry(Pentungan& bat) override;
    void targetingEnter() override;
    void targetingUpdate() override;
    void punchingEnter() override;
    void punchingUpdate() override;
    void heavyPunchingEnter() override;
    void heavyPunchingUpdate() override;
    void flinchedEnter() override;
    void flinchedUpdate() override;
    void ApplyBuffEnter();
    void ApplyBuffExit();
    void stunnedUpdate() override;
    void stunnedExit() override;

    simpleFSM<BossState> _fsm;
    MeleeCycle melee;
    BossState _lastState = BossState::Idle;
    bool _initialised = false;
    Ref<SceneObject> buffBottle;
    Ref<ParticleEmitter> InvincibleFX;

private:
    void StepPotionCountdown();

    bool _onBuffCooldown = false;
    float _buffCooldownTimer = 0;  // seconds left
    Callback<> _onBuffRemoved;
};

// The plain big thug: the same punches and flinches, no potion and no stun, and its health on its own bar.
class BossPremanMinuman : public BossPremanPopcorn {
    using Self = BossPremanMinuman;

public:
    static void Describe(Type<BossPremanMinuman>& type);

    void InitializeEnemy(bool reset) override;
    void OnDead() override;

protected:
    void RegisterStates() override;
    bool MayFlinch() const override;
};

}  // namespace pundo
