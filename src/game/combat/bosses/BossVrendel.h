#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/combat/bosses/BossBaseClass.h"
#include "game/framework/simpleFSM.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class Animator;
class AudioSource;
class BossVrendelProjectile;
class ParticleEmitter;
class RigidBody;

// The hidden boss who never walks: from one spot he lobs a few projectiles at the player in high arcs, then
// vanishes in a burst and comes back on another spot, until his health is gone.
class BossVrendel : public BossBaseClass, public IPunchableObject {
    using Self = BossVrendel;

public:
    enum class BossState { Idle, Targeting, Dead };

    static void Describe(Type<BossVrendel>& type);

    void InitializeEnemy(bool reset) override;
    void AttackTarget() override;
    void OnDead() override;
    bool Punched(bool is1HitPunch) override;
    // The throw clip's release.
    void AnimEventSpawnProjectile();
    // The launch velocity that rises h above the start and comes down on the target. A target above that apex
    // raises the apex to its height, so that the arc still reaches it.
    static Vec3 CalculateParabolicVelocity(Vec3 start, Vec3 target, float h);
    void PlayParticle();
    void PlayParticle2();

    BossState State() const { return _fsm.currentstate; }
    int Spot() const { return currStandingPosIdx; }
    int ShotsHere() const { return projectileShotPerPos; }

    Event<> onDead;

private:
    void OnFrame() override;
    void IdleEnter();
    void IdleUpdate();
    void TargetingEnter();
    void TargetingUpdate();
    void Teleport();

    std::vector<Ref<SceneObject>> standingPosList;
    Vec2 projectileShotPerPosRand{2, 4};    // whole numbers: from x up to y - 1
    int projectileShotPerPos = 0;           // shots at this spot, drawn from projectileShotPerPosRand
    Vec2 delayBetweenProjectileRand{1, 2};  // seconds, drawn anew between the two
    float delayBetweenProjectile = 0;       // seconds
    Vec2 delayBeforeTeleportRand{2, 3};     // seconds, drawn anew between the two
    float delayBeforeTeleport = 0;          // seconds
    Ref<SceneObject> teleportParticle;
    std::vector<Ref<ParticleEmitter>> teleportParticleList;
    Ref<SceneObject> teleportParticle2;
    std::vector<Ref<ParticleEmitter>> teleportParticle2List;
    Ref<BossVrendelProjectile> projectilePrefab;
    Ref<SceneObject> projectileSpawnPos;
    float projectileHeight = 3;   // metres of the arc's apex above the hand
    float projectileDamage = 10;  // health points
    float projectileMaxDur = 5;   // seconds a projectile lives
    Ref<Animator> anim;
    Ref<AudioSource> sfx;

    simpleFSM<BossState> _fsm;
    int currStandingPosIdx = 0;  // index of the spot it stands at
    int shotCount = 0;           // shots made at this spot
    float timer = 0;             // seconds at the present spot
    bool _initialised = false;
};

// One of the hidden boss's lobs: a body that hurts the player once on touching, and goes after its time.
class BossVrendelProjectile : public Component {
public:
    static void Describe(Type<BossVrendelProjectile>& type);

    void Init(float dmg, float dur, Ref<BossVrendel> owner, Vec3 velocity);
    bool HasDealtDamage() const { return hasDealtDmg; }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<SceneObject>> randomMeshList;
    Ref<RigidBody> rb;
    float projectileDamage = 0;    // health points
    float projectileDuration = 0;  // seconds before it is gone
    float timer = 0;               // seconds since it was shot
    bool hasDealtDmg = false;
    Ref<BossVrendel> boss;
};

}  // namespace pundo
