/*
 * Runs one plot from sowing to harvest, keeping its Plant, its LandData record, its prompts and
 * its info panel in step. PlantSeed obtains a record from PlantSystem and SetLand binds it;
 * watering, fertiliser and day changes then alter that record, and UpdatePlantProgress turns the
 * remaining duration into a growth state. HarvestPlant unbinds the record, drops the produce and
 * saves. A null landData means nothing is planted, though such a plot can still be watered.
 */
#include "game/minigames/farming/Land.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/farming/FarmVisuals.h"
#include "game/minigames/farming/Plant.h"
#include "game/minigames/farming/PlantSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/watering/Wateringcan.h"
#include "game/progression/Ledger.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

using State = Plant::PlantState;

constexpr float kWateringSeconds = 0.5f;

Ref<Wateringcan> HeldCan() {
    const auto player = PlayerScript::Existing();
    return player && player->pickupScript ? player->pickupScript->Held<Wateringcan>() : nullptr;
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// The required references are used without a null check throughout, while the optional panel parts
// are tested before each use.
void Land::Describe(Type<Land>& type) {
    using Self = Land;
    type.Field("landID", &Self::landID).Required();
    type.Field("plant", &Self::plant).Required();
    type.Field("plantInfo", &Self::plantInfo);
    type.Field("dividingBarUI", &Self::dividingBarUI);
    type.Field("seedIcon", &Self::seedIcon);
    type.Field("plantInfoUICanvasGroup", &Self::plantInfoUICanvasGroup);
    type.Field("ripesInfo", &Self::ripesInfo);
    type.Field("indicatorBar", &Self::indicatorBar);
    type.Field("growIndicatorSlider", &Self::growIndicatorSlider);
    type.Field("humidityIndicatorSlider", &Self::humidityIndicatorSlider);
    type.Field("plantInteract", &Self::plantInteract).Required();
    type.Field("fertilizeInteract", &Self::fertilizeInteract).Required();
    type.Field("harvestInteract", &Self::harvestInteract).Required();
    type.Field("harvestPosition", &Self::harvestPosition).Required();
    type.Field("canInteract", &Self::canInteract);
    type.Field("onWatering", &Self::onWatering);
    type.Operation("PlantSeed", &Self::PlantSeed);
    type.Operation("FertilizePlant", &Self::FertilizePlant);
    type.Operation("HarvestPlant", &Self::HarvestPlant);
    type.Operation("AddHumidity", &Self::AddHumidity);
    type.Operation("WaterLand", &Self::WaterLand);
    type.Operation("SetActivePlantInfo", &Self::SetActivePlantInfo);
}

// Binds a record, or clears the plot when given null. Clearing leaves isWatered alone, so soil
// watered today still counts as watered for a seed planted later the same day.
void Land::SetLand(LandData* record) {
    if (plantInfoUICanvasGroup) plantInfoUICanvasGroup->SetAlpha(0);
    landData = record;
    if (!record) {
        humidity = 0;
        ShowHumidity();
        plant->SetPlantModel(State::Unplanted, nullptr);
        plant->ResetState();
        plant->currentLandData = nullptr;
        plantedSeed = nullptr;
        // SetInteraction reads the plant's current state, so it has to follow the plant's reset.
        SetInteraction();
        Ripe = false;
        return;
    }
    plant->growDuration = record->growDuration;
    plant->currentLandData = record;
    plantedSeed = record->seedItem;
    humidity = record->currentHumidity;
    // The plot and its record say the same of today's watering: a loaded record brings it, a new planting takes it.
    isWatered = isWatered || record->isWatered;
    record->isWatered = isWatered;
    ShowHumidity();
    // The growing look is set first, because UpdatePlantProgress swaps these two over if the
    // record turns out to be ripe.
    Show(ripesInfo, false);
    Show(indicatorBar, true);
    if (dividingBarUI) dividingBarUI->SetDividingBar(static_cast<int>(record->growDuration));
    if (seedIcon && plantedSeed) seedIcon->SetSeedIcon(plantedSeed->ItemSprite());
    // The bar is filled before the progress update, since UpdatePlantInfo does nothing once that
    // update has set Ripe.
    UpdatePlantInfo();
    UpdatePlantProgress();
    // Needed even after UpdatePlantProgress, which leaves the prompts alone when the state has
    // neither changed nor become ripe.
    SetInteraction();
}

// An item that is not a seed, or no item, is ignored. When AddLandData returns no record, the plot
// takes the one PlantSystem finds under its landID.
void Land::PlantSeed(Ref<BuildItem> item) {
    const Ref<SeedItem> seed = dynamic_cast<SeedItem*>(item.Get());
    if (!seed) return;
    AudioManager::Instance()->PlaySFXAtPoint("Place", Object()->Position());
    LandData* record = PlantSystem::Instance()->AddLandData(LandData::Planted(landID, seed, 0));
    if (!record) record = PlantSystem::Instance()->GetLandData(landID);
    SetLand(record);
}

void Land::FertilizePlant(Ref<BuildItem> item) {
    if (!item || !landData) return;
    const FertilizerData* fertilizer = PlantSystem::Instance()->GetFertilizer(item->itemID);
    if (!fertilizer) return;
    AudioManager::Instance()->PlaySFXAtPoint("Place", Object()->Position());
    landData->DescreaseDuration(fertilizer->fertilizerValue);
    // The model and bar are refreshed here once no more than half the growing time remains: of 6,
    // a drop from 5 to 4 refreshes nothing, a drop from 4 to 3 does.
    if (landData->currentDuration <= 0 || landData->currentDuration <= landData->growDuration / 2) {
        UpdatePlantProgress();
        UpdatePlantInfo();
    }
}

// Needs a ripe plot and passes every early return before changing anything, so a refused harvest
// leaves the plant standing.
void Land::HarvestPlant() {
    if (!Ripe || !landData) return;
    if (InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, 1)) {
        return Refuse("popup-inventory-full");
    }
    // The produce and the record's pointer are copied out first, because SetLand(nullptr) clears
    // landData and both are still needed below.
    const Ref<BuildItem> produce = landData->plantKind.droppedItem;
    if (!produce) return;
    LandData* const harvested = landData;
    plant->ResetState();
    SetLand(nullptr);
    AudioManager::Instance()->PlaySFXAtPoint("Pickup", Object()->Position());
    // Among the placed items, so that a save before it is picked up keeps it.
    PlacedObjectStorage::Spawn(*produce, harvestPosition->Position());
    ResetPlantInfo();
    NotifyObtained(produce->ItemSprite());
    // Removed only after the plot and its plant have let go of the record, so neither points at it
    // by then.
    PlantSystem::Instance()->RemoveLandData(harvested);
    landData = nullptr;
    plantedSeed = nullptr;
    Ripe = false;
    Ledger::AddDailyChallenge(DailyChallengeObjEnum::HarvestTanaman);
    // Saving comes last, when the produce is placed, the record removed and the challenge counted.
    OfflineDataManager::Instance()->SaveAllData({.gather = false});
}

