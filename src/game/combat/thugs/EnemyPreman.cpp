/*
 * Drives a thug who walks up to the player, demands money in a dialogue, and then leaves or
 * fights. OnFrame first updates the current state and then, unless he is dead, calls Move, which
 * handles chasing, stopping in reach and giving up. Blows, the answer to the demand and the return
 * home arrive through the registered operations. The states share _timer, so its meaning changes
 * with the state. The wild flag is kept both here and on the GameManager, where it makes other
 * thugs attack on sight. A small class at the end swaps a talking figure for a fighting thug.
 */
#include "game/combat/thugs/EnemyPreman.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/enemies/EnemyAnimationController.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {

constexpr float kTurnFast = 1000;  // degrees a second, in a fight
constexpr const char* kFlinchClip = "NPC Enemy Flinched";

void SetWild(bool wild) {
    // OnDestroy comes through here too, when there may be no GameManager left, hence the lookup
    // that can come back empty.
    if (const auto game = GameManager::Existing()) game->isPremanWild = wild;
}

}  // namespace

void EnemyPreman::Describe(Type<EnemyPreman>& type) {
    using Self = EnemyPreman;
    type.Base<EnemyBaseClass>();
    type.Field("heavyAttackChance", &Self::heavyAttackChance);
    type.Field("maxChaseDistance", &Self::maxChaseDistance);
    type.Field("backToIdleDelay", &Self::backToIdleDelay);
    type.Field("premanModel", &Self::premanModel).Required();
    type.Field("despawnParticle", &Self::despawnParticle);
    type.Field("payValue", &Self::payValue);
    type.Field("dialogue", &Self::dialogue).Required();
    type.Operation("GiveMoney", &Self::GiveMoney);
    type.Operation("ReturnToSpawn", &Self::ReturnToSpawn);
    type.Operation("OnAttackAnimStart", &Self::OnAttackAnimStart);
    type.Operation("OnPunchDealDamage", &Self::OnPunchDealDamage);
    type.Operation("OnHeavyPunchDealDamage", &Self::OnHeavyPunchDealDamage);
    type.Operation("OnAttackAnimDone", &Self::OnAttackAnimDone);
}

void EnemyPreman::Spawn(Ref<SceneObject> spawnPos, Ref<EnemySpawner> newSpawner) {
    EnemyBaseClass::Spawn(spawnPos, newSpawner);
    spawner = spawnPos;
    enemySpawner = newSpawner;
    InitializeEnemy(false);
}

void EnemyPreman::InitializeEnemy(bool reset) {
    EnemyBaseClass::InitializeEnemy(reset);
    // Each row names a state, then its enter and its update method. Idle has neither, so the thug
    // stays in it until something else moves him on, such as onPlayerSighted or Punched.
    _fsm.Initialize(this, {
                              {EnemyState::Idle},
                              {EnemyState::WalkToDespawn, &Self::walkToDespawnEnter, &Self::walkToDespawnUpdate},
                              {EnemyState::WalkToSpawn, &Self::walkToSpawnEnter, &Self::walkToSpawnUpdate},
                              {EnemyState::ApproachTarget, nullptr, &Self::approachTargetUpdate},
                              {EnemyState::Targeting, &Self::targetingEnter, &Self::targetingUpdate},
                              {EnemyState::Punching, &Self::punchingEnter, &Self::punchingUpdate},
                              {EnemyState::HeavyPunching, &Self::heavyPunchingEnter, &Self::heavyPunchingUpdate},
                              {EnemyState::Flinched, &Self::flinchedEnter, &Self::flinchedUpdate},
                              {EnemyState::Regenerating, &Self::regeneratingEnter, &Self::regeneratingUpdate},
                              {EnemyState::Dead, &Self::deadEnter, &Self::deadUpdate},
                          });
    _fsm.ChangeState(EnemyState::Idle);
    _isPayDrawn = false;
    _isDialogueStarted = _isWild = _onReachDespawnPoint = false;
    if (const auto player = PlayerScript::Existing(); player && player->playerHealth) {
        // Removed before it is added, so that initialising a thug twice still leaves one listener.
        player->playerHealth->onZeroHP.Remove(this, &Self::OnPlayerDie);
        player->playerHealth->onZeroHP.Add(this, &Self::OnPlayerDie);
    }
    _initialised = true;
}

void EnemyPreman::OnFrame() {
    if (!_initialised) return;
    _fsm.Update();
    // The state is read after the update, which may just have changed it.
    if (_fsm.currentstate != EnemyState::Dead) Move();
}

