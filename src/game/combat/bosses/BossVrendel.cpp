/*
 * Drives a boss who lobs projectiles from fixed spots and teleports between them. In Targeting he
 * triggers the attack clip at a drawn interval, and the clip's event spawns a projectile aimed in
 * an arc at the player's current position. When the number drawn for this spot is reached he turns
 * to Idle, waits, teleports and starts again. One timer serves both waits, so it is set to zero on
 * entering either state. The projectile keeps a reference to its boss and does no harm once his
 * health is gone.
 */
#include "game/combat/bosses/BossVrendel.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"

namespace pundo {

namespace {

void CollectEmitters(const Ref<SceneObject>& root, std::vector<Ref<ParticleEmitter>>& into) {
    // Emptied first, so without a root the list ends up empty and playing it does nothing.
    into.clear();
    if (root) into = root->GetAllInChildren<ParticleEmitter>(Search::WithInactive);
}

}  // namespace

void BossVrendel::Describe(Type<BossVrendel>& type) {
    using Self = BossVrendel;
    type.Base<BossBaseClass>();
    type.Field("standingPosList", &Self::standingPosList);
    type.Field("projectileShotPerPosRand", &Self::projectileShotPerPosRand);
    type.Field("delayBetweenProjectileRand", &Self::delayBetweenProjectileRand);
    type.Field("delayBeforeTeleportRand", &Self::delayBeforeTeleportRand);
    type.Field("teleportParticle", &Self::teleportParticle);
    type.Field("teleportParticle2", &Self::teleportParticle2);
    type.Field("projectilePrefab", &Self::projectilePrefab).Required();
    type.Field("projectileSpawnPos", &Self::projectileSpawnPos).Required();
    type.Field("projectileHeight", &Self::projectileHeight);
    type.Field("projectileDamage", &Self::projectileDamage);
    type.Field("projectileMaxDur", &Self::projectileMaxDur);
    type.Field("anim", &Self::anim).Required();
    type.Field("sfx", &Self::sfx);
    type.Field("onDead", &Self::onDead);
    type.Operation("AnimEventSpawnProjectile", &Self::AnimEventSpawnProjectile);
    type.Operation("PlayParticle", &Self::PlayParticle);
    type.Operation("PlayParticle2", &Self::PlayParticle2);
}

void BossVrendel::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    if (!reset || !_initialised) {
        _fsm.Initialize(this, {
                                  {BossState::Idle, &Self::IdleEnter, &Self::IdleUpdate},
                                  {BossState::Targeting, &Self::TargetingEnter, &Self::TargetingUpdate},
                                  {BossState::Dead},
                              });
    }
    _fsm.ChangeState(BossState::Idle);
    _skillTimer = GetSkillTimer();
    _isDead = isDead = false;
    if (hitBox) hitBox->SetEnabled(true);
    _initialised = true;
    // On a first start this replaces Idle with Targeting at once, so he shoots before he first
    // teleports.
    if (!reset) AttackTarget();
    CollectEmitters(teleportParticle, teleportParticleList);
    CollectEmitters(teleportParticle2, teleportParticle2List);
    // Spot 0 counts as the current one at the start, so the first teleport goes to a different
    // spot.
    currStandingPosIdx = 0;
}

void BossVrendel::AttackTarget() {
    isCombating = isPunchable = true;
    target = PlayerScript::Instance()->Body();
    OpenBossPanel();
    _fsm.ChangeState(BossState::Targeting);
}

void BossVrendel::OnFrame() {
    if (_initialised) _fsm.Update();
}

void BossVrendel::IdleEnter() {
    delayBeforeTeleport = Random::Real(delayBeforeTeleportRand.x, delayBeforeTeleportRand.y);
    timer = 0;
}

void BossVrendel::IdleUpdate() {
    timer += Time::Delta();
    if (timer < delayBeforeTeleport) return;
    timer = 0;
    Teleport();
    _fsm.ChangeState(BossState::Targeting);
}

void BossVrendel::Teleport() {
    const int spots = static_cast<int>(standingPosList.size());
    // With one spot or none he stays where he is rather than draw for ever.
    if (spots < 2) return;
    // Draws until the spot differs from the current one: with three spots and current spot 1, the
    // result is 0 or 2. The upper bound of Random::Int is left out, so the index stays inside the
    // list.
    int next = currStandingPosIdx;
    while (next == currStandingPosIdx) next = Random::Int(0, spots);
    currStandingPosIdx = next;
    // The first effect is placed and played before he moves, so it marks the spot he leaves; the
    // second plays after the move.
    if (teleportParticle) teleportParticle->SetPosition(Position());
    PlayParticle();
    PlaySound("Teleport");
    const Ref<SceneObject> spot = standingPosList[next];
    Object()->SetPosition(spot->Position());
    Object()->SetRotation(spot->Rotation());
    PlayParticle2();
}

