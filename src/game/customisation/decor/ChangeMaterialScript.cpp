/*
 * Offers a material swap as a named operation that takes no arguments, so the model, slot and
 * material all come from the fields set in data.
 */
#include "game/customisation/decor/ChangeMaterialScript.h"

#include "engine/data/Type.h"
#include "engine/render/Model.h"

namespace pundo {

void ChangeMaterialScript::Describe(Type<ChangeMaterialScript>& type) {
    type.Field("skinnedMeshRenderer", &ChangeMaterialScript::skinnedMeshRenderer).Required();
    type.Field("index", &ChangeMaterialScript::index);
    type.Field("materialToChange", &ChangeMaterialScript::materialToChange);
    type.Operation("ChangeMaterial", &ChangeMaterialScript::ChangeMaterial);
}

void ChangeMaterialScript::ChangeMaterial() {
    // The index is passed on as it is, without a range check here.
    skinnedMeshRenderer->SetMaterial(index, materialToChange);
}

}  // namespace pundo
