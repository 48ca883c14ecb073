#pragma once

#include "engine/scene/Layers.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// A bed, in which the player skips to the other half of the day. Only the clock moves: the business day stays.
class OnTriggerInteractSleep : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractSleep>& type);

    void Execute() override;
    // Whether the bed stands on a sleeping place.
    bool CheckRaycastAreaTidur() const;
    // To the evening, wherever the bed stands, and without counting as sleep.
    void SleepDaySkipToNight();

private:
    void FadeThrough(Callback<> atFullBlack);
    void Sleep();
    Routine WakeUp();

    LayerMask raycastLayerMask;
};

}  // namespace pundo
