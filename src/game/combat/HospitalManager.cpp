#include "game/combat/HospitalManager.h"

#include "game/player/PlayerScript.h"

namespace pundo {

void HospitalManager::Describe(Type<HospitalManager>& type) {
    type.Field("spawnPosition", &HospitalManager::spawnPosition);
}

void HospitalManager::SpawnPlayer() {
    if (spawnPosition)
        PlayerScript::Instance()->TeleportPlayer(spawnPosition->Position(), spawnPosition->Euler(), true, true);
}

}  // namespace pundo
