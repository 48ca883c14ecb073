/*
 * Turns the punching boss into a thrower, with two variants that add a skill. In Targeting he
 * waits until the target is in range and the attack time has run out, then casts a skill that is
 * due or throws. The attack clip's events release the projectile and bring him back to Targeting.
 * Projectiles come from a shared pool, and their hit and miss callbacks hand them back. One
 * variant lobs a pot from a state of its own; the other casts an aura whose end draws the next
 * skill timer.
 */
#include "game/combat/bosses/BossPremanRanged.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "game/combat/bosses/AnimationControllerBoss.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/baton/Pentungan.h"

namespace pundo {

namespace {

constexpr float kShotReach = 10;  // metres a throw flies before it misses
// At this speed the full reach of 10 metres takes 2 seconds.
constexpr float kShotSpeed = 5;   // metres a second
constexpr float kShotRise = 0.15f;
constexpr float kReturnRise = 0.35f;

}  // namespace

void BossPremanRanged::Describe(Type<BossPremanRanged>& type) {
    using Self = BossPremanRanged;
    type.Base<BossPremanPopcorn>();
    type.Field("projectilePrefab", &Self::projectilePrefab);
    // The manager and the shot point are used below without a null test, hence Required. The
    // prefab is tested in GetProjectile and may be absent.
    type.Field("projectileManager", &Self::projectileManager).Required();
    type.Field("projectileShotPoint", &Self::projectileShotPoint).Required();
    type.Operation("ResetSkillTimer", &Self::ResetSkillTimer);
}

// The big thugs' states, which he leaves out of his fist fight, and his throw.
void BossPremanRanged::RegisterStates() {
    // The base call fills the table, so it comes first and the throw is added to it by key.
    // Punching stays registered, but the targetingUpdate below does not lead there.
    BossPremanPopcorn::RegisterStates();
    _fsm.States[BossState::ShotProjectile] =
        StateOf(this, &BossPremanRanged::shootingEnter, &BossPremanRanged::shootingUpdate);
}

bool BossPremanRanged::CanMove() const {
    // Unlike a melee boss, he keeps walking while the attack clip plays.
    return _fsm.currentstate == BossState::Targeting || _fsm.currentstate == BossState::ShotProjectile;
}

void BossPremanRanged::ResetSkillTimer() {
    _skillTimer = GetSkillTimer();
    skillCounterActive = true;
}

void BossPremanRanged::targetingEnter() {
    if (target) SetDestinationToTarget(target);
    bossAnimator->SetMoveState(0);
    _timer = GetAttackTime();
}

void BossPremanRanged::targetingUpdate() {
    FaceTarget();
    // Out of range, the second test is not reached, so the attack time stands still until the
    // target is near enough.
    if (!targetInRange || !RunsOut(_timer)) return;
    if (_canCastSkill) {
        // Cleared before the attempt, so one expired skill timer gives one attempt, even when
        // nothing is cast.
        _canCastSkill = false;
        TryCastSkill();
    }
    // No skill, or one that he cannot cast: a plain throw, rather than stand with his attack time run out for good.
    if (_fsm.currentstate == BossState::Targeting) _fsm.ChangeState(BossState::ShotProjectile);
}

void BossPremanRanged::TryCastSkill() {
    // The countdown is stopped before the cast so that the potion cannot interrupt it. If he is
    // still in Targeting afterwards, nothing was cast and the countdown goes on.
    PausePotion();
    skillOnExecute = ChooseASkill();
    // A skill that would need winding up has no wind-up here, and is not cast.
    if (!IsChargableSkill(skillOnExecute)) CastSkill(skillOnExecute);
    // The aura variant answers false here and draws the timer when its aura ends, so the wait for
    // the next skill does not overlap the aura.
    if (RedrawsSkillTimerAtCast()) ResetSkillTimer();
    if (_fsm.currentstate == BossState::Targeting) ResumePotion();
}

void BossPremanRanged::shootingEnter() {
    bossAnimator->SetAttacking(true);
}

void BossPremanRanged::shootingUpdate() {
    FaceTarget();
}

Ref<Projectile> BossPremanRanged::GetProjectile() {
    // The pool is asked first, and a new projectile is made when it has none. Callers must expect
    // null when there is no prefab either.
    if (const Ref<SceneObject> pooled = projectileManager->GetProjectile()) return pooled->Get<Projectile>();
    return projectilePrefab ? Instantiate(projectilePrefab, projectileManager->ActiveRoot()) : nullptr;
}

bool BossPremanRanged::Throw(Ref<SceneObject> from, Ref<SceneObject> at, float rise, std::function<void()> onHit) {
    const Ref<Projectile> shot = GetProjectile();
    if (!shot || !at) return false;
    const Ref<SceneObject> stone = shot->Object();
    // Landed or missed, the throw goes back to the pool.
    shot->ShotProjectile({this,
                          [this, stone, onHit] {
                              projectileManager->ReturnProjectileToPool(stone);
                              onHit();
                          }},
                         {this, [this, stone] { projectileManager->ReturnProjectileToPool(stone); }}, from, at,
                         kShotReach, kShotSpeed, rise);
    return true;
}

void BossPremanRanged::OnAttackAnimStart() {
    PlaySound("PunchSwish");
    // A throw that really left lets him flinch again; flinchedEnter takes that away. Between a
    // flinch and the next throw, TakeDamage therefore causes no new flinch.
    if (Throw(projectileShotPoint, target, kShotRise, [this] { DealDamage(); })) melee._canFlinched = true;
}

// No clip event changes the state of a boss that is dead.
void BossPremanRanged::OnAttackAnimDone() {
    bossAnimator->SetAttacking(false);
    const BossState state = _fsm.currentstate;
    // Works as in the melee boss, but for the two throwing states. A clip that ends after a flinch
    // or a stun began leaves the state alone.
    if (isDead || (state != BossState::ShotProjectile && state != BossState::ShotSkillProjectile)) return;
    _fsm.ChangeState(BossState::Targeting);
}

void BossPremanRanged::AttackParry(Pentungan& bat) {
    const Ref<Projectile> shot = GetProjectile();
    if (!shot) return;
    const Ref<SceneObject> stone = shot->Object();
    // nearbyint rounds halves to the even number in the default rounding mode: 50 percent of a bat
    // damage of 5 is 2.5 and returns 2, while 50 percent of 7 is 3.5 and returns 4.
    const int returned =
        static_cast<int>(std::nearbyint(bat.returnDamagePercentage / 100.f * static_cast<float>(bat.batDamage())));
    shot->ShotProjectile(
        {this,
         [this, stone, returned] {
             TakeDamage(returned);
             projectileManager->ReturnProjectileToPool(stone);
             // Read after TakeDamage, which may have killed him. If that call already made him
             // flinch, the second Flinch notes Flinched as the last state, so he goes on to
             // Targeting and not back to his throw.
             const BossState state = _fsm.currentstate;
             if (state != BossState::ApplyBuff && state != BossState::Stunned && state != BossState::Dead) {
                 Flinch();
             }
         }},
        {this, [this, stone] { projectileManager->ReturnProjectileToPool(stone); }}, bat.Object(), Object(), kShotReach,
        kShotSpeed, kReturnRise);
}

// The pot

void BossPremanCategoryB::Describe(Type<BossPremanCategoryB>& type) {
    using Self = BossPremanCategoryB;
    type.Base<BossPremanRanged>();
    type.Field("aoeProjectilePrefab", &Self::aoeProjectilePrefab);
}

void BossPremanCategoryB::RegisterStates() {
    BossPremanRanged::RegisterStates();
    _fsm.States[BossState::ShotSkillProjectile] =
        StateOf(this, &Self::shotAOEProjectileEnter, &Self::shotAOEProjectileUpdate);
}

void BossPremanCategoryB::StepSkills() {
    SkillTimerCountdown();
}

void BossPremanCategoryB::SkillProjectileDOT() {
    _fsm.ChangeState(BossState::ShotSkillProjectile);
}

void BossPremanCategoryB::shotAOEProjectileEnter() {
    // Throw and pot raise the same clip event, and this flag tells OnAttackAnimStart which of them
    // to release.
    _shotingAOEProjectile = true;
    bossAnimator->SetAttacking(true);
}

void BossPremanCategoryB::shotAOEProjectileUpdate() {
    FaceTarget();
}

Ref<AOEProjectile> BossPremanCategoryB::GetAOEProjectile() {
    if (const Ref<SceneObject> pooled = projectileManager->GetAOEProjectile()) return pooled->Get<AOEProjectile>();
    return aoeProjectilePrefab ? Instantiate(aoeProjectilePrefab, projectileManager->ActiveRoot()) : nullptr;
}

void BossPremanCategoryB::OnAttackAnimStart() {
    if (!_shotingAOEProjectile) return BossPremanRanged::OnAttackAnimStart();
    PlaySound("PunchSwish");
    const Ref<AOEProjectile> pot = GetAOEProjectile();
    const SkillConfig* config = GetSkillConfig(SkillType::ProjectileDOT);
    const auto player = PlayerScript::Instance()->Body();
    // With a piece missing nothing is thrown, but the clip plays on and OnAttackAnimDone still
    // ends the state.
    if (!pot || !config || !player) return;
    const Ref<SceneObject> potObject = pot->Object();
    // Copied by value, so the damage callback does not depend on the config pointer later.
    const int tick = config->dotDamage;
    pot->ShotAOEProjectile({this, [this, potObject] { projectileManager->ReturnAOEProjectileToPool(potObject); }},
                           {this, [this, tick] { DealAbilityDamage(tick); }}, config->skillRadius,
                           config->skillDuration, player, projectileShotPoint, AOETarget, kShotSpeed);
}

// The potion's countdown, paused when he took up the pot, stays paused: his next flinch or stun sets it going again.
void BossPremanCategoryB::OnAttackAnimDone() {
    // Cleared before the base call enters Targeting, so the next attack starts as a plain throw.
    _shotingAOEProjectile = false;
    BossPremanRanged::OnAttackAnimDone();
}

// The aura

void BossPremanCategoryD::Describe(Type<BossPremanCategoryD>& type) {
    using Self = BossPremanCategoryD;
    type.Base<BossPremanRanged>();
    type.Operation("OnCastingSkill", &Self::OnCastingSkill);
    type.Operation("OnCastingSkillDone", &Self::OnCastingSkillDone);
}

void BossPremanCategoryD::RegisterStates() {
    BossPremanRanged::RegisterStates();
    // There is no update hook: the clip event OnCastingSkillDone ends the cast.
    _fsm.States[BossState::CastingSkill] = StateOf(this, &Self::castingSkillEnter, nullptr, &Self::castingSkillExit);
}

bool BossPremanCategoryD::MayFlinch() const {
    return _fsm.currentstate != BossState::CastingSkill && BossPremanRanged::MayFlinch();
}

bool BossPremanCategoryD::HoldsBackPotionEnd() const {
    // A potion that wears off during the cast waits, as its stun would break the cast off.
    // OnCastingSkillDone runs it.
    return _fsm.currentstate == BossState::CastingSkill || BossPremanRanged::HoldsBackPotionEnd();
}

void BossPremanCategoryD::StepSkills() {
    SkillTimerCountdown();
}

void BossPremanCategoryD::SkillAreaDOT() {
    // Stops the skill timer for the cast; the aura's end callback starts it again through
    // ResetSkillTimer.
    skillCounterActive = false;
    _fsm.ChangeState(BossState::CastingSkill);
}

void BossPremanCategoryD::castingSkillEnter() {
    PlaySound("Spell Cast");
    bossAnimator->SetCastingSkill(true);
    StopMoving(false);
    PausePotion();
}

void BossPremanCategoryD::OnCastingSkill() {
    if (buffBottle) buffBottle->SetActive(true);
}

// No clip event changes the state of a boss that is dead.
void BossPremanCategoryD::OnCastingSkillDone() {
    bossAnimator->SetCastingSkill(false);
    if (isDead || _fsm.currentstate != BossState::CastingSkill) return;
    if (buffBottle) buffBottle->SetActive(false);
    // A held potion end stuns him, which already takes him out of CastingSkill, so Targeting is
    // entered just when none waited. Both ways run castingSkillExit and start the aura.
    if (!RunHeldPotionEnd()) _fsm.ChangeState(BossState::Targeting);
}

void BossPremanCategoryD::castingSkillExit() {
    const SkillConfig* config = GetSkillConfig(SkillType::AreaDOT);
    // The aura starts on leaving the cast, not on entering it, and needs both its config and its
    // target area.
    if (skillOnExecute == SkillType::AreaDOT && config && AOETarget) {
        AOETarget->InitializeAOETarget(config->skillRadius);
        AOETarget->SetTarget(target);
        AOETarget->ExecuteAOE(config->skillDuration, false, 0, true, {this, [this] {
                                                                          _selfDOTActive = false;
                                                                          ResetSkillTimer();
                                                                      }});
        const int tick = config->dotDamage;
        AOETarget->onTargetInsideAOE.Add({this, [this, tick] { DealAbilityDamage(tick); }});
        _selfDOTActive = true;
    }
    // Ends the pause made at the start of the cast. After a held potion end the time left is 0, so
    // this does nothing and the stun starts the next countdown.
    ResumePotion();
}

void BossPremanCategoryD::OnFrame() {
    BossPremanRanged::OnFrame();
    if (!_selfDOTActive || !AOETarget) return;
    const Vec3 circle = AOETarget->Position();
    // The circle takes his x and z but keeps its own height: with him at (4, 1, 7) and the circle
    // at height 0, it goes to (4, 0, 7).
    AOETarget->Object()->SetPosition(Vec3(Position().x, circle.y, Position().z));
}

}  // namespace pundo
