#pragma once

#include "engine/scene/Component.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class UiGroup;

// Flashes over the whole view when the player is hurt.
class HUDPlayerHitIndicator : public Component {
public:
    enum class IndicatorState { Idle, FadeIN, FadeOUT };

    static void Describe(Type<HUDPlayerHitIndicator>& type);

    // A hit during a flash does not restart it.
    void TriggerIndicator();

private:
    void OnCreate() override;
    void OnFrame() override { _fsm.Update(); }
    void UpdateFade();

    Ref<UiGroup> canvasGroup;
    float indicatorDuration = 1;  // seconds, in and out together
    simpleFSM<IndicatorState> _fsm;
};

}  // namespace pundo
