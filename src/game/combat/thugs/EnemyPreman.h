#pragma once

#include <string>
#include <vector>

#include "game/combat/enemies/EnemyBaseClass.h"
#include "game/combat/enemies/MeleeCycle.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class ParticleEmitter;
class QuestDialogScript;

// A street thug who guards a spot by day. Sighted, he comes up and asks for money; paid, he walks off; refused or
// punched, he fights. Punched first, he turns wild: he chases without limit, and the player can do nothing else.
class EnemyPreman : public EnemyBaseClass, public IPunchableObject {
    using Self = EnemyPreman;

public:
    static void Describe(Type<EnemyPreman>& type);

    void Spawn(Ref<SceneObject> spawnPos, Ref<EnemySpawner> spawner) override;
    void InitializeEnemy(bool reset) override;
    void onPlayerSighted() override;
    void AttackTarget() override;
    void Move() override;
    void TakeDamage(int value) override;
    void OnDead() override;
    void DealDamage() override;
    bool Punched(bool is1HitPunch) override;

    void ApproachTarget();
    void TalkToTarget();
    void StartDialogue();
    void ReturnToSpawn();
    void Regen();
    void OnPlayerDie();
    // The answer to the demand, from the cutscene's choices.
    void GiveMoney(bool isGiven);
    // -1 when there is nothing to ask.
    int GetPayValue() const;
    std::string GetRandomStartingDialog() const;
    std::string GetRandomEndingDialog() const;

    // The clips' events.
    void OnAttackAnimStart();
    void OnPunchDealDamage();
    void OnHeavyPunchDealDamage();
    void OnAttackAnimDone();

    EnemyState State() const { return _fsm.currentstate; }
    // The amount he asks for this time.
    float RequestedPayAmount();
    bool IsWild() const { return _isWild; }
    bool IsWaitingForDespawn() const { return _isWaitingForDespawn; }
    Ref<SceneObject> Home() const { return spawner; }

    float heavyAttackChance = 20;  // percent
    float maxChaseDistance = 10;   // metres from home
    float backToIdleDelay = 2;     // seconds

protected:
    void walkToDespawnEnter() override;
    void walkToDespawnUpdate() override;
    void walkToSpawnEnter() override;
    void walkToSpawnUpdate() override;
    void approachTargetUpdate() override;
    void targetingEnter() override;
    void targetingUpdate() override;
    void punchingEnter() override;
    void punchingUpdate() override;
    void heavyPunchingEnter() override;
    void heavyPunchingUpdate() override;
    void flinchedEnter() override;
    void flinchedUpdate() override;
    void regeneratingEnter() override;
    void regeneratingUpdate() override;
    void deadEnter() override;
    void deadUpdate() override;
    void AttackParry(Pentungan& bat) override;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Flinch();
    void ListenForCutscenes(bool on);
    bool FarFromHome(float limit) const;

    Ref<SceneObject> premanModel;
    Ref<ParticleEmitter> despawnParticle;
    std::vector<float> payValue;
    Ref<QuestDialogScript> dialogue;
    Ref<SceneObject> spawner;

    simpleFSM<EnemyState> _fsm;
    float _timer = 0;  // seconds
    MeleeCycle melee;
    EnemyState _lastState = EnemyState::Idle;
    bool _waitToReturnToSpawn = false;
    bool _hasInteractWithPlayer = false;
    bool _isWaitingForDespawn = false;
    bool _isWild = false;
    bool _onReachDespawnPoint = false;
    float _requestedPayAmount = 0;  // Lp
    bool _isPayDrawn = false;
    bool _isDialogueStarted = false;
    bool _initialised = false;
};

// A thug of a scripted scene who talks first and is then swapped for one who fights.
class EnemyPremanSementara : public Component {
public:
    static void Describe(Type<EnemyPremanSementara>& type);

    void StartDialouge();
    void InitEnemyPreman();

private:
    Ref<SceneObject> dialoguePreman;
    Ref<SceneObject> enemyPreman;
    Ref<QuestDialogScript> dialouge;
};

}  // namespace pundo
