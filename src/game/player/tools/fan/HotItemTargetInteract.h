#pragma once

#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

class HUDHotItem;

// A customer's bowl that has been set alight and must be fanned cool. It shows its heat instead of an outline.
class HotItemTargetInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<HotItemTargetInteract>& type);

    // Whoever lights it hears of the end through OnHotItemCleared.
    void Initialize(float heat);
    void Interacted(const ToolStroke& stroke) override;
    void Hovered() override { ShowHeat(true); }
    void Unhovered() override { ShowHeat(false); }
    void ReduceHeat(int amount);
    bool IsHeating() const { return isHeating; }

    Event<> OnHotItemCleared;

private:
    void ShowHeat(bool shown);
    void FinishCooling();

    Ref<HUDHotItem> heatHUD;
    int currHeatValue = 0;  // heat points
    bool isHeating = false;
};

}  // namespace pundo
