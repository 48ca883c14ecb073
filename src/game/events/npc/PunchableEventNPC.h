#pragma once

#include "game/events/npc/NPCEventBaseClass.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class AudioSource;
class EnemyHealthDisplay;
class RagdollController;

// An event's walker whom the player's fist brings down: a punch takes all of its health, a bar shows what is left of a
// tougher one, and once down it falls limp, lies a while and goes in a puff. Each kind says what a knock-down earns
// and which of its states follows.
class PunchableEventNPC : public NPCEventBaseClass, public IPunchableObject {
public:
    static constexpr float kFallForce = 10;     // newtons on the ragdoll
    static constexpr float kFallImpulse = 100;  // newton-seconds, away from the blow
    static constexpr float kEffectLife = 3;     // seconds

    static void Describe(Type<PunchableEventNPC>& type);

    // Refused once down, or while it may not be punched.
    bool Punched(bool is1HitPunch) override;
    void OnPunched(Ref<SceneObject> punchPosition, int damage);
    void MakeUnpunchable() { _isPunchable = false; }
    bool HasBeenPunched() const { return _hasBeenPunched; }

    int maxHealth = 1;      // health points
    int currentHealth = 0;  // health points

protected:
    // At the spawn: the player to fall away from, full health, and the bar hidden until a blow lands.
    void PrepareToBeHit();
    // The health is gone: what it earns, and its fall.
    virtual void KnockedDown() = 0;
    // Stops, goes limp and is thrown away from what hit it.
    void FallDown(Ref<SceneObject> awayFrom, bool sitting, bool randomAnim);
    // The puff and the sound where the body lies; the sound outlives the walker long enough to be heard.
    void LeaveDeathEffect(Vec3 where);

    Ref<EnemyHealthDisplay> healthDisplay;
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> ragdollHips;
    Ref<SceneObject> deathEffectTemplate;
    Ref<AudioSource> despawnAudioSource;

    bool _isPunchable = true;
    bool _hasBeenPunched = false;
    bool _is1HitPunch = false;
    Ref<SceneObject> _hitPos;
    Ref<SceneObject> playerTransform;
};

}  // namespace pundo
