/*
 * Runs a boss fight as a state machine: he chases and strikes, can flinch or be stunned, and casts
 * a skill when the skill timer runs out, while a second boss adds a gas cloud. Each frame updates
 * the current state first, then movement and the skill timer. Animator flags are set beside the
 * state changes, and clip events such as OnAttackAnimDone lead a finished blow back to Targeting.
 * The field _timer is shared by the melee wait, the flinch, the wind-up and the despawn delay, so
 * whoever needs it sets it afresh. InitializeEnemy has to run before OnFrame does anything.
 */
#include "game/combat/bosses/BossNafuton.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"

namespace pundo {

namespace {

constexpr const char* kFlinchClip = "Nafuto_Flinch";

}  // namespace

// The animator

void NafutonAnimController::Describe(Type<NafutonAnimController>& type) {
    using Self = NafutonAnimController;
    // The setters below use animator without testing it, so they rely on it being set;
    // GetAnimationDuration is the one that copes with its absence.
    type.Field("animator", &Self::animator).Required();
    type.Operation("SetFlinced", &Self::SetFlinced);
    type.Operation("PlayDeadAnim", &Self::PlayDeadAnim);
}

void KeritingAnimController::Describe(Type<KeritingAnimController>& type) {
    type.Base<NafutonAnimController>();
}

void NafutonAnimController::StopTweens(const std::string& id) {
    tweenIDs.Stop(id);
}

void NafutonAnimController::SetMoveState(float state) {
    tweenIDs.EaseMoveSpeed(*this, animator, state);
}

void NafutonAnimController::SetAttacking(bool isAttacking) {
    // The easing of the move speed is stopped before the attack parameters change. The flag is a
    // bool and holds until it is lowered, and the weight of layer 1 goes up and down with it; a
    // kick uses a trigger instead and leaves the layer alone.
    StopTweens(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    animator->SetLayerWeight(1, isAttacking ? 1.f : 0.f);
    animator->SetBool("isAttack", isAttacking);
}

void NafutonAnimController::SetCastingSkill(bool isCastingSkill) {
    StopTweens(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    animator->SetBool("isCastingSkill", isCastingSkill);
}

void NafutonAnimController::SetKicking() {
    StopTweens(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("isKicking");
}

void NafutonAnimController::SetFlinced() {
    StopTweens(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("Flinched");
}

void NafutonAnimController::PlayDeadAnim() {
    StopTweens(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("isDead");
}

float NafutonAnimController::GetAnimationDuration(const std::string& animationName) const {
    if (animationName.empty() || !animator) return 0;
    return animator->ClipLength(animationName);
}

void NafutonAnimController::SetAnimatorLayer(int idx, int weight) {
    animator->SetLayerWeight(idx, static_cast<float>(weight));
}

// The boss

void BossNafuton::Describe(Type<BossNafuton>& type) {
    using Self = BossNafuton;
    type.Base<BossBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    // Both effects may be left empty, and each use tests for that; animController is used
    // untested.
    type.Field("fireBurstFX", &Self::fireBurstFX);
    type.Field("fireShieldFX", &Self::fireShieldFX);
    type.Field("onDead", &Self::onDead);
    type.Field("animController", &Self::animController).Required();
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
    type.Operation("OnSkillAnimationDone", &Self::OnSkillAnimationDone);
    type.Operation("OnApplyBuffAnimDone", &Self::OnApplyBuffAnimDone);
    type.Operation("ResetSkillTimer", &Self::ResetSkillTimer);
}

void BossNafuton::RegisterStates() {
    // Punching and Kicking have no exit handler, so whoever cuts a blow short must lower the
    // attack flag himself, as TakeDamage, Stunned, TryCastSkill and OnDead do. Only the wind-up
    // cleans up on its way out.
    _fsm.Initialize(this, {
                              {BossState::Idle},
                              {BossState::Targeting, &Self::targetingEnter, &Self::targetingUpdate},
                              {BossState::Punching, &Self::punchingEnter, &Self::punchingUpdate},
                              {BossState::Kicking, &Self::heavyPunchingEnter, &Self::heavyPunchingUpdate},
                              {BossState::Flinched, &Self::flinchedEnter, &Self::flinchedUpdate},
                              {BossState::Stunned, nullptr, &Self::stunnedUpdate},
                              {BossState::Dead, &Self::DeadEnter},
                              {BossState::CastingAbility, &Self::chargingAbilityEnter, &Self::chargingAbilityUpdate,
                               &Self::chargingAbilityExit},
                              {BossState::FireBurstJutsu, nullptr, &Self::FireBurstJustsuUpdate},
                          });
}

void BossNafuton::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    // The state table is built once and outlives resets. The call is virtual, so a subclass's
    // extra states are in place before the first change of state.
    if (!reset || !_initialised) RegisterStates();
    _fsm.ChangeState(BossState::Idle);
    ResetSkillTimer();
    _canCastSkill = false;
    _isDead = isDead = false;
    if (hitBox) hitBox->SetEnabled(true);
    if (HasBuffEffect && buffManager) buffManager->RemoveAllBuff();
    _initialised = true;
    // A first initialisation goes straight into the fight; after a reset he stays in Idle until
    // AttackTarget is called.
    if (!reset) AttackTarget();
}

void BossNafuton::AttackTarget() {
    isCombating = isPunchable = true;
    target = PlayerScript::Instance()->Body();
    OpenBossPanel();
    _fsm.ChangeState(BossState::Targeting);
}

void BossNafuton::ResetSkillTimer() {
    _skillTimer = GetSkillTimer();
    skillCounterActive = true;
}

void BossNafuton::OnFrame() {
    if (!_initialised) return;
    // The state runs first because it may end in Dead, and a dead boss must neither move nor count
    // towards a skill.
    _fsm.Update();
    if (_fsm.currentstate == BossState::Dead) return;
    Move();
    SkillTimerCountdown();
    if (!_canCastSkill) return;
    // Lowered before the cast, so that one expiry of the timer gives one attempt, whatever comes
    // of it.
    _canCastSkill = false;
    if (!skills.empty()) TryCastSkill();
}

bool BossNafuton::CanMove() const {
    // He keeps chasing while he strikes. In the other states, such as Flinched, Stunned and the
    // casting ones, Move leaves both the agent and the move speed alone.
    const BossState state = _fsm.currentstate;
    return state == BossState::Targeting || state == BossState::Punching || state == BossState::Kicking;
}

void BossNafuton::Move() {
    if (CanMove() && target) animController->SetMoveState(ChaseTarget());
}

// The fists

void BossNafuton::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    animController->SetMoveState(0);
    // Whether the next blow is a kick is settled here, before he is in reach; with a chance of 30,
    // about three in ten are. targetingUpdate and DealDamage later read that same choice through
    // melee.Heavy().
    melee.Choose(heavyAttackChance, GetAttackTime(), _timer);
}

void BossNafuton::targetingUpdate() {
    FaceTarget();
    if (melee.Due(targetInRange, _timer)) _fsm.ChangeState(melee.Heavy() ? BossState::Kicking : BossState::Punching);
}

void BossNafuton::punchingEnter() {
    // The skill timer stands still during a blow and OnAttackAnimDone starts it again. That event
    // also ends the state, since the update does no more than turn him to the target.
    skillCounterActive = false;
    animController->SetAttacking(true);
}

void BossNafuton::punchingUpdate() {
    FaceTarget();
}

void BossNafuton::heavyPunchingEnter() {
    skillCounterActive = false;
    animController->SetKicking();
}

void BossNafuton::heavyPunchingUpdate() {
    FaceTarget();
}

void BossNafuton::OnAttackAnimStart() {
    PlaySound(melee.Heavy() ? "Kick Swing" : "Punch Swing");
}

void BossNafuton::OnPunchDealDamage() {
    melee.Impact(*this);
}

void BossNafuton::OnHeavyPunchDealDamage() {
    melee.Impact(*this);
}

void BossNafuton::DealDamage() {
    if (health <= 0) return;
    PlaySound("Hit");
    // The choice made in targetingEnter sets the damage, not the clip event that fired: the punch
    // and kick events both make the same Impact call.
    const int blow = melee.Heavy() ? heavyDamage : damage;
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(blow), false);
}

// No clip event changes the state of a boss that is dead.
void BossNafuton::OnAttackAnimDone() {
    // The flag is lowered even on a dead boss, because OnDead calls this to end a blow in
    // progress. The test that follows keeps the skill counter and the state as death left them.
    animController->SetAttacking(false);
    if (isDead) return;
    skillCounterActive = true;
    const BossState state = _fsm.currentstate;
    if (state == BossState::Punching || state == BossState::Kicking) _fsm.ChangeState(BossState::Targeting);
}

void BossNafuton::OnSkillAnimationDone() {
    if (!isDead) _fsm.ChangeState(BossState::Targeting);
}

void BossNafuton::OnApplyBuffAnimDone() {
    if (!isDead) _fsm.ChangeState(BossState::Targeting);
}

// Being hit

bool BossNafuton::Punched(bool) {
    if (isPunchable) TakeDamage(1);
    return true;
}

bool BossNafuton::IgnoresDamage() const {
    const BossState state = _fsm.currentstate;
    return state == BossState::CastingAbility || state == BossState::FireBurstJutsu;
}

bool BossNafuton::MayFlinch() const {
    const BossState state = _fsm.currentstate;
    return state != BossState::Stunned && state != BossState::Dead && state != BossState::CastingAbility;
}

void BossNafuton::TakeDamage(int value) {
    // A body is beyond harm: one of two bosses must not end their fight by dying twice.
    if (isDead || invincible || !isCombating || IgnoresDamage()) return;
    EnemyBaseClass::TakeDamage(value);
    // The base call may have killed him, so isDead is tested a second time. Without that, a fatal
    // hit would go on to replace Dead with Flinched.
    if (isDead || !MayFlinch() || !melee._canFlinched) return;
    animController->SetAttacking(false);
    // Remembered before the change, so that flinchedUpdate can take up the interrupted blow. From
    // Kicking he goes back to Kicking and the kick starts over; from any state but the two blows
    // he goes to Targeting.
    _lastState = _fsm.currentstate;
    _fsm.ChangeState(BossState::Flinched);
}

void BossNafuton::flinchedEnter() {
    StopMoving(false);
    melee._canFlinched = false;
    animController->SetFlinced();
    // The flinch lasts as long as its clip, so changing the clip's length changes how long he
    // stands still.
    _timer = animController->GetAnimationDuration(kFlinchClip);
    skillCounterActive = false;
}

void BossNafuton::flinchedUpdate() {
    if (!RunsOut(_timer)) return;
    const bool attacking = _lastState == BossState::Punching || _lastState == BossState::Kicking;
    _fsm.ChangeState(attacking ? _lastState : BossState::Targeting);
    skillCounterActive = true;
}

void BossNafuton::Stunned(float duration) {
    if (isDead) return;
    const BossState state = _fsm.currentstate;
    if (state == BossState::Punching || state == BossState::Kicking) animController->SetAttacking(false);
    StopMoving(false);
    skillCounterActive = false;
    _stunnedTimer = duration;
    _fsm.ChangeState(BossState::Stunned);
}

void BossNafuton::stunnedUpdate() {
    if (RunsOut(_stunnedTimer)) _fsm.ChangeState(BossState::Targeting);
}

// The fire

void BossNafuton::TryCastSkill() {
    const BossState state = _fsm.currentstate;
    if (state == BossState::Punching || state == BossState::Kicking) animController->SetAttacking(false);
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) {
        ChargeSkill();
    } else {
        CastSkill(skillOnExecute);
    }
}

void BossNafuton::ChargeSkill() {
    const SkillConfig* config = GetSkillConfig(skillOnExecute);
    if (!config) return;
    StopMoving(false);
    animController->SetCastingSkill(true);
    _timer = config->castingDuration;
    _fsm.ChangeState(BossState::CastingAbility);
}

void BossNafuton::chargingAbilityEnter() {
    if (fireShieldFX) fireShieldFX->Play();
    PlaySound("Spell Cast");
    _chargeSuccess = false;
    const SkillConfig* config = GetSkillConfig(SkillType::ConeDOT);
    if (skillOnExecute != SkillType::ConeDOT || !config || !coneAreaTarget) return;
    // One listener for the whole cone, taken off when it ends, so that every cone deals the same.
    _coneTick = config->dotDamage;
    // An interrupted wind-up leaves its listener in place, since EndCone is what takes it off.
    // Removing before adding keeps the count at one: with a dotDamage of 5, two listeners would
    // take 10 a tick.
    coneAreaTarget->onTargetInsideArea.Remove(this, &Self::ConeTick);
    coneAreaTarget->onTargetInsideArea.Add(this, &Self::ConeTick);
}

void BossNafuton::chargingAbilityUpdate() {
    FaceTarget();
    if (_chargeSuccess || !RunsOut(_timer)) return;
    // Set before the cast, because the cast may leave this state at once and chargingAbilityExit
    // reads the flag to tell a finished wind-up from a broken one. It also stops a second cast
    // should the state stay.
    _chargeSuccess = true;
    animController->SetCastingSkill(false);
    ResetSkillTimer();
    CastSkill(skillOnExecute);
}

void BossNafuton::chargingAbilityExit() {
    if (isDead || _chargeSuccess) {
        animController->SetCastingSkill(false);
    } else {
        // A wind-up broken off alive costs him the skill: the timer is drawn anew and he has to
        // wait it out again.
        ResetSkillTimer();
    }
}

void BossNafuton::SkillConeAreaDOT() {
    const SkillConfig* config = GetSkillConfig(SkillType::ConeDOT);
    if (!config || !coneAreaTarget) return _fsm.ChangeState(BossState::Targeting);
    // The state changes before the cone starts, so that the return to Targeting in EndCone comes
    // after it. EndCone may use coneAreaTarget untested because the test above has passed.
    _fsm.ChangeState(BossState::FireBurstJutsu);
    if (fireBurstFX) fireBurstFX->Play();
    PlaySound("Fire Spell");
    coneAreaTarget->ExecuteConeArea(config->skillDuration, {this, &Self::EndCone});
}

void BossNafuton::ConeTick() {
    DealAbilityDamage(_coneTick);
}

void BossNafuton::FireBurstJustsuUpdate() {
    FaceTarget();
}

void BossNafuton::EndCone() {
    coneAreaTarget->onTargetInsideArea.Remove(this, &Self::ConeTick);
    if (fireBurstFX) fireBurstFX->Stop();
    if (fireShieldFX) fireShieldFX->Stop();
    animController->SetCastingSkill(false);
    // The listener, effects and casting flag are cleared for a dead boss too; just the change of
    // state is withheld.
    if (!isDead) _fsm.ChangeState(BossState::Targeting);
}

// The end

void BossNafuton::DeadEnter() {
    animController->PlayDeadAnim();
}

void BossNafuton::OnDead() {
    // The flags go up before the change of state, since chargingAbilityExit and OnAttackAnimDone
    // read isDead and would otherwise restart the skill timer. The event comes last, so that
    // listeners find the boss already shut down.
    _isDead = isDead = true;
    _fsm.ChangeState(BossState::Dead);
    OnAttackAnimDone();
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    _timer = despawnDelay;
    if (hitBox) hitBox->SetEnabled(false);
    if (HasBuffEffect && buffManager) buffManager->RemoveAllBuff();
    onDead.Raise();
}

// The gas

void BossKeriting::Describe(Type<BossKeriting>& type) {
    using Self = BossKeriting;
    type.Base<BossNafuton>();
    type.Field("gasAreaDOT", &Self::gasAreaDOT);
}

void BossKeriting::RegisterStates() {
    BossNafuton::RegisterStates();
    // Added after the base has filled the table. The entry has no handlers, so the way out is the
    // callback that SkillAreaDOT gives to the cloud.
    _fsm.States[BossState::GasArea] = {};  // he stands in his cloud
}

bool BossKeriting::IgnoresDamage() const {
    const BossState state = _fsm.currentstate;
    // Unlike the fire boss, he also takes no harm while stunned.
    return state == BossState::Stunned || state == BossState::GasArea || BossNafuton::IgnoresDamage();
}

void BossKeriting::SkillAreaDOT() {
    const SkillConfig* config = GetSkillConfig(SkillType::AreaDOT);
    if (!gasAreaDOT || !config) {
        ResetSkillTimer();
        return _fsm.ChangeState(BossState::Targeting);
    }
    StopMoving(false);
    // The counter stops for as long as the cloud lasts; ResetSkillTimer in the closing callback
    // draws a new time and starts it again.
    skillCounterActive = false;
    _fsm.ChangeState(BossState::GasArea);
    PlaySound("Spray");
    const int tick = config->dotDamage;
    gasAreaDOT->onPlayerInsideGas.Add({this, [this, tick] { DealAbilityDamage(tick); }});
    gasAreaDOT->Activate(Position(), config->skillRadius, config->skillDuration,
                         {this, [this] {
                              // This clears every listener of the event, not just the one added
                              // above, so nothing else can stay subscribed from one cloud to the
                              // next.
                              gasAreaDOT->onPlayerInsideGas.RemoveAll();
                              ResetSkillTimer();
                              if (!isDead) _fsm.ChangeState(BossState::Targeting);
                          }});
}

}  // namespace pundo
