#pragma once

#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/player/interaction/GenericHoverableScript.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

class Land;
class Wateringcan;

// Takes fertiliser for a growing plot, and tells when the look rests on it; a short glance away goes unnoticed.
class OnTriggerFertilize : public OnTriggerGiveItem, public IHoverableObject {
public:
    static void Describe(Type<OnTriggerFertilize>& type);

    void Hovered() override;
    void Unhovered() override;
    bool IsHovered() const { return hover.IsHovered(); }

    Event<> OnHovered;
    Event<> OnUnhovered;

private:
    float unhoveredExecuteDelay = 0;  // seconds
    HoverWithDelay hover;
};

// Picks a ripe plot.
class OnTriggerHarvest : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerHarvest>& type);

    void Execute() override;

private:
    Ref<Land> land;
};

// What the watering can pours onto: a plot that is still dry today.
class WateringInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<WateringInteract>& type);

    bool CanBeWatered() const;
    void Interacted(const ToolStroke& stroke) override;

    Event<> onInteract;

private:
    Ref<Land> landObject;
};

// A tap that fills the watering can.
class WaterSource : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<WaterSource>& type);

    void Interacted(const ToolStroke& stroke) override;
    void Refill(Ref<Wateringcan> can);

    Event<> onInteract;

private:
    int fillAmount = 3;  // charges
};

// The tap's prompt: it fills the can in the hand.
class WaterSourceInteract : public TriggerEventBaseClass {
public:
    static void Describe(Type<WaterSourceInteract>& type);

    void Execute() override;

private:
    Ref<WaterSource> waterSource;
};

}  // namespace pundo
