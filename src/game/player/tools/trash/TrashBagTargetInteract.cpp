/*
 * Keeps the pose a piece of trash was created with and restores it, with the collider on, each
 * time the piece is enabled; collecting it switches it off and tells the listeners.
 */
#include "game/player/tools/trash/TrashBagTargetInteract.h"

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace pundo {

void TrashBagTargetInteract::Describe(Type<TrashBagTargetInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("trashValue", &TrashBagTargetInteract::trashValue);
    type.Field("OnCleaned", &TrashBagTargetInteract::OnCleaned);
}

void TrashBagTargetInteract::OnCreate() {
    TargetInteractablePickableBaseClass::OnCreate();
    _originalPosition = Position();
    _originalRotation = Object()->Rotation();
}

void TrashBagTargetInteract::OnEnable() {
    Object()->SetPose(_originalPosition, _originalRotation);
    if (const auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void TrashBagTargetInteract::Interacted(const ToolStroke&) {
    SetActive(false);
    OnCleaned.Raise();
    OnCleaned.RemoveAll();
    // Replaces the "Held" layer that TrashBagTool set for the flight. The piece is already
    // inactive here, so this relies on the search including inactive objects.
    SetRendererLayer(0);
}

void TrashBagTargetInteract::SetRendererLayer(int layer) {
    for (const Ref<Model>& model : Object()->GetAllInChildren<Model>(Search::WithInactive))
        model->Object()->SetLayer(layer);
}

}  // namespace pundo