void EnemyPreman::OnDestroy() {
    // The flag on the GameManager outlives this thug, so one who raised it must lower it when he
    // goes.
    if (_isWild) SetWild(false);
}

bool EnemyPreman::FarFromHome(float limit) const {
    // Without a spawner there is no home to be far from, and the chase has no limit.
    return spawner && FlatDistance(Position(), spawner->Position()) > limit;
}

void EnemyPreman::ListenForCutscenes(bool on) {
    const auto input = GameInputManager::Existing();
    if (!input) return;
    // Both listeners go first in either case, so turning this on twice does not run ReturnToSpawn
    // twice for one cutscene.
    input->OnStartDialogueCutscene.Remove(this, &Self::ReturnToSpawn);
    input->OnStartTimelineCutscene.Remove(this, &Self::ReturnToSpawn);
    if (!on) return;
    input->OnStartDialogueCutscene.Add(this, &Self::ReturnToSpawn);
    input->OnStartTimelineCutscene.Add(this, &Self::ReturnToSpawn);
}

// Sighting and talk

void EnemyPreman::onPlayerSighted() {
    if (_fsm.currentstate == EnemyState::Dead || isDead) return;
    // While the game-wide flag is up this thug skips the talk: with isCombating set, the test
    // below goes straight to AttackTarget.
    if (GameManager::Instance()->isPremanWild) isCombating = _isDialogueStarted = true;
    ListenForCutscenes(true);
    if (isCombating) return AttackTarget();
    // He asks once. After StartDialogue has set the flag, a new sighting does not send him over
    // again until InitializeEnemy clears it.
    if (!_isDialogueStarted) ApproachTarget();
}

void EnemyPreman::ApproachTarget() {
    target = PlayerScript::Instance()->Body();
    _hasInteractWithPlayer = false;
    _fsm.ChangeState(EnemyState::ApproachTarget);
}

void EnemyPreman::approachTargetUpdate() {
    if (target) LookAtTarget(*target);
    // Move writes targetInRange after this update has run, so the value is from the frame before.
    if (!targetInRange || _hasInteractWithPlayer) return;
    _hasInteractWithPlayer = true;
    TalkToTarget();
}

void EnemyPreman::TalkToTarget() {
    StartDialogue();
    // Move does nothing in Idle, so he stands still until GiveMoney or another call moves him on.
    _fsm.ChangeState(EnemyState::Idle);
}

void EnemyPreman::StartDialogue() {
    animator->SetInDialogue(true);
    CutsceneRequest request;
    const float demand = RequestedPayAmount();
    // The demand is written as a plain number: "Lp50000".
    request.additionalSubstituteText = {SubstituteText("{money}", demand)};
    // The choice of dialogue tells whether the player can pay. Holding exactly the demand is
    // enough: 50000 against a demand of 50000 opens a starting dialogue.
    if (GameManager::Instance()->GetCurrency(MoneyType::Lp) >= demand) {
        dialogue->StartStartingCutscene(GetRandomStartingDialog(), request);
    } else {
        dialogue->StartEndingCutscene(GetRandomEndingDialog(), request);
    }
    _isDialogueStarted = true;
}

void EnemyPreman::ReturnToSpawn() {
    ListenForCutscenes(false);
    // A body walks nowhere.
    if (isDead) return;
    StopMoving(false);
    _fsm.ChangeState(EnemyState::WalkToSpawn);
}

// Takes the answer to the demand. A refusal starts the fight; a payment takes the drawn sum and
// sends the thug to the despawn point. The talking pose ends first in either case.
void EnemyPreman::GiveMoney(bool isGiven) {
    animator->SetInDialogue(false);
    if (isDead) return;
    if (!isGiven) return AttackTarget();
    if (enemySpawner) enemySpawner->SetSpawnerState(0);
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, RequestedPayAmount(), false, false);
    _fsm.ChangeState(EnemyState::WalkToDespawn);
}

// Drawn when first asked for, so that a thug who only stands about leaves the game's chances alone.
float EnemyPreman::RequestedPayAmount() {
    if (!_isPayDrawn) {
        const int pick = GetPayValue();
        _requestedPayAmount = pick >= 0 ? payValue[pick] : 0;
        // From here on the sum is fixed, so the amount in the dialogue, the test of what the
        // player holds and the deduction in GiveMoney agree.
        _isPayDrawn = true;
    }
    return _requestedPayAmount;
}

