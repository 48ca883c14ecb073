/*
 * Runs a melee boss as a state machine: he chases the player, waits out an attack time, punches
 * and goes back to chasing. Code here enters the states, but animation clip events, arriving
 * through the registered operations, end the punches and the drinking. Beside this runs the potion
 * cycle: countdown, drinking, invincibility, stun, then a new countdown, which flinches and stuns
 * pause. Death sets isDead before it changes the state, because exit hooks and late callbacks test
 * that flag. The plainer variant at the end reuses the fight with the potion switched off.
 */
#include "game/combat/bosses/BossPremanPopcorn.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/bosses/AnimationControllerBoss.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/enemies/EnemyStatConfiguration.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

namespace {

constexpr const char* kFlinchClip = "NPC Enemy Flinched";

}  // namespace

void BossPremanPopcorn::Describe(Type<BossPremanPopcorn>& type) {
    using Self = BossPremanPopcorn;
    type.Base<BossBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    type.Field("hasBuffedBodyBlendshape", &Self::hasBuffedBodyBlendshape);
    // Bound to the same member as the name before it, so either name sets the one flag.
    type.Field("hasBuffedBody", &Self::hasBuffedBodyBlendshape);
    type.Field("buffBottle", &Self::buffBottle);
    type.Field("InvincibleFX", &Self::InvincibleFX);
    type.Field("onDead", &Self::onDead);
    type.Operation("BuffCooldown", &Self::BuffCooldown);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
    type.Operation("OnStartDrinkPotion", &Self::OnStartDrinkPotion);
    type.Operation("OnFinishDrinkPorion", &Self::OnFinishDrinkPorion);
    type.Operation("OnBodyShapeGain", &Self::OnBodyShapeGain);
    type.Operation("OnBodyShapeLoss", &Self::OnBodyShapeLoss);
    type.Operation("OnApplyBuffAnimDone", &Self::OnApplyBuffAnimDone);
}

void BossPremanPopcorn::RegisterStates() {
    // A row holds a state with its enter, update and exit hooks. ApplyBuff has no update because
    // OnApplyBuffAnimDone ends it.
    _fsm.Initialize(this, {
                              {BossState::Idle},
                              {BossState::Targeting, &Self::targetingEnter, &Self::targetingUpdate},
                              {BossState::Punching, &Self::punchingEnter, &Self::punchingUpdate},
                              {BossState::HeavyPunching, &Self::heavyPunchingEnter, &Self::heavyPunchingUpdate},
                              {BossState::ApplyBuff, &Self::ApplyBuffEnter, nullptr, &Self::ApplyBuffExit},
                              {BossState::Flinched, &Self::flinchedEnter, &Self::flinchedUpdate},
                              {BossState::Stunned, nullptr, &Self::stunnedUpdate, &Self::stunnedExit},
                              {BossState::Dead},
                          });
}

void BossPremanPopcorn::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    // A reset keeps the table that is already there. The call is virtual, so a derived boss gets
    // his own states from here.
    if (!reset || !_initialised) RegisterStates();
    _fsm.ChangeState(BossState::Idle);
    _skillTimer = GetSkillTimer();
    skillCounterActive = true;
    _canCastSkill = false;
    _isDead = isDead = false;
    _onBuffRemoved = nullptr;
    // A fight started again after a knock-out starts without the last potion's strength.
    if (HasBuffEffect) {
        if (buffManager) buffManager->RemoveAllBuff();
        if (InvincibleFX) InvincibleFX->Stop();
        if (hasBuffedBodyBlendshape && bossAnimator->BuffedWeight() > 0) bossAnimator->SetBuffedBody(false);
    }
    BuffCooldown();
    _initialised = true;
    if (!reset) AttackTarget();
}

void BossPremanPopcorn::AttackTarget() {
    isCombating = isPunchable = true;
    target = PlayerScript::Instance()->Body();
    OpenBossPanel();
    if ((!stat || !stat->isBoss) && healthDisplay) healthDisplay->DisplayHealth();
    _fsm.ChangeState(BossState::Targeting);
}

// Gives the countdown its time. Pausing and resuming act just while time is left, so once the
// potion is due they cannot restart the cycle and this call has to.
void BossPremanPopcorn::BuffCooldown() {
    _onBuffCooldown = true;
    _buffCooldownTimer = useBuffInterval;
}

