#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

class Image;
class Slider;

// A bar of how dirty something is. Small amounts show already: the share is raised to the power 0.7.
class HygieneBar : public Component {
public:
    enum class HygieneBarTargetEnum { Laundry };  // the business's floors

    static constexpr float kCurve = 0.7f;       // the power the dirty share is raised to
    static constexpr float _animateDur = 0.5f;  // seconds

    static void Describe(Type<HygieneBar>& type);

    void Initialize(float startingValue);
    void DisableBar();
    void OnValueChange();
    void UpdateBarVisual();
    void SetBarValue(float value);
    void AddBarValue(float value);
    void DecreaseBarValue(float value);

    float CurrentValue() const { return _currVal; }

    HygieneBarTargetEnum target = HygieneBarTargetEnum::Laundry;
    Ref<Slider> fillBar;
    Ref<Image> fillBarColor;
    Gradient barColorGradient;
    Color reachTresholdColor;

private:
    void Show(float value);

    float _currVal = 0;  // the bar's fill, 0 to 1
    Color _startingColor;
    Color _endColor;
    Tween ltID;
};

// The hygiene bar on the HUD, which follows the stains while it is shown.
class HUDHygiene : public Component {
public:
    static void Describe(Type<HUDHygiene>& type);

    void InitializeHUD() { SetWarnetBar(); }
    void SetWarnetBar();
    void DisableHUD();

    Ref<HygieneBar> warnet;
    bool isInitialize = false;

private:
    // The stains are switched on by the load, which comes after the HUD wakes.
    void OnEnable() override;
    void OnDisable() override { DisableHUD(); }
};

}  // namespace pundo
