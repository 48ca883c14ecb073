/*
 * Registers with the scene loader during static initialisation, so that a wake-up request moves
 * the player to the spawn point's position and rotation.
 */
#include "game/combat/HospitalManager.h"

#include "game/framework/scenes/SceneLoadManager.h"
#include "game/player/PlayerScript.h"

namespace pundo {
namespace {

// Where the loader wakes a fallen player (framework/scenes/SceneLoadManager.h).
[[maybe_unused]] const bool answers = SceneLoadManager::Answer({
    .wakeInHospital =
        [] {
            // In a scene without a hospital the request does nothing here.
            if (const auto hospital = HospitalManager::Existing()) hospital->SpawnPlayer();
        },
});

}  // namespace

void HospitalManager::Describe(Type<HospitalManager>& type) {
    type.Field("spawnPosition", &HospitalManager::spawnPosition);
}

void HospitalManager::SpawnPlayer() {
    if (spawnPosition)
        PlayerScript::Instance()->TeleportPlayer(spawnPosition->Position(), spawnPosition->Euler(), true, true);
}

}  // namespace pundo
