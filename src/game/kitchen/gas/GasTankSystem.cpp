/*
 * Holds the gas that cooking uses up, and keeps the tank model and the gauge in step with it. A
 * new tank and a loaded save both go through Install, which fills the one GasTank component and
 * shows the model for its size. UseGasTank drains it and puts the model away when it runs dry.
 * _isUIShown records whether the gauge is open, which decides if it plays its opening animation
 * and if usage updates it.
 */
#include "game/kitchen/gas/GasTankSystem.h"

#include "engine/data/Type.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/gas/GasIndicatorUI.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffWork.h"

namespace pundo {

void GasTankSystem::Describe(Type<GasTankSystem>& type) {
    type.Field("gasTank", &GasTankSystem::gasTank).Required();
    type.Field("smallTank", &GasTankSystem::smallTank).Required();
    type.Field("mediumTank", &GasTankSystem::mediumTank).Required();
    type.Field("largeTank", &GasTankSystem::largeTank).Required();
    type.Field("indicatorUI", &GasTankSystem::indicatorUI).Required();
    type.Field("deactivateUIDelay", &GasTankSystem::deactivateUIDelay);
    type.Operation("AddGasTank", [](GasTankSystem& gas, Ref<SceneObject> tank) { gas.AddGasTank(tank); });
    type.Operation("ShowIndicatorUI", &GasTankSystem::ShowIndicatorUI);
    type.Operation("HideIndicatorUI", &GasTankSystem::HideIndicatorUI);
}

void GasTankSystem::OnCreate() {
    SceneInstance::OnCreate();
    indicatorUI->HideUI(true);
    // The flag starts out true, so it has to be brought in line with the gauge that was just
    // hidden.
    _isUIShown = false;
    for (const Ref<SceneObject>& tank : {smallTank, mediumTank, largeTank}) tank->SetActive(false);
}

// The type may come from a cast of a saved number, so a value outside the enum can get here. It
// falls through to null, which Install refuses.
Ref<SceneObject> GasTankSystem::GetGasTank(GasTankType type) const {
    switch (type) {
        case GasTankType::Small: return smallTank;
        case GasTankType::Medium: return mediumTank;
        case GasTankType::Large: return largeTank;
    }
    return nullptr;
}

void GasTankSystem::AddGasTank(Ref<SceneObject> tankObj) {
    const auto tank = tankObj->Get<GasTank>();
    if (!tank) return;
    AddGasTank(tank->type, tank->gasVolume);
    UpdateIndicatorDisplay();
    Tutorials::Report(Deed::GasRefilled);
}

void GasTankSystem::AddGasTank(GasTankType type, int gasVolume) {
    // A new tank is full, so its volume serves as both the full amount and the amount left. If
    // Install refuses it, the held item is kept.
    if (!Install(type, gasVolume, gasVolume)) return;
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    StaffWork::AskCooks();
}

// The checks come before any change, so a refused tank leaves the installed one as it was.
bool GasTankSystem::Install(GasTankType type, int fullVolume, int volumeLeft) {
    const Ref<SceneObject> visual = GetGasTank(type);
    if (!visual || volumeLeft <= 0) return false;

    // The old model goes off before the new one comes on. When a tank is replaced by one of the
    // same size both are the same object, and the other order would hide it.
    PutTankAway();
    gasTank->type = type;
    gasTank->gasVolume = fullVolume;
    gasTank->SetCurrGasVolume(volumeLeft);
    _currentTankVisual = visual;
    visual->SetActive(true);
    indicatorUI->SetTarget(*visual);
    return true;
}

void GasTankSystem::PutTankAway() {
    // The reference is cleared along with hiding the model, so a second call does nothing.
    if (const auto visual = std::exchange(_currentTankVisual, nullptr)) visual->SetActive(false);
}

void GasTankSystem::UseGasTank(int usage) {
    if (IsGasTankEmpty()) return;
    // The volume may drop below zero, as with a usage of 3 when 2 are left; IsOutOfGas counts that
    // as empty too.
    gasTank->ReduceVolume(usage);
    if (IsGasTankEmpty()) {
        PutTankAway();
        // Running dry brings up the empty notice even if the gauge was hidden.
        UpdateIndicatorDisplay();
    }
    if (_isUIShown) indicatorUI->UpdateCapacityDisplay(gasTank->CurrentGasVolume(), gasTank->gasVolume, true);
}

void GasTankSystem::UpdateIndicatorDisplay() {
    if (IsGasTankEmpty()) {
        // The opening animation plays only when the gauge was hidden; one that is already open
        // just changes its content.
        indicatorUI->ShowEmptyGasNotice(!_isUIShown);
    } else {
        indicatorUI->ShowCapacity(gasTank->CurrentGasVolume(), gasTank->gasVolume, !_isUIShown);
    }
    _isUIShown = true;
}

void GasTankSystem::ShowIndicatorUI() {
    // Cancelled even when the gauge is already open, or a hide requested earlier would still close
    // it.
    delayedHide.Cancel();
    if (!_isUIShown) UpdateIndicatorDisplay();
}

void GasTankSystem::HideIndicatorUI() {
    // Repeated calls during the wait don't restart it. _isUIShown stays true until the delay ends,
    // so usage still updates the gauge meanwhile.
    if (!_isUIShown || delayedHide.IsRunning()) return;
    delayedHide = Delay(deactivateUIDelay, [this] {
        _isUIShown = false;
        indicatorUI->HideUI(false);
    });
}

GasSystemData GasTankSystem::Save() const {
    return {static_cast<int>(gasTank->type), gasTank->gasVolume, gasTank->CurrentGasVolume()};
}

void GasTankSystem::Load(const GasSystemData& data) {
    // Goes straight to Install, so loading neither destroys the held item nor calls on the cooks.
    // A save with no gas left installs nothing.
    Install(static_cast<GasTankType>(data.tankType), data.gasVolume, data.currentGasVolume);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "gas",
    .load =
        [](OfflineDataManager& save) {
            if (const auto gas = GasTankSystem::Existing()) gas->Load(save.Part<KitchenSaved>().gasSystemData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a gas system there is nothing to gather, and the saved part keeps the values
            // it had.
            if (auto gas = GasTankSystem::Existing()) save.Part<KitchenSaved>().gasSystemData = gas->Save();
        },
});

}  // namespace

}  // namespace pundo
