#pragma once

#include "engine/core/Event.h"
#include "game/combat/bosses/AnimationControllerBoss.h"
#include "game/combat/bosses/BossBaseClass.h"
#include "game/combat/enemies/MeleeCycle.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class AreaDOTSkill;
class ParticleEmitter;

// Turns a fire-spell boss's states into its animator's parameters.
class NafutonAnimController : public Component {
public:
    static void Describe(Type<NafutonAnimController>& type);

    void SetMoveState(float state);
    void SetAttacking(bool isAttacking);
    void SetCastingSkill(bool isCastingSkill);
    void SetKicking();
    void SetFlinced();
    void PlayDeadAnim();
    // Seconds; 0 for an empty name or a clip that the graph lacks.
    float GetAnimationDuration(const std::string& animationName) const;
    void SetAnimatorLayer(int idx, int weight);
    void StopTweens(const std::string& id);

private:
    Ref<Animator> animator;
    KeyedTweens tweenIDs;
};

// The gas boss's, the same.
class KeritingAnimController : public NafutonAnimController {
public:
    static void Describe(Type<KeritingAnimController>& type);
};

// A boss who punches and kicks and, when the skill timer runs out, winds up behind a shield of flame and then
// breathes fire in a cone that sweeps after the player.
class BossNafuton : public BossBaseClass, public IPunchableObject {
    using Self = BossNafuton;

public:
    enum class BossState {
        Idle,
        Targeting,
        Punching,
        Kicking,
        Flinched,
        Stunned,
        Dead,
        CastingAbility,
        FireBurstJutsu,
        GasArea
    };

    static void Describe(Type<BossNafuton>& type);

    void InitializeEnemy(bool reset) override;
    void AttackTarget() override;
    void Move() override;
    void TakeDamage(int value) override;
    void DealDamage() override;
    void OnDead() override;
    void Stunned(float duration) override;
    bool Punched(bool is1HitPunch) override;
    void ChargeSkill() override;
    void SkillConeAreaDOT() override;
    void TryCastSkill();
    void ResetSkillTimer();

    void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage();
    void OnAttackAnimDone();
    void OnSkillAnimationDone();
    void OnApplyBuffAnimDone();

    BossState State() const { return _fsm.currentstate; }
    bool CanMove() const;

    float heavyAttackChance = 30;  // percent, of a kick
    Event<> onDead;

protected:
    virtual void RegisterStates();
    virtual bool IgnoresDamage() const;
    bool MayFlinch() const;
    void OnFrame() override;
    void targetingEnter() override;
    void targetingUpdate() override;
    void punchingEnter() override;
    void punchingUpdate() override;
    void heavyPunchingEnter() override;
    void heavyPunchingUpdate() override;
    void flinchedEnter() override;
    void flinchedUpdate() override;
    void chargingAbilityEnter() override;
    void chargingAbilityUpdate() override;
    void chargingAbilityExit() override;
    void stunnedUpdate() override;
    void DeadEnter();
    void FireBurstJustsuUpdate();

    Ref<ParticleEmitter> fireBurstFX;
    Ref<ParticleEmitter> fireShieldFX;
    Ref<NafutonAnimController> animController;
    simpleFSM<BossState> _fsm;
    MeleeCycle melee;
    BossState _lastState = BossState::Idle;
    bool _initialised = false;

private:
    void EndCone();
    void ConeTick();
    int _coneTick = 0;  // health points each tick of the cone takes
};

// The fire-spell boss with a second skill: a cloud of gas around himself that hurts the player each second, and in
// which, as while winding up and breathing fire, he takes no harm.
class BossKeriting : public BossNafuton {
    using Self = BossKeriting;

public:
    static void Describe(Type<BossKeriting>& type);

    void SkillAreaDOT() override;

protected:
    void RegisterStates() override;
    bool IgnoresDamage() const override;

private:
    Ref<AreaDOTSkill> gasAreaDOT;
};

}  // namespace pundo
