/*
 * Turns a left click in the 3D view into an action on the object under the pointer.
 * MiniGameKuahInputManager casts a ray from the dialogue camera and calls OnInteract on what it
 * hits, through the shared interface, so it needs no knowledge of trays or boards. A tray then
 * asks the table for its ingredient, while a board raises its event.
 */
#include "game/kitchen/broth_table/TableTargets.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Outline.h"
#include "engine/ui/UiQueries.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/screens/TableLabels.h"
#include "game/player/PlayerScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void IngredientKuahObject::Describe(Type<IngredientKuahObject>& type) {
    type.Field("ingredient", &IngredientKuahObject::ingredient);
    type.Field("outline", &IngredientKuahObject::outline).Required();
    type.Field("gerobak", &IngredientKuahObject::gerobak).Required();
    type.Field("canvas", &IngredientKuahObject::canvas).Required();
}

void IngredientKuahObject::EnableInteraction(bool enable) {
    // The flag and the outline change together, so an outlined tray is one that answers clicks.
    _interactionEnable = enable;
    outline->SetShown(enable);
}

void IngredientKuahObject::OnInteract() {
    // Tested before the slots, so a disabled tray stays silent instead of showing the notice about
    // full slots.
    if (!_interactionEnable) return;
    if (gerobak->AreSlotsFull()) return Refuse("kuah-minigame-reach-max-ingredients", {.bypassStopNotify = true});
    gerobak->TakeIngredient(ingredient);
}

void InteractSliceBoard::Describe(Type<InteractSliceBoard>& type) {
    type.Field("onInteract", &InteractSliceBoard::onInteract);
}

void MiniGameKuahInputManager::Describe(Type<MiniGameKuahInputManager>& type) {
    type.Field("raycastMask", &MiniGameKuahInputManager::raycastMask);
}

void MiniGameKuahInputManager::OnFrame() {
    const Input& input = World<Input>();
    // A click over a UI element stops here, or it would also reach the object behind that element.
    if (!EnableInput || !input.Pressed(MouseButton::Left) || Ui::ObjectAt(input.PointerPosition())) return;
    const Camera& camera = *PlayerScript::Existing()->dialogueCameraComponent;
    const RayHit hit = Physics::Raycast(camera.ScreenRay(input.PointerPosition()), kInfinity, raycastMask);
    // A miss, or a hit on an object without the interface, leaves the target null and the click
    // does nothing.
    if (const auto target = hit ? hit.object->Get<IInteractable3DObject>() : nullptr) target->OnInteract();
}

}  // namespace pundo