int EnemyPreman::GetPayValue() const {
    // RequestedPayAmount turns the -1 into a demand of 0. The upper bound of the draw is left out,
    // so three values give an index of 0, 1 or 2.
    if (payValue.empty()) return -1;
    return Random::Int(0, static_cast<int>(payValue.size()));
}

std::string EnemyPreman::GetRandomStartingDialog() const {
    const auto& list = dialogue->startingQuestMultiNPCCutscenes;
    return list.empty() ? std::string() : list[Random::Int(0, static_cast<int>(list.size()))].questID;
}

std::string EnemyPreman::GetRandomEndingDialog() const {
    const auto& list = dialogue->finishQuestMultiNPCCutscenes;
    return list.empty() ? std::string() : list[Random::Int(0, static_cast<int>(list.size()))].questID;
}

// The fight

void EnemyPreman::AttackTarget() {
    // TakeDamage ignores hits unless this is set, and Punched deals them only while isPunchable
    // is, so both must be up before a punch can count.
    isCombating = true;
    if (nmAgent) {
        nmAgent->speed = mobileSpeed;
        nmAgent->angularSpeed = kTurnFast;
    }
    isPunchable = true;
    target = PlayerScript::Instance()->Body();
    if (healthDisplay) healthDisplay->DisplayHealth();
    _fsm.ChangeState(EnemyState::Targeting);
}

void EnemyPreman::Move() {
    const EnemyState state = _fsm.currentstate;
    // In the other states he stands still or follows a route that the state itself has set, which
    // Move must not replace.
    if (state != EnemyState::ApproachTarget && state != EnemyState::Targeting && state != EnemyState::Punching &&
        state != EnemyState::HeavyPunching) {
        return;
    }
    if (!target) return;
    const float distance = DistanceToTarget();
    // Reach is tested before the distance from home, so a thug beside the player fights on even
    // beyond maxChaseDistance. A wild one has no limit at all.
    if (distance < distanceToTarget) {
        targetInRange = true;
        StopMoving(false);
        animator->PlayIdleAnim(true);
    } else if (FarFromHome(maxChaseDistance) && !_isWild) {
        targetInRange = false;
        ReturnToSpawn();
    } else {
        targetInRange = false;
        // Move comes here every frame of a chase, so a destination routine already running is left
        // to go on.
        if (!setDestinationCoroutine.IsRunning()) SetDestinationToTarget(target);
        animator->PlayMoveAnim(true, false);
    }
}

void EnemyPreman::targetingEnter() {
    animator->PlayIdleAnim(true);
    // If a flinch broke off the wait, the blow is still chosen and Choose changes nothing, so he
    // does not wait a fresh attack time.
    melee.Choose(heavyAttackChance, GetAttackTime(), _timer);
}

void EnemyPreman::targetingUpdate() {
    const auto player = PlayerScript::Existing();
    if (player && player->playerHealth && player->playerHealth->isDead()) return ReturnToSpawn();
    if (target) LookAtTarget(*target);
    if (melee.Due(targetInRange, _timer))
        _fsm.ChangeState(melee.Heavy() ? EnemyState::HeavyPunching : EnemyState::Punching);
}

// The state has no timer of its own: OnAttackAnimDone brings the thug back to Targeting.
void EnemyPreman::punchingEnter() {
    animator->PlayAttackAnim(false);
}

void EnemyPreman::punchingUpdate() {
    if (target) LookAtTarget(*target);
}

void EnemyPreman::heavyPunchingEnter() {
    animator->PlayAttackAnim(true);
}

void EnemyPreman::heavyPunchingUpdate() {
    if (target) LookAtTarget(*target);
}

void EnemyPreman::OnAttackAnimStart() {
    PlaySound("Punch Swish");
}

// Both impact operations do the same, because melee.Choose has already settled the weight of the
// blow and DealDamage reads it from there.
void EnemyPreman::OnPunchDealDamage() {
    melee.Impact(*this);
}

void EnemyPreman::OnHeavyPunchDealDamage() {
    melee.Impact(*this);
}

void EnemyPreman::OnAttackAnimDone() {
    animator->StopAttackAnim();
    const EnemyState state = _fsm.currentstate;
    // The call may come after a flinch or the way home has taken over. Going to Targeting from
    // there would break off that state, so it is done only from the two punching states.
    if (isDead || (state != EnemyState::Punching && state != EnemyState::HeavyPunching)) return;
    _fsm.ChangeState(EnemyState::Targeting);
}

void EnemyPreman::DealDamage() {
    const int blow = melee.Heavy() ? heavyDamage : damage;
    // A true answer ends the blow here: no hit sound, and no health lost.
    if (OfferBlowToBaton(blow)) return;
    PlaySound("Player Hit");
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(blow), false);
}

