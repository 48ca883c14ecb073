/*
 * Moves the player between scenes and picks where they arrive. An interaction first passes the
 * tutorial check and, if placed objects call for it, a warning question; then Teleport asks the
 * scene loader for the target scene. On the arriving side, the loader calls the answers registered
 * here at static initialization, and they look for the teleporter whose target is the scene the
 * player came from. The manager gathers its teleporters once, in OnCreate, so lookups depend on
 * that having run.
 */
#include "game/items/interaction/kinds/ChangeSceneTeleportManager.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/quests/Quests.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {
namespace {

// Where the loader puts a player who comes through a way in (framework/scenes/SceneLoadManager.h).
[[maybe_unused]] const bool answers = SceneLoadManager::Answer({
    .hasWays = [] { return static_cast<bool>(ChangeSceneTeleportManager::Existing()); },
    .arrivalFrom = [](const std::string& originSceneName) -> Ref<SceneObject> {
        const auto ways = ChangeSceneTeleportManager::Existing();
        return ways ? ways->GetTeleportPosition(originSceneName) : nullptr;
    },
});

}  // namespace

void OnTriggerChangeSceneTeleport::Describe(Type<OnTriggerChangeSceneTeleport>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("sceneName", &OnTriggerChangeSceneTeleport::_sceneName);
    // Teleport reads this point without a null check when it forces the return position, hence the
    // required mark.
    type.Field("spawnAbisTeleportPos", &OnTriggerChangeSceneTeleport::spawnAbisTeleportPos).Required();
    type.Field("forcedHereWhenReturn", &OnTriggerChangeSceneTeleport::forcedHereWhenReturn);
    type.Field("OnChangeScene", &OnTriggerChangeSceneTeleport::OnChangeScene);
}

void OnTriggerChangeSceneTeleport::Execute() {
    // The first day cannot be saved, so the stall would not be as the player left it.
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    TriggerEventBaseClass::Execute();
    const auto store = PlacedObjectStorage::Existing();
    // With no storage, or nothing to warn about, the move happens at once. Otherwise Teleport
    // waits as the callback of the question.
    if (!store || !store->ShouldShowPopUpWarning()) return Teleport();
    UIUtilityManager::Instance()->ShowWarningQuestion("popup-ground-item-teleport-warning-desc",
                                                      {this, &OnTriggerChangeSceneTeleport::Teleport});
}

void OnTriggerChangeSceneTeleport::Teleport() {
    const auto loader = SceneLoadManager::Existing();
    if (!loader) return;
    PlaySFX("Teleport");
    // The position is filed under the scene being left, so this has to run while that scene is
    // still the active one, ahead of LoadScene.
    if (forcedHereWhenReturn) {
        loader->ForcedReturnPos(Scenes::ActiveName(), spawnAbisTeleportPos->Position(), spawnAbisTeleportPos->Euler());
    }
    OnChangeScene.Raise();
    loader->LoadScene(_sceneName, {.isTeleport = true});
    if (const auto notices = PopupTextManager::Existing()) notices->ClearAllActivePopUp();
}

void ChangeSceneTeleportManager::Describe(Type<ChangeSceneTeleportManager>& type) {
    type.Register();
}

void ChangeSceneTeleportManager::OnCreate() {
    SceneInstance::OnCreate();
    // Inactive teleporters count too, so one that is switched off can still serve as an arrival
    // point.
    teleporters = Object()->GetAllInChildren<OnTriggerChangeSceneTeleport>(Search::WithInactive);
}

Ref<SceneObject> ChangeSceneTeleportManager::GetTeleportPosition(const std::string& originSceneName,
                                                                 bool returnNullIfNotFound) const {
    // If two teleporters lead to the same scene, the earlier one in the list wins.
    for (const auto& teleporter : teleporters) {
        if (teleporter->SceneName() == originSceneName) return teleporter->spawnAbisTeleportPos;
    }
    // The empty check also protects the front() call below.
    if (returnNullIfNotFound || teleporters.empty()) return nullptr;
    return teleporters.front()->spawnAbisTeleportPos;
}

}  // namespace pundo
