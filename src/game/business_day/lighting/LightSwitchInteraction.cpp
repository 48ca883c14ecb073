/*
 * Turns the wall switch: each use moves the shared LightSwitchManager on to its next state, then
 * poses the lever to match. The lever is also posed once through GameManager's initialisation
 * wait, so it shows a state before its first use.
 */
#include "game/business_day/lighting/LightSwitchInteraction.h"

#include <array>

#include "engine/data/Type.h"
#include "game/business_day/lighting/LightSwitchManager.h"
#include "game/framework/GameManager.h"

namespace pundo {

void LightSwitchInteraction::Describe(Type<LightSwitchInteraction>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("switchModel", &LightSwitchInteraction::switchModel).Required();
    type.Field("autoRotX", &LightSwitchInteraction::autoRotX);
    type.Field("onRotX", &LightSwitchInteraction::onRotX);
    type.Field("offRotX", &LightSwitchInteraction::offRotX);
}

void LightSwitchInteraction::OnFirstFrame() {
    TriggerEventBaseClass::OnFirstFrame();
    GameManager::WaitUntilInitialize({this, &LightSwitchInteraction::TurnLever});
}

void LightSwitchInteraction::Execute() {
    TriggerEventBaseClass::Execute();
    LightSwitchManager::Instance()->ChangeState();
    TurnLever();
}

void LightSwitchInteraction::TurnLever() {
    // The order must match LightSwitchStateEnum, whose number is the index: On is 1 and picks
    // onRotX.
    const std::array angles{autoRotX, onRotX, offRotX};
    switchModel->SetLocalEuler({angles.at(static_cast<int>(LightSwitchManager::Instance()->CurrState())), 0, 0});
}

}  // namespace pundo
