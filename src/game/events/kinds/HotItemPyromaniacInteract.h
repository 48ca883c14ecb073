#pragma once

#include "engine/core/Event.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

class HUDHotItem;

// The rubbish that the fire lady leaves burning on the cart. It smokes until its time runs out and then catches
// fire, which drives every customer off and keeps new ones away; the fan cools it, smoking or burning. It stands on
// the volume in which the cart is used, so that a fan aimed anywhere at the cart reaches it.
class HotItemPyromaniacInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<HotItemPyromaniacInteract>& type);

    void Initialize();
    void TriggerFire();
    // The fan's cooling comes as the stroke's amount.
    void Interacted(const ToolStroke& stroke) override;
    void ReduceHeat(int amount);
    void UpdateUI();
    void FinishCooling();
    void TriggerAllCustomersAngry();
    void Hovered() override;
    void Unhovered() override;
    bool IsBurning() const { return isBurning; }
    bool IsProcessActive() const { return isProcessActive; }
    int CurrentHeat() const { return currHeatValue; }

    int startingHeatValue = 10;   // heat points
    float timeBeforeIgnite = 20;  // seconds
    Event<> OnIgnited;
    Event<> OnExtinguished;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowParts(bool trash, bool smoke, bool fire);

    Ref<SceneObject> trashVisual;
    Ref<SceneObject> smokeParticle;
    Ref<SceneObject> fireParticle;
    Ref<HUDHotItem> heatHUD;
    Ref<SceneObject> sfxJalan;

    int currHeatValue = 0;  // heat points
    float igniteTimer = 0;  // seconds
    bool isProcessActive = false;
    bool isBurning = false;
};

}  // namespace pundo
