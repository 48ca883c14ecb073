#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "game/events/npc/NPCEventBaseClass.h"

namespace pundo {

class EnemyHealthDisplay;
class EnemyTargetInteractable;
class RagdollController;
enum class PermanentNotifID;

// A thief whom the baton brings down: each blow is heard and shown on his bar, he falls limp away from whoever struck
// him, and he goes in a puff with his warning. Each kind says what he drops and what a knock-down earns.
class BatonThief : public NPCEventBaseClass {
public:
    static void Describe(Type<BatonThief>& type);

protected:
    BatonThief() = default;

    // Whoever swung the baton that his tool target felt, or else the player.
    Ref<SceneObject> Striker(const Ref<EnemyTargetInteractable>& toolTarget) const;
    // True when the blow took the last of his health.
    bool TakeBlow(const Ref<EnemyHealthDisplay>& healthDisplay, float& health, int damage);
    // Stops where he stands and falls limp, pushed by the blow.
    void FallLimp(const Ref<RagdollController>& ragdoll, Ref<SceneObject> attacker, float force);
    // Tells those who wait for him, takes his warning down and leaves a puff where he lay.
    void LeaveInAPuff(std::vector<Callback<>>& onDespawn, PermanentNotifID warning, const Ref<SceneObject>& particle,
                      const Ref<SceneObject>& particlePosition, float particleLife);
};

}  // namespace pundo