void EnemyPreman::AttackParry(Pentungan& bat) {
    const float returned = bat.returnDamagePercentage / 100.f * static_cast<float>(bat.batDamage());
    // Worked out before the base method runs, as that may change his health. With a return of 50
    // percent and a bat damage of 4, 2 points come back, and he flinches if he had at least 2
    // health.
    const bool flinches = returned <= static_cast<float>(health);
    EnemyBaseClass::AttackParry(bat);
    if (flinches && !isDead && melee._canFlinched) Flinch();
}

bool EnemyPreman::Punched(bool) {
    if (isDead) return true;
    const EnemyState state = _fsm.currentstate;
    // The first punch makes him wild, which raises the game-wide flag and lifts the chase limit in
    // Move. Later punches change his state only if he is walking home or leaving.
    if (!_isWild) {
        AttackTarget();
        _isWild = true;
        SetWild(true);
    } else if (state == EnemyState::WalkToSpawn) {
        AttackTarget();
    } else if (state == EnemyState::WalkToDespawn && !_onReachDespawnPoint) {
        AttackTarget();
        _isWild = true;
        SetWild(true);
    }
    // This follows the AttackTarget calls, which set isPunchable and isCombating, so the punch
    // that starts the fight already does damage.
    if (isPunchable) TakeDamage(1);
    return true;
}

void EnemyPreman::TakeDamage(int value) {
    const EnemyState state = _fsm.currentstate;
    if (isDead || state == EnemyState::Regenerating || !isCombating) return;
    // A hit that finds him still walking home counts only within half the chase distance: with a
    // maxChaseDistance of 20 it is ignored at 12 metres from the spawner and counts at 10.
    if (state == EnemyState::WalkToSpawn && FarFromHome(maxChaseDistance * 0.5f)) return;
    EnemyBaseClass::TakeDamage(value);
    PlaySound("Preman Hit");
    // Read again, because the base method may have ended his life or changed his state.
    const EnemyState now = _fsm.currentstate;
    if (isDead || now == EnemyState::Regenerating || now == EnemyState::Dead) return;
    if (now == EnemyState::WalkToSpawn) return AttackTarget();
    if (melee._canFlinched) Flinch();
}

void EnemyPreman::Flinch() {
    animator->StopAttackAnim();
    // Kept so that flinchedUpdate can tell whether a blow was interrupted.
    _lastState = _fsm.currentstate;
    _fsm.ChangeState(EnemyState::Flinched);
}

void EnemyPreman::flinchedEnter() {
    StopMoving(false);
    // Only his next impact moment sets this again, so a quick run of hits cannot hold him in one
    // flinch after another.
    melee._canFlinched = false;
    animator->PlayFlincedAnim();
    _timer = animator->GetAnimationDuration(kFlinchClip);
}

void EnemyPreman::flinchedUpdate() {
    if (!RunsOut(_timer)) return;
    const bool swinging = _lastState == EnemyState::Punching || _lastState == EnemyState::HeavyPunching;
    // A flinch during a blow goes back into the same punching state, whose enter method plays the
    // attack again.
    _fsm.ChangeState(swinging ? _lastState : EnemyState::Targeting);
}

// Going home

void EnemyPreman::walkToSpawnEnter() {
    if (nmAgent) nmAgent->speed = defaultSpeed;
    animator->StopAttackAnim();
    animator->PlayIdleAnim(false);
    // He first waits backToIdleDelay seconds where he is. Once he sets off, _timer changes its job
    // and becomes the one-second healing tick that Regen uses.
    _waitToReturnToSpawn = true;
    _timer = backToIdleDelay;
}

void EnemyPreman::walkToSpawnUpdate() {
    if (_waitToReturnToSpawn) {
        if (!RunsOut(_timer)) return;
        _timer = 1;
        if (spawner) SetDestinationToTarget(spawner);
        animator->PlayMoveAnim(false, false);
        _waitToReturnToSpawn = false;
        return;
    }
    Regen();
    if (!spawner || FlatDistance(Position(), spawner->Position()) >= distanceToTarget) return;
    StopMoving(false);
    animator->PlayIdleAnim(false);
    SnapToPosition(spawner);
    if (healthDisplay && healthDisplay->isHealthBarActive()) healthDisplay->HideHealth(false);
    _fsm.ChangeState(EnemyState::Regenerating);
}

