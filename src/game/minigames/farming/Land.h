#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class DividingBarUI;
class Plant;
class SeedItem;
class Slider;
class UiGroup;
class UISeedIcon;
struct LandData;

// One farm plot: empty, then growing a little on each watered day, then ripe for the harvest. Only one of its three
// interactions is there at a time.
class Land : public Component {
public:
    static void Describe(Type<Land>& type);

    // None empties the plot.
    void SetLand(LandData* record);
    void PlantSeed(Ref<BuildItem> item);
    void FertilizePlant(Ref<BuildItem> item);
    void HarvestPlant();
    // From the watering can: one charge of it for a plot that is still dry today.
    void AddHumidity();
    void WaterLand();
    bool CanBeWatered() const { return !isWatered; }
    bool isMaxHumidity() const { return humidity >= 100; }
    void SetActivePlantInfo(bool open);
    void UpdatePlantProgress();
    void UpdatePlantInfo();
    void SetInteraction();
    void ResetPlantInfo();
    void DeactivePlantInfo();
    // A watered plant grows a day; then the plot is dry again.
    void OnDayChange();

    const std::string& LandID() const { return landID; }
    const LandData* Record() const { return landData; }
    bool IsRipe() const { return Ripe; }
    bool IsWatered() const { return isWatered; }
    float Humidity() const { return humidity; }

    Event<> onWatering;

private:
    void ShowHumidity();

    std::string landID;
    Ref<Plant> plant;
    LandData* landData = nullptr;  // the plant system's record
    Ref<AnimationOpenClose> plantInfo;
    Ref<DividingBarUI> dividingBarUI;
    Ref<UISeedIcon> seedIcon;
    Ref<UiGroup> plantInfoUICanvasGroup;
    Ref<SceneObject> ripesInfo;
    Ref<SceneObject> indicatorBar;
    Ref<Slider> growIndicatorSlider;
    Ref<Slider> humidityIndicatorSlider;
    Ref<SceneObject> plantInteract;
    Ref<SceneObject> fertilizeInteract;
    Ref<SceneObject> harvestInteract;
    Ref<SceneObject> harvestPosition;
    bool canInteract = true;  // kept for data; nothing reads it

    bool Ripe = false;
    bool isWatered = false;  // since the last day change
    float humidity = 0;      // 0..100
    Ref<SeedItem> plantedSeed;
    Tween humidityTween;
};

}  // namespace pundo
