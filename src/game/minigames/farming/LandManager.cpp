/*
 * Ties the farm plots to their saved records, to the clock and to the land upgrade. Once the game
 * is initialised, every plot gets its record, and from then on the day change and the land tier
 * reach the plots through here. Rain goes to the plots at once, or is held in waterOnNewDay until
 * OnChangeDay has dealt with the day change.
 */
#include "game/minigames/farming/LandManager.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/PlantSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void LandManager::Describe(Type<LandManager>& type) {
    type.Field("lands", &LandManager::lands);
    type.Operation("AutoWaterAllLand", &LandManager::AutoWaterAllLand);
    type.Operation("UnlockLand", &LandManager::UnlockLand);
}

void LandManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &LandManager::Initialize});
}

// Each plot is given its record just once here, so PlantSystem must have loaded the save by now. A
// plot without a record gets null and is empty.
void LandManager::Initialize() {
    const auto plants = PlantSystem::Instance();
    for (const Ref<Land>& land : lands) land->SetLand(plants->GetLandData(land->LandID()));
    // The plots grow here rather than each on its own, so that the rain of a new morning comes after they dried.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &LandManager::OnChangeDay);
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->FollowFeatureTierCount(BusinessFeatureIDEnum::Land, this, [this](int count) { UnlockLand(count); });
    }
}

void LandManager::OnFeatureUpgraded(BusinessFeatureIDEnum feature) {
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (feature == BusinessFeatureIDEnum::Land && upgrades) UnlockLand(upgrades->FeatureTierCount(feature));
}

void LandManager::UnlockLand(int count) {
    landUnlocked = count;
    // With a count of 2 and five plots, plots 0 and 1 are on and 2 to 4 off. A count above the
    // number of plots turns on all of them.
    for (int i = 0; i < static_cast<int>(lands.size()); ++i) lands[i]->Object()->SetActive(i < count);
}

void LandManager::AutoWaterAllLand() {
    const auto clock = DayNightManager::Existing();
    // The business turns the night into the morning before the clock starts the new day.
    if (clock && clock->IsNight() && clock->IsInDayWindow()) {
        // Water given now would be used up by the coming day change. More rain before then sets
        // the same flag, so the plots are still watered once.
        waterOnNewDay = true;
        return;
    }
    WaterNow();
}

void LandManager::WaterNow() {
    for (const Ref<Land>& land : lands) land->WaterLand();
}

void LandManager::OnChangeDay() {
    for (const Ref<Land>& land : lands) land->OnDayChange();
    if (std::exchange(waterOnNewDay, false)) WaterNow();
}

}  // namespace pundo