void EnemyPreman::Regen() {
    if (!RunsOut(_timer)) return;
    _timer = 1;
    // Capped at the maximum: 95 of 100 with 10 a second gives 100, not 105.
    health = std::min(health + healPerSec, maxHealth);
    ShowHealth();
}

void EnemyPreman::regeneratingEnter() {
    _timer = 1;
}

void EnemyPreman::regeneratingUpdate() {
    Regen();
    // Tested every frame and not only on a tick, so a thug who comes home in full health goes idle
    // in the first update.
    if (health >= maxHealth) _fsm.ChangeState(EnemyState::Idle);
}

void EnemyPreman::walkToDespawnEnter() {
    if (enemySpawner && enemySpawner->GuardingArea()) enemySpawner->GuardingArea()->SetEnabled(false);
    if (enemySpawner && enemySpawner->DespawnPos()) SetDestinationToTarget(enemySpawner->DespawnPos());
    animator->PlayIdleAnim(false);
    animator->PlayMoveAnim(false, false);
}

void EnemyPreman::walkToDespawnUpdate() {
    const Ref<SceneObject> exit = enemySpawner ? enemySpawner->DespawnPos() : nullptr;
    if (!exit || FlatDistance(Position(), exit->Position()) >= distanceToTarget) return;
    // Once this is set, Punched no longer turns a wild thug back from leaving.
    _onReachDespawnPoint = true;
    StopMoving(false);
    enemySpawner->DespawnEnemy();
}

// The end

void EnemyPreman::OnDead() {
    // Set before the state changes, as ReturnToSpawn, GiveMoney and OnAttackAnimDone test it to
    // leave a dead thug where he is.
    isDead = true;
    // A cutscene while the body lies must not send it home.
    ListenForCutscenes(false);
    animator->StopAttackAnim();
    animator->SetBlendShapeEyeClosed(true);
    _fsm.ChangeState(EnemyState::Dead);
}

void EnemyPreman::deadEnter() {
    StopMoving(false);
    if (nmAgent) nmAgent->SetEnabled(false);
    if (animator->Body()) animator->Body()->SetEnabled(false);
    _timer = despawnDelay;
    if (healthDisplay) healthDisplay->HideHealth(false);
    _isWaitingForDespawn = true;
    if (hitBox) hitBox->SetEnabled(false);
    if (ragdollController) ragdollController->SetRagdoll(true);
    // A thug who is not wild leaves the game-wide flag alone, since another may have raised it.
    if (_isWild) {
        _isWild = false;
        SetWild(false);
    }
}

void EnemyPreman::deadUpdate() {
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Two waits share this state: after despawnDelay the model is hidden and the particle plays,
    // and a second later the thug himself is removed.
    if (_isWaitingForDespawn) {
        _isWaitingForDespawn = false;
        _timer = 1;
        premanModel->SetActive(false);
        if (despawnParticle) {
            // The ragdoll can come to rest away from the thug's own object, so the particle goes
            // to the body.
            if (ragdollController && ragdollController->BodyRigid()) {
                despawnParticle->Object()->SetPosition(ragdollController->BodyRigid()->Position());
            }
            despawnParticle->Play();
        }
        return;
    }
    // Keeps the removal below from running again should more frames come before the thug is gone.
    _timer = 1e9f;
    if (enemySpawner) return enemySpawner->DespawnEnemy();
    Destroy(Object());
}

void EnemyPreman::OnPlayerDie() {
    // Clearing his own flag as well puts the chase limit in Move back in force.
    _isWild = false;
    SetWild(false);
}

// The talking stand-in

void EnemyPremanSementara::Describe(Type<EnemyPremanSementara>& type) {
    using Self = EnemyPremanSementara;
    type.Field("dialoguePreman", &Self::dialoguePreman).Required();
    type.Field("enemyPreman", &Self::enemyPreman).Required();
    type.Field("dialouge", &Self::dialouge).Required();
    type.Operation("StartDialouge", &Self::StartDialouge);
    type.Operation("InitEnemyPreman", &Self::InitEnemyPreman);
}

void EnemyPremanSementara::StartDialouge() {
    dialouge->StartStartingCutscene("test-dialouge-npc");
}

void EnemyPremanSementara::InitEnemyPreman() {
    dialoguePreman->SetActive(false);
    enemyPreman->SetActive(true);
    if (const auto thug = enemyPreman->Get<EnemyPreman>()) {
        // This path does not go through Spawn, so he is set up here. The order matters:
        // InitializeEnemy ends in Idle and would undo the Targeting state that AttackTarget
        // enters.
        thug->InitializeEnemy(false);
        thug->AttackTarget();
    }
}

}  // namespace pundo
