#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// The switch on the wall. Its lever shows the state.
class LightSwitchInteraction : public TriggerEventBaseClass {
public:
    static void Describe(Type<LightSwitchInteraction>& type);
    void Execute() override;

private:
    void OnFirstFrame() override;
    void TurnLever();

    Ref<SceneObject> switchModel;
    float autoRotX = 0;  // degrees
    float onRotX = 0;    // degrees
    float offRotX = 0;   // degrees
};

}  // namespace pundo