void BossPremanPopcorn::OnFrame() {
    if (!_initialised) return;
    _fsm.Update();
    // Read after the update, so a change to Dead made in this frame already stops walking, skills
    // and potion.
    if (_fsm.currentstate == BossState::Dead) return;
    Move();
    StepSkills();
    if (HasBuffEffect) StepPotionCountdown();
}

void BossPremanPopcorn::PausePotion() {
    // The time left is kept: paused with 6 s to go, the countdown goes on from 6.
    if (_buffCooldownTimer > 0) _onBuffCooldown = false;
}

void BossPremanPopcorn::ResumePotion() {
    if (_buffCooldownTimer > 0) _onBuffCooldown = true;
}

bool BossPremanPopcorn::RunHeldPotionEnd() {
    // The slot is emptied before the call, so the callback runs once and anything it stores there
    // in turn survives.
    const Callback<> held = std::exchange(_onBuffRemoved, nullptr);
    if (!held) return false;
    held();
    return true;
}

void BossPremanPopcorn::StepPotionCountdown() {
    // The flag is tested first, so a paused timer is not stepped at all.
    if (!_onBuffCooldown || !RunsOut(_buffCooldownTimer)) return;
    _onBuffCooldown = false;
    _buffCooldownTimer = 0;
    _fsm.ChangeState(BossState::ApplyBuff);
}

bool BossPremanPopcorn::CanMove() const {
    const BossState state = _fsm.currentstate;
    return state == BossState::Targeting || state == BossState::Punching || state == BossState::HeavyPunching;
}

void BossPremanPopcorn::Move() {
    if (CanMove() && target) bossAnimator->SetMoveState(ChaseTarget());
}

// The fight

void BossPremanPopcorn::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    bossAnimator->SetMoveState(0);
    // Plain or heavy is settled here, before the wait; targetingUpdate and DealDamage read the
    // same choice later through Heavy().
    melee.Choose(heavyAttackChance, GetAttackTime(), _timer);
}

void BossPremanPopcorn::targetingUpdate() {
    FaceTarget();
    if (melee.Due(targetInRange, _timer)) {
        _fsm.ChangeState(melee.Heavy() ? BossState::HeavyPunching : BossState::Punching);
    }
}

void BossPremanPopcorn::punchingEnter() {
    // Starts the animation and no more. The blow comes with OnPunchDealDamage and the way back to
    // Targeting with OnAttackAnimDone.
    bossAnimator->SetAttacking(true, 0);
}

void BossPremanPopcorn::punchingUpdate() {
    FaceTarget();
}

void BossPremanPopcorn::heavyPunchingEnter() {
    bossAnimator->SetAttacking(true, 1);
}

void BossPremanPopcorn::heavyPunchingUpdate() {
    FaceTarget();
}

void BossPremanPopcorn::OnAttackAnimStart() {
    PlaySound("PunchSwish");
}

void BossPremanPopcorn::OnPunchDealDamage() {
    melee.Impact(*this);
}

void BossPremanPopcorn::OnHeavyPunchDealDamage() {
    melee.Impact(*this);
}

// No clip event changes the state of a boss that is dead.
void BossPremanPopcorn::OnAttackAnimDone() {
    // Done before the state test, so an attack clip that ends during a flinch or a stun still
    // clears the animator, while the state stays with whatever changed it.
    bossAnimator->SetAttacking(false);
    const BossState state = _fsm.currentstate;
    if (isDead || (state != BossState::Punching && state != BossState::HeavyPunching)) return;
    _fsm.ChangeState(BossState::Targeting);
}

void BossPremanPopcorn::DealDamage() {
    const int blow = melee.Heavy() ? heavyDamage : damage;
    // When the baton takes the blow, there is no hit sound and no loss of health.
    if (OfferBlowToBaton(blow)) return;
    PlaySound("PunchHit");
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(blow), false);
}

void BossPremanPopcorn::AttackParry(Pentungan& bat) {
    if (!isDead && melee._canFlinched) Flinch();
    EnemyBaseClass::AttackParry(bat);
}

bool BossPremanPopcorn::Punched(bool) {
    if (isPunchable) TakeDamage(1);
    return true;
}

