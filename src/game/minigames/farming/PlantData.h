#pragma once

#include <string>
#include <vector>

#include "game/items/definitions/BuildItem.h"

namespace pundo {

// Saves hold the numbers.
enum class KindOfPlant {
    Kubis,
    Tomat,
    Timun,
    Semangka,
    Carrot,
    Potato,
    Mawar,
    Sunflower,
    BambooTree,
    PalmTree,
    bahanPundo
};
enum class PlantType { FoodPlant, FurniturePlant };

// One thing that a seed may grow into.
struct PlantKind {
    static void Describe(Type<PlantKind>& type);

    KindOfPlant kind = KindOfPlant::Kubis;
    float gorwDuration = 1;      // watered days
    Ref<BuildItem> droppedItem;  // what the harvest puts down; none leaves the plot ripe
};

// A bag of seeds, which a farm plot takes.
class SeedItem : public BuildItem {
public:
    static void Describe(Type<SeedItem>& type);

    // The first of that kind, or none.
    const PlantKind* GetPlantKind(KindOfPlant kind) const;
    // One of its kinds, drawn evenly; none for a seed without any.
    const PlantKind* GetHarvestItem() const;

    float growDuration = 0;  // days, shown nowhere
    std::vector<PlantKind> harvestItem;
    PlantType type = PlantType::FoodPlant;
};

// What a gift of fertiliser takes off a plant's remaining days.
struct FertilizerData {
    static void Describe(Type<FertilizerData>& type);

    Ref<BuildItem> item;
    float fertilizerValue = 1;  // days
};

// The record of one planted plot.
struct LandData {
    // A new planting: the kind is drawn from the seed's list.
    static LandData Planted(std::string landID, Ref<SeedItem> seed, float humidity);
    // From a save: the seed's first kind of that value. Empty when the seed has none.
    static std::optional<LandData> Loaded(std::string landID, Ref<SeedItem> seed, float humidity, float remaining,
                                          KindOfPlant kind, bool watered);

    void DescreaseDuration(float days) { currentDuration -= days; }
    void UpdateDuration() {
        if (currentDuration > 0) currentDuration -= 1;
    }

    std::string landID;
    float growDuration = 0;     // days
    float currentDuration = 0;  // days still needed; below 0 after much fertiliser
    float currentHumidity = 0;  // 0..100
    Ref<SeedItem> seedItem;
    PlantKind plantKind;
    bool isWatered = false;
};

}  // namespace pundo
