#pragma once

#include "game/framework/Singleton.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/gas/GasTank.h"

namespace pundo {

class GasIndicatorUI;

// The cart's gas: the installed tank and the gauge above it.
class GasTankSystem : public SceneInstance<GasTankSystem> {
public:
    static void Describe(Type<GasTankSystem>& type);

    bool IsGasTankEmpty() const { return gasTank->IsOutOfGas(); }
    // Bowls' worth.
    int GasLeft() const { return gasTank->CurrentGasVolume(); }
    void UseGasTank(int usage);
    // Both use up the item in the player's hand, and discard the gas that was left.
    void AddGasTank(Ref<SceneObject> tankObj);
    void AddGasTank(GasTankType type, int gasVolume);
    // The model that stands at the cart; empty for a size that does not exist.
    Ref<SceneObject> GetGasTank(GasTankType type) const;

    void UpdateIndicatorDisplay();
    void ShowIndicatorUI();
    // After a delay.
    void HideIndicatorUI();

    GasSystemData Save() const;
    void Load(const GasSystemData& data);

private:
    void OnCreate() override;

    bool Install(GasTankType type, int fullVolume, int volumeLeft);
    void PutTankAway();

    Ref<GasTank> gasTank;
    Ref<SceneObject> smallTank, mediumTank, largeTank;
    Ref<GasIndicatorUI> indicatorUI;
    float deactivateUIDelay = 4;  // seconds
    Ref<SceneObject> _currentTankVisual;
    bool _isUIShown = true;
    Tween delayedHide;
};

}  // namespace pundo