void BossPremanPopcorn::TakeDamage(int value) {
    // Besides the flags, this keeps him from being hurt before AttackTarget has started the fight
    // and while he drinks.
    if (isDead || invincible || !isCombating || IgnoresDamage()) return;
    EnemyBaseClass::TakeDamage(value);
    // isDead is read again because the base call may have ended him, and a flinch would take him
    // out of Dead.
    if (!isDead && MayFlinch() && melee._canFlinched) Flinch();
}

bool BossPremanPopcorn::IgnoresDamage() const {
    return _fsm.currentstate == BossState::ApplyBuff;
}

bool BossPremanPopcorn::MayFlinch() const {
    return _fsm.currentstate != BossState::Stunned && _fsm.currentstate != BossState::Dead;
}

bool BossPremanPopcorn::HoldsBackPotionEnd() const {
    return _fsm.currentstate == BossState::Flinched;
}

void BossPremanPopcorn::Flinch() {
    bossAnimator->SetAttacking(false);
    // Noted before the change, since flinchedUpdate uses it to go back to an interrupted attack.
    _lastState = _fsm.currentstate;
    _fsm.ChangeState(BossState::Flinched);
}

void BossPremanPopcorn::flinchedEnter() {
    StopMoving(false);
    // One flinch uses up the permission, so a row of quick hits cannot hold him here; it has to be
    // given again first.
    melee._canFlinched = false;
    bossAnimator->SetFlinced();
    // The flinch lasts as long as its clip. The attack wait uses the same timer, so what was left
    // of it is lost and Targeting draws a new one.
    _timer = bossAnimator->GetAnimationDuration(kFlinchClip);
    PausePotion();
    skillCounterActive = false;
}

void BossPremanPopcorn::flinchedUpdate() {
    if (!RunsOut(_timer)) return;
    // Hit while Punching, he returns to Punching and swings anew; hit while Targeting, he starts a
    // fresh wait.
    const bool attacking = _lastState == BossState::Punching || _lastState == BossState::HeavyPunching ||
                           _lastState == BossState::ShotProjectile;
    _fsm.ChangeState(attacking ? _lastState : BossState::Targeting);
    // Countdown and skills are set going before the held potion end runs, because that end stuns
    // him and the stun stops both again. In the other order they would run on through the stun.
    ResumePotion();
    skillCounterActive = true;
    // A potion that wore off during the flinch takes its effect now, or the cycle would stop for good.
    RunHeldPotionEnd();
}

// The potion

void BossPremanPopcorn::ApplyBuffEnter() {
    StopMoving(false);
    skillCounterActive = false;
    bossAnimator->SetAttacking(false);
    bossAnimator->UsePostion();
}

void BossPremanPopcorn::ApplyBuffExit() {
    if (isDead) return;
    if (buffManager) {
        // Invincibility starts as he leaves the drink, and its end drives the rest of the cycle.
        // If it ends during a flinch, the callback is kept for flinchedUpdate, as stunning him at
        // once would cut the flinch short.
        buffManager->ActivateBuff(BuffType::Invincibility, nullptr,
                                  {this, [this] {
                                       if (HoldsBackPotionEnd()) {
                                           _onBuffRemoved = {this, &Self::RemovedBuff};
                                       } else {
                                           RemovedBuff();
                                       }
                                   }});
    }
    skillCounterActive = true;
}

void BossPremanPopcorn::OnStartDrinkPotion() {
    if (buffBottle) buffBottle->SetActive(true);
}

void BossPremanPopcorn::OnFinishDrinkPorion() {
    if (buffBottle) buffBottle->SetActive(false);
}

void BossPremanPopcorn::OnBodyShapeGain() {
    if (InvincibleFX) InvincibleFX->Play();
    if (hasBuffedBodyBlendshape) bossAnimator->SetBuffedBody(true);
}

void BossPremanPopcorn::OnBodyShapeLoss() {
    if (InvincibleFX) InvincibleFX->Stop();
    if (hasBuffedBodyBlendshape) bossAnimator->SetBuffedBody(false);
}

void BossPremanPopcorn::OnApplyBuffAnimDone() {
    // An event that comes after the state has changed is dropped. Otherwise the change to
    // Targeting runs ApplyBuffExit, which starts the buff.
    if (isDead || _fsm.currentstate != BossState::ApplyBuff) return;
    _fsm.ChangeState(BossState::Targeting);
}

