/*
 * Counts strokes that are strong enough and switches between a whole, a half-destroyed and a
 * destroyed look. Strokes and loaded hits both go through SetCurrentHit, which picks the look and,
 * at the end, turns off the collider and raises OnDestroyed. Objects without an id work the same
 * but neither load nor save.
 */
#include "game/items/breakables/ObjectDemolish.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void ObjectDemolish::Describe(Type<ObjectDemolish>& type) {
    using Self = ObjectDemolish;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("ObjectID", &Self::ObjectID);
    type.Field("requiredHit", &Self::requiredHit);
    type.Field("damageThresholdToHit", &Self::damageThresholdToHit);
    type.Field("hitCollider", &Self::hitCollider).Required();
    type.Field("normalObjectState", &Self::normalObjectState).Required();
    type.Field("halfDestructState", &Self::halfDestructState).Required();
    type.Field("destroyedState", &Self::destroyedState).Required();
    type.Field("OnDestroyed", &Self::OnDestroyed);
}

void ObjectDemolish::OnCreate() {
    TargetInteractablePickableBaseClass::OnCreate();
    ShowOnly(normalObjectState);
    hitCollider->SetEnabled(true);
}

void ObjectDemolish::OnFirstFrame() {
    if (!ObjectID.empty()) GameManager::WaitUntilInitialize({this, &ObjectDemolish::LoadHits});
}

void ObjectDemolish::LoadHits() {
    SetCurrentHit(OfflineDataManager::Instance()->LoadDemolishObject(ObjectID));
}

void ObjectDemolish::Interacted(const ToolStroke& stroke) {
    // A stroke without an amount counts as 0, so it passes only if the threshold is 0 or less.
    if (stroke.amount.value_or(0) < damageThresholdToHit) return Refuse("popup-bat-level-not-met");
    // Stops further strokes from raising OnDestroyed again or saving a count above requiredHit.
    if (currentHit >= requiredHit) return;
    SetCurrentHit(currentHit + 1);
    if (ObjectID.empty()) return;
    const auto save = OfflineDataManager::Instance();
    save->SaveDemolishObject(ObjectID, currentHit);
    save->MarkSaveIsRequired();
}

void ObjectDemolish::SetCurrentHit(int hit) {
    currentHit = hit;
    if (hit < requiredHit) {
        // With 4 hits required, 0 and 1 show the normal look, 2 and 3 the half-destroyed one, and
        // 4 falls through to the destroyed one. Dividing as a float leaves the rounding of an odd
        // number to RoundToInt.
        return ShowOnly(hit >= RoundToInt(static_cast<float>(requiredHit) / 2) ? halfDestructState : normalObjectState);
    }
    ShowOnly(destroyedState);
    hitCollider->SetEnabled(false);
    OnDestroyed.Raise();
}

void ObjectDemolish::ShowOnly(Ref<SceneObject> look) {
    // All three are visited, so the look shown before is switched off whatever it was.
    for (const Ref<SceneObject>& state : {normalObjectState, halfDestructState, destroyedState}) {
        state->SetActive(state == look);
    }
}

}  // namespace pundo