// Watering by hand. The check for a watered plot comes before UseSlot, so a second pour on the
// same day does not use the can.
void Land::AddHumidity() {
    if (isWatered) return;
    const Ref<Wateringcan> can = HeldCan();
    if (!can) return;
    can->UseSlot();
    WaterLand();
}

// Waters the plot without asking for a can, at most once until the next day change clears
// isWatered.
void Land::WaterLand() {
    if (isWatered) return;
    // Listeners run while isWatered is still false, so they must take the event itself as the news
    // and not ask the plot.
    onWatering.Raise();
    humidity = 0;
    isWatered = true;
    if (landData) landData->isWatered = true;
    humidityTween.Cancel();
    // The watered flag counts at once; only the humidity shown and recorded climbs, from 0 to 100
    // over half a second.
    humidityTween = Tween::Value(Object(), 0.0f, 100.0f, kWateringSeconds, {this, [this](float value) {
                                                                                humidity = std::min(value, 100.0f);
                                                                                if (landData)
                                                                                    landData->currentHumidity =
                                                                                        humidity;
                                                                                ShowHumidity();
                                                                            }});
}

// A plant grows only on a day change that finds it watered and not yet ripe; a dry day leaves its
// duration as it was. The flags are cleared last because the growth test reads them.
void Land::OnDayChange() {
    if (landData && !Ripe && isWatered) {
        // A pour still running would otherwise write its rising value over the zero set next.
        humidityTween.Cancel();
        humidity = landData->currentHumidity = 0;
        ShowHumidity();
        landData->UpdateDuration();
        UpdatePlantProgress();
        UpdatePlantInfo();
    }
    isWatered = false;
    if (landData) landData->isWatered = false;
}

