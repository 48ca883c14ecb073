#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/minigames/farming/PlantData.h"

namespace pundo {

// The growing thing on a plot: one model for each stage, from a template.
class Plant : public Component {
public:
    enum class PlantState { Unplanted, Seed, Plant, PlantDay2, Ripe };

    static void Describe(Type<Plant>& type);

    // The stage for so many days still needed.
    PlantState SetState(float remaining);
    void SetPlantModel(PlantState state, const LandData* record);
    void ResetState() { currentState = previousState = PlantState::Unplanted; }

    float growDuration = 0;  // days
    PlantState currentState = PlantState::Unplanted;
    PlantState previousState = PlantState::Unplanted;
    Ref<SceneObject> currentModel;
    const LandData* currentLandData = nullptr;

private:
    Ref<SceneObject> seedModel;
    Ref<SceneObject> plantModel;
    Ref<SceneObject> plantDay2Model;
    Ref<SceneObject> ripeModel;
};

// On every stage's template: it shows the food or the furniture version, and says where the plot's panel goes.
class PlantModelSetter : public Component {
public:
    static void Describe(Type<PlantModelSetter>& type);

    void SetFoodPlantModel();
    void SetFurniturePlantModel();
    void SetLandData(const LandData& record) { onLandSet.Raise(record); }

    Ref<SceneObject> foodPlantModel;
    Ref<SceneObject> furniturePlantModel;
    Ref<SceneObject> canvasPosition;
    Event<const LandData&> onLandSet;  // from code: a record is not written in data
};

// On a ripe template: it hangs copies of the produce's model at its points.
class PlantRipeModelAttacher : public Component {
public:
    static void Describe(Type<PlantRipeModelAttacher>& type);

    void InitializeModel(const LandData& record);

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> spawnModelPositions;
    Ref<PlantModelSetter> plantModelSetter;
    Ref<BuildItem> lastProduce;
};

}  // namespace pundo
