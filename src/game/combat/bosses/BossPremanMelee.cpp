/*
 * Gives two bosses a skill each on top of the fighting they inherit: one leaps and smashes down on
 * a marked circle, the other dashes to a pin. A spent skill timer leads through TryCastSkill and
 * ChargeSkill into the ChargingAbility state, whose update casts the skill once the wind-up is
 * over. OnSkillAnimationDone then ends the skill and returns him to the fight. The potion's
 * countdown is paused from the start of a cast, and _chargeSuccess tells the exit handlers whether
 * the wind-up was completed.
 */
#include "game/combat/bosses/BossPremanMelee.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Tween.h"
#include "game/combat/bosses/AnimationControllerBoss.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/PlayerScript.h"

namespace pundo {

namespace {

constexpr float kRiseSeconds = 0.15f;
constexpr float kFallSeconds = 0.25f;
constexpr float kCircleStaysFor = 1;  // the last second of the wind-up, in which the circle no longer follows
constexpr float kArrival = 0.1f;      // metres from the pin

}  // namespace

void BossPremanCategoryA::Describe(Type<BossPremanCategoryA>& type) {
    using Self = BossPremanCategoryA;
    type.Base<BossPremanPopcorn>();
    type.Field("JumpsmashFX", &Self::JumpsmashFX);
    type.Operation("OnSkillAnimationDone", &Self::OnSkillAnimationDone);
    type.Operation("ResetSkillTimer", &Self::ResetSkillTimer);
}

void BossPremanCategoryA::RegisterStates() {
    // The base fills the table first and this adds to it; the dashing boss adds his Charging state
    // in the same way.
    BossPremanPopcorn::RegisterStates();
    _fsm.States[BossState::ChargingAbility] =
        StateOf(this, &Self::chargingAbilityEnter, &Self::chargingAbilityUpdate, &Self::chargingAbilityExit);
}

bool BossPremanCategoryA::MayFlinch() const {
    return _fsm.currentstate != BossState::ChargingAbility && BossPremanPopcorn::MayFlinch();
}

bool BossPremanCategoryA::HoldsBackPotionEnd() const {
    return _fsm.currentstate == BossState::ChargingAbility || BossPremanPopcorn::HoldsBackPotionEnd();
}

bool BossPremanCategoryA::InSkill() const {
    return _fsm.currentstate == BossState::ChargingAbility;
}

void BossPremanCategoryA::StepSkills() {
    SkillTimerCountdown();
    if (!_canCastSkill) return;
    _canCastSkill = false;
    TryCastSkill();
}

void BossPremanCategoryA::ResetSkillTimer() {
    _skillTimer = GetSkillTimer();
    skillCounterActive = true;
}

void BossPremanCategoryA::TryCastSkill() {
    const BossState state = _fsm.currentstate;
    if (state == BossState::Punching || state == BossState::HeavyPunching) bossAnimator->SetAttacking(false);
    // Paused before the skill is known, so the refusal in ChargeSkill has to resume it, as do the
    // handlers that end a leap or a dash.
    PausePotion();
    skillOnExecute = ChooseASkill();
    if (IsChargableSkill(skillOnExecute)) {
        ChargeSkill();
    } else {
        CastSkill(skillOnExecute);
    }
}

void BossPremanCategoryA::ChargeSkill() {
    const SkillConfig* config = GetSkillConfig(OwnSkill());
    // A skill that this kind cannot wind up is not cast; the fight goes on and the timer starts over.
    if (skillOnExecute != OwnSkill() || !config) {
        ResumePotion();
        return ResetSkillTimer();
    }
    StopMoving(false);
    bossAnimator->SetChargingSkill(true);
    _timer = config->castingDuration;
    _fsm.ChangeState(BossState::ChargingAbility);
}

void BossPremanCategoryA::chargingAbilityEnter() {
    _chargeSuccess = false;
    PausePotion();
    const SkillConfig* config = GetSkillConfig(SkillType::JumpSmash);
    if (skillOnExecute != SkillType::JumpSmash || !config || !AOETarget) return;
    AOETarget->InitializeAOETarget(config->skillRadius);
    AOETarget->SetTarget(target);
    AOETarget->ExecuteAOE(1, true, config->castingDuration, false);
    const int hit = config->skillDamage;
    AOETarget->onTargetInsideAOE.Add({this, [this, hit] { DealAbilityDamage(hit); }});
    // The top of the leap is straight above where he stands as the wind-up begins. The height is
    // set, not added: from (4, 2, 7) he rises to (4, 25, 7).
    _jumpPosition = Vec3(Position().x, _jumpHeight, Position().z);
}

void BossPremanCategoryA::chargingAbilityUpdate() {
    if (_chargeSuccess || _timer <= 0) return;
    _timer -= Time::Delta();
    // With a castingDuration of 3 the circle follows the target for the first 2 seconds and then
    // lies still for the last one, which is the player's time to get out. Its own height is kept,
    // so it does not rise with a target in the air.
    if (_timer > kCircleStaysFor && skillOnExecute == SkillType::JumpSmash && AOETarget && target) {
        const Vec3 circle = AOETarget->Position();
        AOETarget->Object()->SetPosition(Vec3(target->Position().x, circle.y, target->Position().z));
    }
    if (_timer > 0) return;
    if (AOETarget) _landPosition = AOETarget->Position();
    // Raised before the cast, so that the update does not cast twice and the exit does not take
    // the skill for a broken one.
    _chargeSuccess = true;
    bossAnimator->SetChargingSkill(false);
    CastSkill(skillOnExecute);
}

// The leap does not change the state: he remains in ChargingAbility until OnSkillAnimationDone, so
// flinching and the potion's end are held off in the air as well. The rise and the fall together
// take 0.4 seconds.
void BossPremanCategoryA::SkillJumpSmash() {
    bossAnimator->SetChargingSkill(false);
    bossAnimator->SetJumpSmashAnim(true);
    // He comes down on the circle itself, at its height.
    const Vec3 land = _landPosition;
    Tween::Move(Object(), _jumpPosition, kRiseSeconds)
        .OnComplete({this, [this, land] {
                         bossAnimator->SetJumpSmashAnim(false);
                         Tween::Move(Object(), land, kFallSeconds).OnComplete({this, [this] {
                                                                                   // The fall is started for a dead boss too, but the
                                                                                   // landing clip, the agent and the effect are for a
                                                                                   // living one.
                                                                                   if (isDead) return;
                                                                                   bossAnimator->PlayLandingAnim();
                                                                                   if (nmAgent)
                                                                                       nmAgent->SetEnabled(true);
                                                                                   if (JumpsmashFX) JumpsmashFX->Play();
                                                                               }});
                     }});
    // Runs as soon as the rise has been started, so the wait for the next skill already includes
    // the leap.
    ResetSkillTimer();
}

// No clip event changes the state of a boss that is dead.
void BossPremanCategoryA::OnSkillAnimationDone() {
    // A late event, after the skill was broken off, must not pull him out of the state he has
    // moved on to.
    if (isDead || !InSkill()) return;
    // Leaving ChargingAbility calls ResumePotion once more in the exit handler, so it has to bear
    // being called twice in a row.
    ResumePotion();
    if (!RunHeldPotionEnd()) _fsm.ChangeState(BossState::Targeting);
}

void BossPremanCategoryA::chargingAbilityExit() {
    if (isDead) {
        bossAnimator->SetChargingSkill(false);
        // A boss who dies while winding up takes his circle with him, and the potion and the skill
        // timer are left as they are.
        if (AOETarget) AOETarget->DisableAOE();
        return;
    }
    ResumePotion();
    if (_chargeSuccess) {
        bossAnimator->SetChargingSkill(false);
    } else {
        ResetSkillTimer();
    }
}

void BossPremanCategoryA::AttackParry(Pentungan& bat) {
    if (!isDead) Flinch();
    EnemyBaseClass::AttackParry(bat);
}

// The charge

void BossPremanCategoryC::Describe(Type<BossPremanCategoryC>& type) {
    using Self = BossPremanCategoryC;
    type.Base<BossPremanCategoryA>();
    type.Field("chargeDestinationPin", &Self::chargeDestinationPin).Required();
}

void BossPremanCategoryC::RegisterStates() {
    BossPremanCategoryA::RegisterStates();
    _fsm.States[BossState::Charging] = StateOf(this, &Self::ChargingEnter, &Self::ChargingUpdate, &Self::ChargingExit);
}

void BossPremanCategoryC::InitializeEnemy(bool reset) {
    // A reset in mid-dash must not take the dash's pace for the walk.
    if (!_initialised && nmAgent) {
        _defaultSpeed = nmAgent->speed;
        _defaultAngularSpeed = nmAgent->angularSpeed;
        _defaultAvoidanceType = nmAgent->avoidance;
    }
    BossPremanCategoryA::InitializeEnemy(reset);
}

bool BossPremanCategoryC::IgnoresDamage() const {
    // The dash is added to the states without harm; the wind-up before it is not.
    return _fsm.currentstate == BossState::Charging || BossPremanCategoryA::IgnoresDamage();
}

bool BossPremanCategoryC::HoldsBackPotionEnd() const {
    return _fsm.currentstate == BossState::Charging || BossPremanCategoryA::HoldsBackPotionEnd();
}

bool BossPremanCategoryC::InSkill() const {
    return _fsm.currentstate == BossState::Charging || _fsm.currentstate == BossState::ChargingAbility;
}

void BossPremanCategoryC::chargingAbilityEnter() {
    _chargeSuccess = false;
    PausePotion();
}

// The cast starts the dash, and the dash is entered once more after the skill timer is drawn anew: entering it
// again only sets the same pace and the same destination.
void BossPremanCategoryC::chargingAbilityUpdate() {
    FaceTarget();
    if (_chargeSuccess || !RunsOut(_timer)) return;
    _chargeSuccess = true;
    bossAnimator->SetChargingSkill(false);
    CastSkill(skillOnExecute);
    ResetSkillTimer();
    _fsm.ChangeState(BossState::Charging);
}

void BossPremanCategoryC::SkillCharge() {
    bossAnimator->SetChargingSkill(false);
    PlaySound("Dash");
    _fsm.ChangeState(BossState::Charging);
}

void BossPremanCategoryC::chargingAbilityExit() {
    // The pin is set on the way out of the wind-up, before ChargingEnter reads it, and is not
    // moved during the dash; that is why a player who keeps moving can get away. ResumePotion is
    // not called here as in the base: after a finished wind-up the countdown waits until the dash
    // has arrived.
    if (target) chargeDestinationPin->SetPosition(target->Position());
    if (isDead) {
        bossAnimator->SetChargingSkill(false);
        return;
    }
    if (_chargeSuccess) {
        bossAnimator->SetChargingSkill(false);
    } else {
        ResetSkillTimer();
    }
}

void BossPremanCategoryC::ChargingEnter() {
    if (nmAgent) {
        // The dash's pace is lent to the agent and ChargingExit gives the usual values back. At a
        // speed of 10, a pin 5 metres off is about half a second away.
        nmAgent->speed = _chargeSpeed;
        nmAgent->angularSpeed = _chargeAngularSpeed;
        nmAgent->avoidance = false;
    }
    SetDestinationToTarget(chargeDestinationPin);
    bossAnimator->SetChargeAnim(true);
}

bool BossPremanCategoryC::Arrived() const {
    if (FlatDistance(Position(), chargeDestinationPin->Position()) < kArrival) return true;
    // A pin off the walkable ground is never reached: the dash ends where the path does.
    if (!nmAgent || !nmAgent->IsEnabled()) return true;
    // While the path is still being worked out the remaining distance is not trusted, or the dash
    // could end before it began.
    return !nmAgent->IsPathPending() && nmAgent->RemainingDistance() < kArrival;
}

void BossPremanCategoryC::ChargingUpdate() {
    if (!Arrived()) return;
    StopMoving(false);
    bossAnimator->SetChargeAnim(false);
    const auto player = PlayerScript::Instance()->Body();
    const SkillConfig* config = GetSkillConfig(SkillType::Charge);
    // The hit is tested once, at the end, from where the boss stopped: with a radius of 1, a
    // player 0.6 metres away is hit and one 1.5 metres away is not. Someone he merely passes on
    // the way takes nothing from this test.
    if (config && player && FlatDistance(Position(), player->Position()) < _chargeHitRadius) {
        DealAbilityDamage(config->skillDamage);
    }
    // Called directly, with no clip event to wait for; it must come while the state is still
    // Charging, or InSkill would turn it away.
    OnSkillAnimationDone();
}

void BossPremanCategoryC::ChargingExit() {
    // The player becomes the target again before the test for an agent, so this holds for a boss
    // without one too.
    target = PlayerScript::Instance()->Body();
    if (!nmAgent) return;
    nmAgent->speed = _defaultSpeed;
    nmAgent->angularSpeed = _defaultAngularSpeed;
    nmAgent->avoidance = _defaultAvoidanceType;
}

}  // namespace pundo
