/*
 * Casts a ray from the camera while active, outlines the object it hits, and destroys that object
 * when the delete key is pressed. The Outline component added to the target doubles as the record
 * of what is selected, so removing the outline also ends the selection. Activating can first shut
 * the placer and selector on the same object, so that building and erasing do not run together.
 */
#include "game/items/building_kit/ObjectRemover.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Outline.h"
#include "game/items/building_kit/ObjectSelector.h"
#include "game/items/placement/ObjectPlacer.h"

namespace pundo {

void ObjectRemover::Describe(Type<ObjectRemover>& type) {
    using Self = ObjectRemover;
    type.Field("cam", &Self::cam);
    type.Field("hitLayers", &Self::hitLayers);
    type.Field("ignoredTags", &Self::ignoredTags);
    type.Field("maxHitDistance", &Self::maxHitDistance);
    type.Field("removeInScreenCenter", &Self::removeInScreenCenter);
    type.Field("shouldDisablePlacer", &Self::shouldDisablePlacer);
    type.Field("useCustomOutlineColor", &Self::useCustomOutlineColor);
    type.Field("outlineColor", &Self::outlineColor);
    type.Field("toggleKey", &Self::Toggle_Key);
    type.Field("deleteKey", &Self::Delete_key);
    type.Operation("Activate", &Self::Activate);
}

void ObjectRemover::OnFirstFrame() {
    // A camera set in the data wins over the main one. With neither, OnFrame still handles the
    // toggle key but selects nothing.
    if (!cam) cam = Camera::Main();
    if (!cam) Log::Error("Missing Camera, please add one");
}

void ObjectRemover::OnFrame() {
    const Input& input = World<Input>();
    // Read before the check of isActive, since the key must also work while the remover is off.
    if (input.Pressed(Toggle_Key)) Activate(!isActive);
    if (!isActive || !cam) return;
    // The selection is refreshed before the delete key is read, so a press acts on this frame's
    // aim.
    UpdateSelection();
    if (!selection || !input.Pressed(Delete_key)) return;
    Log::Info("Removed {}", selection->Object()->Name());
    Destroy(selection->Object());
}

void ObjectRemover::Activate(bool val) {
    isActive = val;
    // Switching off takes the outline with it, or the last target would stay lit.
    if (!val) return ResetSelectedObject();
    if (!shouldDisablePlacer) return;
    // The selector's Toggle also reaches the placer, but this call covers an object that has a
    // placer and no selector.
    if (const auto placer = Get<ObjectPlacer>()) placer->Toggle(false);
    if (const auto selector = Get<ObjectSelector>()) selector->Toggle(false);
}

void ObjectRemover::UpdateSelection() {
    const RayHit hit = Physics::Raycast(AimRay(*cam, removeInScreenCenter), maxHitDistance, hitLayers);
    if (!hit) return ResetSelectedObject();
    // Staying on the same object keeps its outline; otherwise it would be removed and fade in anew
    // on every frame.
    if (hasIgnoreTag(hit.bodyObject->Tag()) || (selection && selection->Object() == hit.bodyObject)) return;
    // Has to come before selection is overwritten, or the old outline would stay on its object
    // with nothing pointing to it.
    ResetSelectedObject();
    selection = hit.bodyObject->Add<Outline>();
    if (useCustomOutlineColor) selection->color = outlineColor;
    selection->FadeIn();
}

void ObjectRemover::ResetSelectedObject() {
    // Clears the field and destroys the outline component alone; the object it was on remains.
    if (selection) Destroy(std::exchange(selection, {}));
}

void ObjectRemover::RemoveIgnoreTag(const std::string& tag) {
    RemoveFirst(ignoredTags, tag);
}

bool ObjectRemover::hasIgnoreTag(const std::string& tag) const {
    return Contains(ignoredTags, tag);
}

}  // namespace pundo