// Opening makes the canvas group visible before the animation, as SetLand leaves it at alpha 0.
// Closing leaves the alpha to others.
void Land::SetActivePlantInfo(bool open) {
    if (!plantInfo) return;
    if (open) {
        if (plantInfoUICanvasGroup) plantInfoUICanvasGroup->SetAlpha(1);
        plantInfo->ButtonAnimationOpen();
    } else {
        plantInfo->ButtonAnimationClose();
    }
}

void Land::UpdatePlantProgress() {
    if (!landData) return;
    const State state = plant->SetState(landData->currentDuration);
    // The model is replaced only when the state differs from the previous one, so repeated updates
    // within a stage keep the same model.
    if (state != plant->previousState) {
        plant->SetPlantModel(state, landData);
        SetInteraction();
    }
    if (state == State::Ripe) {
        Ripe = true;
        Show(indicatorBar, false);
        Show(ripesInfo, true);
        SetInteraction();
        SetActivePlantInfo(true);
    }
    // Models differ in where their panel belongs, so the panel moves to the point the current
    // model names, and stays put if it names none.
    if (!plantInfo || !plant->currentModel) return;
    if (const auto setter = plant->currentModel->Get<PlantModelSetter>(); setter && setter->canvasPosition) {
        plantInfo->Object()->SetPosition(setter->canvasPosition->Position());
    }
}

void Land::UpdatePlantInfo() {
    if (Ripe || !plantedSeed || !landData || !growIndicatorSlider) return;
    const float grow = landData->growDuration;
    // Shows the share already grown: with 4 in all and 1 left, (4 - 1) / 4 gives 0.75. A duration
    // of zero counts as full, which avoids dividing by it.
    growIndicatorSlider->SetValue(grow > 0 ? (grow - landData->currentDuration) / grow : 1);
}

// Switching all three off first leaves exactly one prompt active for each state handled below:
// planting, fertilising while it grows, or harvesting.
void Land::SetInteraction() {
    for (const auto& each : {plantInteract, fertilizeInteract, harvestInteract}) each->SetActive(false);
    switch (plant->currentState) {
        case State::Unplanted: plantInteract->SetActive(true); break;
        case State::Seed:
        case State::Plant:
        case State::PlantDay2: fertilizeInteract->SetActive(true); break;
        case State::Ripe: harvestInteract->SetActive(true); break;
    }
}

void Land::ResetPlantInfo() {
    Show(ripesInfo, false);
    Show(indicatorBar, true);
}

void Land::DeactivePlantInfo() {
    if (plantInfoUICanvasGroup) plantInfoUICanvasGroup->SetAlpha(0);
}

// Humidity runs from 0 to 100 and the slider is given a fraction, so 50 becomes 0.5.
void Land::ShowHumidity() {
    if (humidityIndicatorSlider) humidityIndicatorSlider->SetValue(humidity / 100);
}

}  // namespace pundo
