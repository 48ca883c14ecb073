/*
 * Finds the pickable items inside its box collider and tells each placed one that the thing below
 * it was picked up. MakeAllRBNonKinematic sets no rigidbody itself; the response lies in
 * ObjBelowPickedUp.
 */
#include "game/items/world/RigidbodyKinematicerScript.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {

void RigidbodyKinematicerScript::Describe(Type<RigidbodyKinematicerScript>& type) {
    type.Operation("MakeAllRBNonKinematic", &RigidbodyKinematicerScript::MakeAllRBNonKinematic);
}

void RigidbodyKinematicerScript::MakeAllRBNonKinematic() {
    const auto box = Get<BoxCollider>();
    const Ref<SceneObject> self = Object();
    // An overlap reports colliders, not items, so an item with three colliders can turn up three
    // times. This list keeps it to one call.
    std::vector<Ref<PickablesScript>> handled;
    for (const Ref<Collider>& inside : Physics::OverlapBox(Position() + box->Center(), self->WorldScale() * box->Size(),
                                                           self->Rotation(), LayerMask::Only(ItemLayers::kPickable))) {
        const auto pickable = inside->Get<PickablesScript>();
        // The script's own box and items that are not placed are passed over.
        if (inside == box || !pickable || !pickable->IsPlaced() || Contains(handled, pickable)) continue;
        pickable->ObjBelowPickedUp();
        handled.push_back(pickable);
    }
}

}  // namespace pundo
