/*
 * Shows a planted crop as one model at a time and dresses that model for its crop. SetState turns
 * the remaining days into a stage, and SetPlantModel swaps in that stage's template and picks the
 * food or furniture version. For a ripe crop it also passes the record on through
 * PlantModelSetter's event, on which PlantRipeModelAttacher hangs copies of the produce.
 */
#include "game/minigames/farming/Plant.h"

#include "engine/data/Type.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

void Plant::Describe(Type<Plant>& type) {
    type.Field("seedModel", &Plant::seedModel).Required();
    type.Field("plantModel", &Plant::plantModel).Required();
    type.Field("plantDay2Model", &Plant::plantDay2Model).Required();
    type.Field("ripeModel", &Plant::ripeModel).Required();
    type.Field("growDuration", &Plant::growDuration);
}

// Splits growDuration into thirds, so that field must be set first. With 6 days, 6 and 5 remaining
// give Seed, 4 and 3 Plant, 2 and 1 PlantDay2, and 0 or less Ripe. With 1 day the plant goes from
// Seed straight to Ripe.
Plant::PlantState Plant::SetState(float remaining) {
    const float g = growDuration;
    PlantState state = PlantState::Ripe;
    if (remaining > g * 0.6666667f) {
        state = PlantState::Seed;
    } else if (remaining > g * 0.33333334f) {
        state = PlantState::Plant;
    } else if (remaining > 0) {
        state = PlantState::PlantDay2;
    }
    // Both fields move on every call, so two calls within one stage leave them equal.
    previousState = currentState;
    currentState = state;
    return state;
}

void Plant::SetPlantModel(PlantState state, const LandData* record) {
    if (currentModel) Destroy(currentModel);
    // Cleared before the switch, since Unplanted returns from it and must not keep a reference to
    // the destroyed model.
    currentModel = nullptr;
    Ref<SceneObject> stage;
    switch (state) {
        case PlantState::Unplanted: return;
        case PlantState::Seed: stage = seedModel; break;
        case PlantState::Plant: stage = plantModel; break;
        case PlantState::PlantDay2: stage = plantDay2Model; break;
        case PlantState::Ripe: stage = ripeModel; break;
    }
    currentModel = Instantiate(stage, Object());
    currentModel->SetLocalPose(Vec3(0), kNoRotation);
    const auto setter = currentModel->Get<PlantModelSetter>();
    if (!setter) return;
    // Without a record or a seed the food version is shown.
    const bool furniture = record && record->seedItem && record->seedItem->type == PlantType::FurniturePlant;
    furniture ? setter->SetFurniturePlantModel() : setter->SetFoodPlantModel();
    // This comes last because it raises onLandSet, for which the attacher on the ripe template has
    // to be subscribed already.
    if (state == PlantState::Ripe && record) setter->SetLandData(*record);
}

void PlantModelSetter::Describe(Type<PlantModelSetter>& type) {
    type.Field("foodPlantModel", &PlantModelSetter::foodPlantModel);
    type.Field("furniturePlantModel", &PlantModelSetter::furniturePlantModel);
    type.Field("canvasPosition", &PlantModelSetter::canvasPosition);
}

void PlantModelSetter::SetFoodPlantModel() {
    if (foodPlantModel) foodPlantModel->SetActive(true);
    if (furniturePlantModel) furniturePlantModel->SetActive(false);
}

void PlantModelSetter::SetFurniturePlantModel() {
    if (foodPlantModel) foodPlantModel->SetActive(false);
    if (furniturePlantModel) furniturePlantModel->SetActive(true);
}

void PlantRipeModelAttacher::Describe(Type<PlantRipeModelAttacher>& type) {
    type.Field("spawnModelPositions", &PlantRipeModelAttacher::spawnModelPositions);
    type.Field("plantModelSetter", &PlantRipeModelAttacher::plantModelSetter).Required();
}

void PlantRipeModelAttacher::OnCreate() {
    plantModelSetter->onLandSet.Add(this, &PlantRipeModelAttacher::InitializeModel);
}

void PlantRipeModelAttacher::InitializeModel(const LandData& record) {
    const Ref<BuildItem> produce = record.plantKind.droppedItem;
    if (!produce || !produce->Prefab()) return;
    lastProduce = produce;
    // Only the first model found in the prefab is copied, and of it only the mesh; further parts
    // of the produce do not appear.
    const std::vector<Model*> models = Model::InTree(*produce->Prefab());
    if (models.empty()) return;
    const Model& first = *models.front();
    const SceneObject& root = *produce->Prefab();
    // Where that part sits in the produce: a bloom stays at the top of its stem.
    const Vec3 offset = root.PointToLocal(first.Object()->Position());
    for (const Ref<SceneObject>& point : spawnModelPositions) {
        const Ref<SceneObject> copy = SceneObject::Create(first.Object()->Name(), point);
        // The offset is in the prefab's own space: a part 0.4 above the prefab's root hangs 0.4
        // above each point. The part's own rotation is not carried over.
        copy->SetLocalPose(offset, kNoRotation);
        copy->Add<Model>([&](Model& model) { model.SetShapes({first.GetMesh()}); });
    }
}

}  // namespace pundo