void BossPremanPopcorn::RemovedBuff() {
    if (isDead) return;
    OnBodyShapeLoss();
    Stunned(debuffStunnDuration);
}

// The stun

void BossPremanPopcorn::Stunned(float duration) {
    if (isDead) return;
    const BossState state = _fsm.currentstate;
    if (state == BossState::Punching || state == BossState::HeavyPunching || state == BossState::ShotProjectile) {
        bossAnimator->SetAttacking(false);
    }
    StopMoving(false);
    bossAnimator->SetStunned(true);
    skillCounterActive = false;
    _stunnedTimer = duration;
    PausePotion();
    _fsm.ChangeState(BossState::Stunned);
}

void BossPremanPopcorn::stunnedUpdate() {
    if (RunsOut(_stunnedTimer)) _fsm.ChangeState(BossState::Targeting);
}

void BossPremanPopcorn::stunnedExit() {
    if (isDead) return;
    ResumePotion();
    // A stun that ran its full time starts the countdown afresh. Stunned with 6 s left of a 20 s
    // interval, he comes out with 20 s, not 6.
    if (_stunnedTimer <= 0) OnStunnedDone();
}

void BossPremanPopcorn::OnStunnedDone() {
    // Cleared before the death test because OnDead calls this too: a dying boss drops the stunned
    // pose but gets no new countdown.
    bossAnimator->SetStunned(false);
    if (isDead) return;
    skillCounterActive = true;
    BuffCooldown();
}

// The end

void BossPremanPopcorn::OnDead() {
    // Set before the state change, which leaves the state he dies in: ApplyBuffExit and
    // stunnedExit do nothing once this flag is up, so death starts neither a buff nor a countdown.
    _isDead = isDead = true;
    _fsm.ChangeState(BossState::Dead);
    OnStunnedDone();
    bossAnimator->SetAttacking(false);
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    bossAnimator->PlayDeadAnim();
    _timer = despawnDelay;
    if (hitBox) hitBox->SetEnabled(false);
    if (HasBuffEffect) {
        // Should this fire the buff's end callback, RemovedBuff returns at once on isDead. An end
        // still held back by a flinch is dropped below.
        if (buffManager) buffManager->RemoveAllBuff();
        _onBuffCooldown = false;
        _onBuffRemoved = nullptr;
        if (InvincibleFX) InvincibleFX->Stop();
    }
    onDead.Raise();
}

// The plain one

void BossPremanMinuman::Describe(Type<BossPremanMinuman>& type) {
    type.Base<BossPremanPopcorn>();
}

void BossPremanMinuman::RegisterStates() {
    // There is no ApplyBuff and no Stunned here, so inherited code must not send him there.
    // HasBuffEffect, cleared in InitializeEnemy, keeps the countdown from doing so.
    _fsm.Initialize(this, {
                              {BossState::Idle},
                              {BossState::Targeting, &Self::targetingEnter, &Self::targetingUpdate},
                              {BossState::Punching, &Self::punchingEnter, &Self::punchingUpdate},
                              {BossState::HeavyPunching, &Self::heavyPunchingEnter, &Self::heavyPunchingUpdate},
                              {BossState::Flinched, &Self::flinchedEnter, &Self::flinchedUpdate},
                              {BossState::Dead},
                          });
}

void BossPremanMinuman::InitializeEnemy(bool reset) {
    HasBuffEffect = false;
    // Goes past BossPremanPopcorn to the base class, so no potion countdown is started.
    EnemyBaseClass::InitializeEnemy(reset);
    RegisterStates();
    _fsm.ChangeState(BossState::Idle);
    _isDead = isDead = false;
    // OnDead switches the hit box off, so a fight started again needs it back on.
    if (hitBox) hitBox->SetEnabled(true);
    _initialised = true;
    if (!reset) AttackTarget();
}

bool BossPremanMinuman::MayFlinch() const {
    return _fsm.currentstate != BossState::Dead;
}

void BossPremanMinuman::OnDead() {
    if (healthDisplay) healthDisplay->HideHealth(false);
    _isDead = isDead = true;
    _fsm.ChangeState(BossState::Dead);
    bossAnimator->SetAttacking(false);
    bossAnimator->SetStunned(false);
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    bossAnimator->PlayDeadAnim();
    _timer = despawnDelay;
    if (hitBox) hitBox->SetEnabled(false);
    onDead.Raise();
}

}  // namespace pundo