void BossVrendel::TargetingEnter() {
    // The upper bound is left out here too: a range of 2 to 5 gives 2, 3 or 4 shots.
    projectileShotPerPos =
        Random::Int(static_cast<int>(projectileShotPerPosRand.x), static_cast<int>(projectileShotPerPosRand.y));
    delayBetweenProjectile = Random::Real(delayBetweenProjectileRand.x, delayBetweenProjectileRand.y);
    shotCount = 0;
    timer = 0;
}

void BossVrendel::TargetingUpdate() {
    timer += Time::Delta();
    if (timer < delayBetweenProjectile) return;
    timer = 0;
    // Just starts the clip. The shot is made and counted in AnimEventSpawnProjectile.
    anim->SetTrigger("attack");
}

void BossVrendel::AnimEventSpawnProjectile() {
    // A clip already under way can still send its event after he has died or left Targeting; such
    // a shot is dropped.
    if (isDead || _fsm.currentstate != BossState::Targeting || !target) return;
    const Vec3 from = projectileSpawnPos->Position();
    const Ref<BossVrendelProjectile> shot = Instantiate(projectilePrefab, from, projectileSpawnPos->Rotation());
    shot->Init(projectileDamage, projectileMaxDur, this,
               CalculateParabolicVelocity(from, target->Position(), projectileHeight));
    if (sfx) sfx->Play();
    // Counted after the spawn, so even a drawn number of 0 gives one shot.
    if (++shotCount >= projectileShotPerPos) _fsm.ChangeState(BossState::Idle);
}

Vec3 BossVrendel::CalculateParabolicVelocity(Vec3 start, Vec3 target, float h) {
    // Needs gravity that points down, a negative y, or the roots below have no real value.
    const float g = Physics::Gravity().y;
    // Above the apex the descent would take the root of a negative number.
    const float apex = std::max({h, target.y - start.y, 0.01f});
    // Rise time plus fall time. With gravity -10, an apex of 2 and a target 1 m below the start,
    // that is 0.63 + 0.77 = 1.4 s, so 10 m of distance needs about 7.1 m/s, with 6.3 m/s upwards.
    const float t = std::sqrt(-2 * apex / g) + std::sqrt(2 * (target.y - start.y - apex) / g);
    return {(target.x - start.x) / t, std::sqrt(-2 * g * apex), (target.z - start.z) / t};
}

void BossVrendel::PlayParticle() {
    for (const Ref<ParticleEmitter>& each : teleportParticleList) each->Play();
}

void BossVrendel::PlayParticle2() {
    for (const Ref<ParticleEmitter>& each : teleportParticle2List) each->Play();
}

bool BossVrendel::Punched(bool) {
    if (isPunchable) TakeDamage(1);
    return true;
}

void BossVrendel::OnDead() {
    // Set first, so that a late attack event finds him dead and spawns nothing.
    _isDead = isDead = true;
    _fsm.ChangeState(BossState::Dead);
    anim->SetTrigger("isDead");
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    _timer = despawnDelay;
    if (hitBox) hitBox->SetEnabled(false);
    onDead.Raise();
}

// The lob

void BossVrendelProjectile::Describe(Type<BossVrendelProjectile>& type) {
    using Self = BossVrendelProjectile;
    type.Field("randomMeshList", &Self::randomMeshList);
    type.Field("rb", &Self::rb).Required();
}

void BossVrendelProjectile::Init(float dmg, float dur, Ref<BossVrendel> owner, Vec3 velocity) {
    projectileDamage = dmg;
    projectileDuration = dur;
    boss = owner;
    for (const Ref<SceneObject>& look : randomMeshList) look->SetActive(false);
    // Without any looks there is nothing to draw from, and the index below would be outside the
    // list.
    if (!randomMeshList.empty()) {
        randomMeshList[Random::Int(0, static_cast<int>(randomMeshList.size()))]->SetActive(true);
    }
    // An impulse is divided by the mass, so multiplying by it first gives a body at rest exactly
    // this velocity: 7 m/s at mass 2 is an impulse of 14, and 14 / 2 = 7.
    rb->AddForce(velocity * rb->Mass(), Push::Impulse);
}

void BossVrendelProjectile::OnFrame() {
    timer += Time::Delta();
    // Removes a projectile that hit no player, once its time is up.
    if (timer > projectileDuration) Destroy(Object());
}

void BossVrendelProjectile::OnTriggerEnter(Collider& other) {
    // The flag lets one projectile hurt once, even if a second player collider enters before it is
    // gone. Shots still in the air when the boss dies pass through without damage.
    if (hasDealtDmg || !boss || boss->Health() <= 0 || other.Object()->Tag() != "Player") return;
    hasDealtDmg = true;
    AudioManager::Instance()->PlaySFXAtPoint("Hit", Position());
    PlayerScript::Instance()->playerHealth->ReduceHealth(projectileDamage, false);
    Destroy(Object());
}

}  // namespace pundo
