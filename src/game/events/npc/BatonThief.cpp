/*
 * Holds the steps that thieves of different kinds share when they are struck and brought down.
 * Striker finds who dealt the blow, TakeBlow lowers the health and tells whether any is left,
 * FallLimp hands the body to the ragdoll, and LeaveInAPuff reports the end. The health, the
 * ragdoll and the despawn list belong to the caller and are passed in.
 */
#include "game/events/npc/BatonThief.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

void BatonThief::Describe(Type<BatonThief>& type) {
    type.Base<NPCEventBaseClass>();
}

Ref<SceneObject> BatonThief::Striker(const Ref<EnemyTargetInteractable>& toolTarget) const {
    Ref<SceneObject> attacker = toolTarget ? toolTarget->LastSource() : Ref<SceneObject>{};
    if (!attacker) {
        if (const auto player = PlayerScript::Existing()) attacker = player->Body();
    }
    return attacker;
}

bool BatonThief::TakeBlow(const Ref<EnemyHealthDisplay>& healthDisplay, float& health, int damage) {
    // This changes the caller's own value. Health of 20 struck twice for 10 reaches 0, which
    // already counts as down.
    health -= static_cast<float>(damage);
    if (healthDisplay) {
        AudioManager::Instance()->PlaySFXAtPoint("Hit Enemy", Position());
        healthDisplay->DisplayHealth();
        healthDisplay->UpdateHealthUI(health);
    }
    return health <= 0;
}

void BatonThief::FallLimp(const Ref<RagdollController>& ragdoll, Ref<SceneObject> attacker, float force) {
    StopMoving(false);
    if (_nmAgent) _nmAgent->ResetPath();
    if (_anim && _anim->animController) {
        _anim->animController->Pose();
        // The animator is switched off before the ragdoll goes on, so that the two do not both
        // move the body.
        _anim->animController->SetEnabled(false);
    }
    if (ragdoll) ragdoll->SetRagdoll(true, attacker, force);
}

void BatonThief::LeaveInAPuff(std::vector<Callback<>>& onDespawn, PermanentNotifID warning,
                              const Ref<SceneObject>& particle, const Ref<SceneObject>& particlePosition,
                              float particleLife) {
    // The calls run over a copy, because a callback may change the list and upset the loop.
    // Clearing it afterwards keeps a second pass from telling the same listeners again.
    for (const Callback<>& call : std::vector(onDespawn)) call();
    onDespawn.clear();
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(warning);
    if (particle) {
        const Vec3 at = particlePosition ? particlePosition->Position() : Position();
        Destroy(Instantiate(particle, at, kNoRotation), particleLife);
    }
}

}  // namespace pundo
