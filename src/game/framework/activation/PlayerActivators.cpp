/*
 * Switches objects by the saved gender and by the player's distance. The gender component waits
 * for the game manager before it reads the save. The distance component looks for the player once,
 * on its first frame, sets its objects to match, and afterwards touches them only when the player
 * crosses the radius.
 */
#include "game/framework/activation/PlayerActivators.h"

#include "game/framework/GameManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void PlayerGenderGameObjectActivator::Describe(Type<PlayerGenderGameObjectActivator>& type) {
    type.Field("objectsActiveIfMale", &PlayerGenderGameObjectActivator::objectsActiveIfMale);
    type.Operation("InitChecking", &PlayerGenderGameObjectActivator::InitChecking);
}

void PlayerGenderGameObjectActivator::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &PlayerGenderGameObjectActivator::InitChecking});
}

void PlayerGenderGameObjectActivator::InitChecking() {
    // Gender 0 turns the first list on and the second off; any other value does the reverse.
    objectsActiveIfMale.ActivateDeactivateObjects(OfflineDataManager::Instance()->gender == 0);
}

void GameobjectDistanceActivator::Describe(Type<GameobjectDistanceActivator>& type) {
    type.Field("distance", &GameobjectDistanceActivator::distance).Required();
    type.Field("checkEveryFrame", &GameobjectDistanceActivator::checkEveryFrame);
    type.Field("objectsWithinDistance", &GameobjectDistanceActivator::objectsWithinDistance);
}

void GameobjectDistanceActivator::OnFirstFrame() {
    player = FindPlayerBody();
    if (!player) return;
    isWithinRange = IsPlayerNear();
    objectsWithinDistance.ActivateDeactivateObjects(isWithinRange);
}

void GameobjectDistanceActivator::OnFrame() {
    if (!player) return;
    if (frameCounter < checkEveryFrame) {
        ++frameCounter;
    } else if (IsPlayerNear() != isWithinRange) {
        isWithinRange = !isWithinRange;
        objectsWithinDistance.ActivateDeactivateObjects(isWithinRange);
    }
}

bool GameobjectDistanceActivator::IsPlayerNear() const {
    const Vec3 offset = player->Position() - Position();
    // Compares squares, which spares a square root: with a distance of 5, an offset of (3, 0, 4)
    // gives 25 <= 25, so the edge itself counts as near.
    return Dot(offset, offset) <= distance * distance;
}

}  // namespace pundo
