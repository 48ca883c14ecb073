/*
 * Switches an ingredient's look between resting and moving under physics, and tells its listeners
 * when it first touches something. ResetVisual wipes the traces of one use, so that the look can
 * serve again.
 */
#include "game/kitchen/bowl/PundoIngredientVisual.h"

#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void PundoIngredientVisual::Describe(Type<PundoIngredientVisual>& type) {
    type.Field("ingredient", &PundoIngredientVisual::ingredient).Required();
    type.Field("tweenToPos", &PundoIngredientVisual::tweenToPos);
    type.Field("dropFromPoint", &PundoIngredientVisual::dropFromPoint);
    type.Field("visualRigidbody", &PundoIngredientVisual::visualRigidbody).Required();
}

void PundoIngredientVisual::EnablePhysics(bool enable) {
    visualRigidbody->SetKinematic(!enable);
    visualRigidbody->SetDetectCollisions(enable);
}

void PundoIngredientVisual::ResetVisual() {
    Tween::CancelAll(Object());
    onEnterBowl.RemoveAll();
    EnablePhysics(false);
    AnimationID.clear();
}

void PundoIngredientVisual::OnEnterBowl() {
    onEnterBowl.Raise();
    // Cleared after the call, so that later bumps of the same fall reach no listener twice.
    onEnterBowl.RemoveAll();
}

}  // namespace pundo
