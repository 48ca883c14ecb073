/*
 * Takes a walker from full health to a limp body. A derived kind calls PrepareToBeHit() at the
 * spawn; blows then arrive through Punched() or OnPunched(), and the one that uses up the health
 * calls the kind's KnockedDown(). FallDown() and LeaveDeathEffect() are steps for the kind to call
 * from its own states. _isPunchable and _hasBeenPunched both close the way to further blows.
 */
#include "game/events/npc/PunchableEventNPC.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

void PunchableEventNPC::Describe(Type<PunchableEventNPC>& type) {
    using Self = PunchableEventNPC;
    type.Base<NPCEventBaseClass>();
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragdollHips", &Self::ragdollHips);
    type.Field("deathEffectTemplate", &Self::deathEffectTemplate);
    type.Field("despawnAudioSource", &Self::despawnAudioSource);
}

void PunchableEventNPC::PrepareToBeHit() {
    if (const auto player = PlayerScript::Existing()) playerTransform = player->Body();
    currentHealth = maxHealth;
    // A bar assigned in the data wins over the search, which also finds one that is inactive.
    if (!healthDisplay) healthDisplay = GetInChildren<EnemyHealthDisplay>(Search::WithInactive);
    if (healthDisplay) {
        healthDisplay->SetHP(static_cast<float>(maxHealth));
        healthDisplay->HideHealth(true);
    }
}

bool PunchableEventNPC::Punched(bool is1HitPunch) {
    if (_hasBeenPunched || !_isPunchable) return false;
    _is1HitPunch = is1HitPunch;
    // The damage is the full maxHealth, so whatever health is left drops to 0 or below.
    // is1HitPunch is stored for the kind and does not change the damage.
    OnPunched(playerTransform, maxHealth);
    return true;
}

void PunchableEventNPC::OnPunched(Ref<SceneObject> punchPosition, int damage) {
    if (_hasBeenPunched || !_isPunchable || !punchPosition) return;
    _hitPos = punchPosition;
    // With maxHealth 3 and blows of 1, the first two leave 2 and 1 and show the bar, and the third
    // reaches 0 and knocks the walker down.
    currentHealth -= damage;
    if (currentHealth > 0) {
        AudioManager::Instance()->PlaySFXAtPoint("Hit Enemy", Position());
        if (healthDisplay) {
            healthDisplay->DisplayHealth();
            healthDisplay->UpdateHealthUI(static_cast<float>(currentHealth));
        }
        return;
    }
    // Set before KnockedDown(), so a blow that lands while it runs is refused.
    _hasBeenPunched = true;
    KnockedDown();
}

void PunchableEventNPC::FallDown(Ref<SceneObject> awayFrom, bool sitting, bool randomAnim) {
    if (healthDisplay) healthDisplay->HideHealth(true);
    // The order counts: the idle animation is chosen and Pose() runs while the animator is still
    // on. It is then switched off before the ragdoll takes over the body.
    StopMoving(sitting, randomAnim);
    _isPunchable = false;
    if (_anim && _anim->animController) {
        _anim->animController->Pose();
        _anim->animController->SetEnabled(false);
    }
    if (!ragdollController) return;
    ragdollController->SetRagdoll(true, Object(), kFallForce);
    const Vec3 away = awayFrom ? Flat(Position() - awayFrom->Position()) : Vec3{0};
    // A zero vector has no direction to normalise, so without awayFrom, or with it at the same
    // spot, the body just drops. From an offset of (3, 0, 4) the direction is (0.6, 0, 0.8) and
    // the impulse (60, 0, 80).
    if (Length(away) > 0.00001f && ragdollController->BodyRigid()) {
        ragdollController->BodyRigid()->AddForce(Normalized(away) * kFallImpulse, Push::Impulse);
    }
}

void PunchableEventNPC::LeaveDeathEffect(Vec3 where) {
    if (deathEffectTemplate) Destroy(Instantiate(deathEffectTemplate, where, kNoRotation), kEffectLife);
    if (despawnAudioSource) {
        // Detached from the walker, so that destroying the walker does not cut the sound off. The
        // source's object is itself destroyed after kEffectLife, so this serves one death per
        // walker.
        despawnAudioSource->Object()->SetParent({});
        despawnAudioSource->Object()->SetPosition(where);
        despawnAudioSource->Play();
        Destroy(despawnAudioSource->Object(), kEffectLife);
    }
}

}  // namespace pundo
