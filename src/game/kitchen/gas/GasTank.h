#pragma once

#include "engine/scene/Component.h"

namespace pundo {

enum class GasTankType { Small, Medium, Large };

// A tank of cooking gas: one that the player carries, or the one installed at the cart. A unit cooks one bowl.
class GasTank : public Component {
public:
    static void Describe(Type<GasTank>& description);

    int CurrentGasVolume() const { return _currentGasVolume; }
    bool IsOutOfGas() const { return _currentGasVolume <= 0; }
    void ActiveGasTank() { _currentGasVolume = gasVolume; }
    void ReduceVolume(int amount) { _currentGasVolume -= amount; }
    void SetCurrGasVolume(int amount) { _currentGasVolume = amount; }
    void OnPickedUp() const;

    int gasVolume = 0;  // when full
    GasTankType type = GasTankType::Small;

private:
    int _currentGasVolume = 0;  // bowls' worth of gas left
};

}  // namespace pundo
