/*
 * Carries what fighting enemies share: loading stats, taking damage, following and facing a
 * target, and settling a blow against the player's baton. InitializeEnemy fills the numbers from
 * the stats, and TakeDamage then lowers health, refreshes the display and calls OnDead at zero.
 * Bosses show their health on the HUD panel, others on a display of their own. Chasing runs in one
 * routine at a time, which StopMoving ends. Derived kinds supply the states and the response to
 * death.
 */
#include "game/combat/enemies/EnemyBaseClass.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/enemies/EnemyAnimationController.h"
#include "game/combat/enemies/EnemyStatConfiguration.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/ui/animation/RagdollController.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

namespace {

Ref<EnemyBossHealthDisplay> BossPanel() {
    const auto hud = GameHud::Existing();
    // Null when there is no HUD or it has no boss panel, so callers test the result before using
    // it.
    return hud && hud->bossHealthHUD ? hud->bossHealthHUD->Get<EnemyBossHealthDisplay>() : nullptr;
}

// Halves go to the even neighbour.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void EnemyBaseClass::Describe(Type<EnemyBaseClass>& type) {
    using Self = EnemyBaseClass;
    type.Field("stat", &Self::stat);
    type.Field("animator", &Self::animator);
    type.Field("nmAgent", &Self::nmAgent);
    type.Field("turnRate", &Self::turnRate);
    type.Field("defaultSpeed", &Self::defaultSpeed);
    type.Field("mobileSpeed", &Self::mobileSpeed);
    type.Field("setDestinationInterval", &Self::setDestinationInterval);
    type.Field("distanceToTarget", &Self::distanceToTarget);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("hitBox", &Self::hitBox);
    type.Field("buffManager", &Self::buffManager);
    type.Field("ragdollController", &Self::ragdollController);
    type.Operation("InitializeEnemy", &Self::InitializeEnemy);
    type.Operation("TakeDamage", &Self::TakeDamage);
    type.Operation("AttackTarget", &Self::AttackTarget);
    type.Operation("SetInvincible", &Self::SetInvincible);
}

void EnemyBaseClass::InitializeEnemy(bool reset) {
    isPunchable = false;
    // Without stats the health and damage numbers keep the values they had.
    if (!stat) return;
    maxHealth = health = stat->healthPoint;
    damage = stat->baseDamage;
    heavyDamage = stat->heavyDamage;
    healPerSec = stat->healPerSecond;
    attackSpeed = stat->attackSpeed;
    attackInterval = stat->attackInterval;
    if (stat->isBoss) {
        if (const auto panel = BossPanel()) {
            // The panel gets its health and name before it is shown, so it does not appear with
            // the values of an earlier boss.
            panel->SetBossHP(health, stat->enemyName);
            reset ? panel->HideHealth(false) : panel->DisplayHealth();
        }
    } else if (healthDisplay) {
        healthDisplay->SetHP(static_cast<float>(stat->healthPoint));
        reset ? healthDisplay->HideHealth(true) : healthDisplay->DisplayHealth();
    }
}

void EnemyBaseClass::TakeDamage(int value) {
    // A body is beyond harm: a second death would end a fight or start a cutscene again.
    if (!isCombating || isDead) return;
    const auto player = PlayerScript::Existing();
    // The blow counts three times while the player uses gelang fighting: a value of 10 takes 30
    // health points.
    health -= player && player->isUsingGelangFigthing() ? value * 3 : value;
    // Clamped before the display is updated, so the bar is not handed a negative number.
    if (health <= 0) health = 0;
    ShowHealth();
    // Nothing here sets isDead. An override of OnDead has to set it, or clear isCombating, for the
    // guard at the top to keep out a second death.
    if (health <= 0) OnDead();
}

void EnemyBaseClass::ShowHealth() const {
    if (stat && stat->isBoss) {
        if (const auto panel = BossPanel()) panel->UpdateBossHealthUI(health);
    } else if (healthDisplay) {
        healthDisplay->UpdateHealthUI(static_cast<float>(health));
    }
}

void EnemyBaseClass::Spawn(Ref<SceneObject> spawnPos, Ref<EnemySpawner>) {
    // The spawner argument is not stored here; an override that needs it must keep it itself.
    Object()->SetPosition(spawnPos->Position());
    Object()->SetRotation(spawnPos->Rotation());
}

void EnemyBaseClass::SetDestinationToTarget(Ref<SceneObject> newTarget) {
    // Set before the routine starts, because its loop ends as soon as it finds no target.
    target = newTarget;
    // StopMoving switches the agent off, so a new chase has to switch it on again.
    if (nmAgent) nmAgent->SetEnabled(true);
    // Ends the earlier chase first; otherwise two routines would both be setting destinations.
    setDestinationCoroutine.Stop();
    setDestinationCoroutine = StartRoutine(FollowTarget());
}

