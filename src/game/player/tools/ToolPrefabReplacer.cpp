/*
 * Puts a copy of the item for the player's current tier of a tool at pos and then removes the
 * placeholder. The swap waits until the GameManager is initialized, and without a GameManager it
 * does not happen.
 */
#include "game/player/tools/ToolPrefabReplacer.h"

#include "engine/physics/RigidBody.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"

namespace pundo {

void ToolPrefabReplacer::Describe(Type<ToolPrefabReplacer>& type) {
    type.Field("pos", &ToolPrefabReplacer::pos).Required();
    type.Field("placeholderInScene", &ToolPrefabReplacer::placeholderInScene);
    type.Field("toolType", &ToolPrefabReplacer::toolType);
}

void ToolPrefabReplacer::OnFirstFrame() {
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize({this, &ToolPrefabReplacer::Replace});
}

void ToolPrefabReplacer::Replace() {
    const ToolsContainerClass* tool = ToolsManager::Instance()->GetToolContainer(toolType);
    const Ref<BuildItem> item = tool ? tool->GetCurrTool() : nullptr;
    // A locked or unlisted tool has no current item, so the placeholder stays.
    if (!item) return;
    const Ref<SceneObject> copy = Instantiate(item->Prefab(), pos);
    Destroy(copy->Get<InteractableHeldPickableBaseClass>());
    copy->SetLocalPose(Vec3(0), kNoRotation);
    copy->SetLocalScale(Vec3(1));
    copy->SetLayerWithChildren(0);
    // Gravity and collisions do not move a kinematic body, so the copy stays where it was put.
    if (const auto body = copy->Get<RigidBody>()) body->SetKinematic(true);
    Destroy(placeholderInScene);
}

}  // namespace pundo
