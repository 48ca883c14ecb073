/*
 * Looks a paint up by its id and sets its material on one slot of a model. PutOn is the shared
 * path: it finds the paint in the scene's table and checks the model and the slot before it
 * changes anything. PaintApplyMaterialModel goes through it on its first frame.
 */
#include "game/customisation/paint/PaintColorManager.h"

#include "engine/render/Model.h"

namespace pundo {

void PaintTextureColor::Describe(Type<PaintTextureColor>& type) {
    type.Field("paintID", &PaintTextureColor::paintID);
    type.Field("mat", &PaintTextureColor::mat);
}

void PaintColorManager::Describe(Type<PaintColorManager>& type) {
    type.Field("paintColors", &PaintColorManager::paintColors);
}

const PaintTextureColor* PaintColorManager::GetPaint(const std::string& id) const {
    return FindBy(paintColors, &PaintTextureColor::paintID, id);
}

bool PaintColorManager::PutOn(const std::string& paintID, Model* mesh, int matIdx) {
    const PaintTextureColor* paint = Instance()->GetPaint(paintID);
    // Slots run from 0 to SlotCount() - 1: a model with 2 slots takes 0 and 1 and refuses 2.
    if (!paint || !mesh || matIdx < 0 || matIdx >= mesh->SlotCount()) return false;
    mesh->SetMaterial(matIdx, paint->mat);
    return true;
}

void PaintApplyMaterialModel::Describe(Type<PaintApplyMaterialModel>& type) {
    type.Field("paintID", &PaintApplyMaterialModel::paintID).Names("paint");
    type.Field("mesh", &PaintApplyMaterialModel::mesh);
    type.Field("matIdx", &PaintApplyMaterialModel::matIdx);
}

void PaintApplyMaterialModel::OnFirstFrame() {
    if (!paintID.empty() && mesh) PaintColorManager::PutOn(paintID, mesh.Get(), matIdx);
}

}  // namespace pundo