Routine EnemyBaseClass::FollowTarget() {
    while (target) {
        // A path is asked for once per interval and not each frame. While the agent is off the
        // step is skipped, but the routine goes on and resumes once it is enabled.
        if (nmAgent && nmAgent->IsEnabled()) nmAgent->SetDestination(target->Position());
        co_await Seconds(setDestinationInterval);
    }
}

void EnemyBaseClass::StopMoving(bool) {
    // The target itself is kept, so facing it and measuring the distance still work while
    // standing.
    setDestinationCoroutine.Stop();
    if (nmAgent) nmAgent->SetEnabled(false);
}

void EnemyBaseClass::LookAtTarget(const SceneObject& lookTarget) {
    const Vec3 direction = Flat(lookTarget.Position() - Position());
    // Standing on the same ground point gives no direction, and normalising a zero vector would
    // not yield a usable one.
    if (Length(direction) < 0.0001f) return;
    const Quat look = LookRotation(Normalized(direction));
    // Turns by a share of the remaining angle, so the turn slows as it nears the target and needs
    // a call each frame. With turnRate 2 and a frame of 0.02 seconds, the share is 4 percent.
    Object()->SetRotation(Slerp(Object()->Rotation(), look, Time::Delta() * turnRate));
}

bool EnemyBaseClass::RunsOut(float& timer) {
    // A timer already at or below zero gives false, which makes the true result come once: 0.01
    // less a frame of 0.02 gives true, and the next call gives false until the timer is set again.
    if (timer <= 0) return false;
    timer -= Time::Delta();
    return timer <= 0;
}

float EnemyBaseClass::GetAttackTime() const {
    if (!stat) return 1;
    // An interval of 2 seconds at an attackSpeed of 4 gives an attack every 0.5 seconds.
    return attackInterval / attackSpeed;
}

float EnemyBaseClass::DistanceToTarget() const {
    // The huge distance makes a test against a reach fail when there is no target.
    return target ? FlatDistance(Position(), target->Position()) : 1e9f;
}

void EnemyBaseClass::SnapToPosition(Ref<SceneObject> position) {
    // Moves there over half a second, not at once, towards the place the spot has at the time of
    // the call.
    Tween::Move(Object(), position->Position(), 0.5f);
    Tween::Rotate(Object(), position->Euler(), 0.5f);
}

void EnemyBaseClass::TeleportToPos(Ref<SceneObject> position) {
    // An enabled agent is warped, so that it and the body agree on the place. Without one, or when
    // the warp fails, the position is set directly.
    if (!(nmAgent && nmAgent->IsEnabled() && nmAgent->Warp(position->Position()))) {
        Object()->SetPosition(position->Position());
    }
    Object()->SetRotation(position->Rotation());
}

bool EnemyBaseClass::OfferBlowToBaton(int attackDamage) {
    const auto player = PlayerScript::Existing();
    const Ref<Pentungan> bat = player && player->pickupScript ? player->pickupScript->Held<Pentungan>() : nullptr;
    if (!bat || !(bat->isBlocking || bat->isParry)) return false;
    Pentungan& baton = *bat;
    // The callbacks must be in place before DoParryOrBlock below, and they replace those of an
    // earlier blow. The damage is captured by value, so each result is worked out from this blow.
    bat->onSuccessParry = {this, [this, &baton] { AttackParry(baton); }};
    bat->onUnsuccessParry = {this, [this, &baton, attackDamage] { FailedParry(baton, attackDamage); }};
    bat->onBlock = {this, [this, &baton, attackDamage] { AttackBlocked(baton, attackDamage); }};
    bat->DoParryOrBlock();
    // True leaves the outcome to the callbacks, so a caller that also hurt the player would count
    // the blow twice.
    return true;
}

void EnemyBaseClass::AttackBlocked(Pentungan& bat, int attackDamage) {
    // Despite its name, damageReduction is the percentage that still reaches the player: 50
    // percent of a blow of 25 is 12.5, rounded to 12.
    const int taken = RoundHalfEven(static_cast<float>(bat.damageReduction) / 100.f * static_cast<float>(attackDamage));
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(taken), true);
}

void EnemyBaseClass::AttackParry(Pentungan& bat) {
    // Going through TakeDamage keeps its guards, its display update and its death check. A
    // batDamage of 5 at 150 percent is 7.5, which rounds to 8 before any tripling there.
    TakeDamage(RoundHalfEven(bat.returnDamagePercentage / 100.f * static_cast<float>(bat.batDamage())));
}

void EnemyBaseClass::FailedParry(Pentungan&, int attackDamage) {
    // A failed parry lets the whole blow through, with no share taken off.
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(attackDamage), false);
}

void EnemyBaseClass::PlaySound(std::string_view id) const {
    AudioManager::Instance()->PlaySFXAtPoint(id, Position());
}

}  // namespace pundo
