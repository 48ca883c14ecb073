/*
 * Describes seeds and what they may grow into, and builds the record of a planted plot. A new
 * planting draws one of the seed's kinds, while a loaded one looks up the kind that was saved.
 * Either way the record holds its own copy of the kind.
 */
#include "game/minigames/farming/PlantData.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {

void PlantKind::Describe(Type<PlantKind>& type) {
    type.Field("kind", &PlantKind::kind);
    type.Field("gorwDuration", &PlantKind::gorwDuration);
    type.Field("droppedItem", &PlantKind::droppedItem);
}

void SeedItem::Describe(Type<SeedItem>& type) {
    type.Base<BuildItem>();
    type.Field("growDuration", &SeedItem::growDuration);
    type.Field("harvestItem", &SeedItem::harvestItem);
    type.Field("type", &SeedItem::type);
}

const PlantKind* SeedItem::GetPlantKind(KindOfPlant kind) const {
    for (const PlantKind& each : harvestItem) {
        if (each.kind == kind) return &each;
    }
    return nullptr;
}

const PlantKind* SeedItem::GetHarvestItem() const {
    if (harvestItem.empty()) return nullptr;
    // The upper bound has to be exclusive: with three entries the index may be 0, 1 or 2. A kind
    // listed twice among three comes up two times in three.
    return &harvestItem[Random::Int(0, static_cast<int>(harvestItem.size()))];
}

void FertilizerData::Describe(Type<FertilizerData>& type) {
    type.Field("item", &FertilizerData::item);
    type.Field("fertilizerValue", &FertilizerData::fertilizerValue);
}

LandData LandData::Planted(std::string landID, Ref<SeedItem> seed, float humidity) {
    LandData data{.landID = std::move(landID), .currentHumidity = humidity, .seedItem = seed};
    // A seed without kinds leaves the default PlantKind, which takes 1 day and drops nothing.
    if (const PlantKind* kind = seed->GetHarvestItem()) data.plantKind = *kind;
    data.growDuration = data.currentDuration = data.plantKind.gorwDuration;
    return data;
}

std::optional<LandData> LandData::Loaded(std::string landID, Ref<SeedItem> seed, float humidity, float remaining,
                                         KindOfPlant kind, bool watered) {
    const PlantKind* found = seed->GetPlantKind(kind);
    if (!found) return std::nullopt;
    // The full duration comes from the seed's present data and only the remaining days from the
    // save, so a changed gorwDuration shifts the stages of plants already growing.
    return LandData{.landID = std::move(landID),
                    .growDuration = found->gorwDuration,
                    .currentDuration = remaining,
                    .currentHumidity = humidity,
                    .seedItem = seed,
                    .plantKind = *found,
                    .isWatered = watered};
}

}  // namespace pundo
