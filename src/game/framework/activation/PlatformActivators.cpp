/*
 * Switches lists of objects by input device, by platform or by build. The gamepad component sets
 * its state when enabled and then follows the input manager's event until disabled. The other two
 * set theirs on the first frame, and the platform one again whenever its SetState is called.
 */
#include "game/framework/activation/PlatformActivators.h"

#include "game/framework/input/InputManager.h"

namespace pundo {

void GamepadControlGameobjectActivator::Describe(Type<GamepadControlGameobjectActivator>& type) {
    type.Field("activeOnMouseKeyboard", &GamepadControlGameobjectActivator::activeOnMouseKeyboard);
    type.Field("activeOnGamepad", &GamepadControlGameobjectActivator::activeOnGamepad);
}

void GamepadControlGameobjectActivator::OnEnable() {
    // The subscription below brings only later changes, so the present device is read here; this
    // also catches up with a change made while the component was disabled.
    SetState(InputManager::IsGamepad());
    InputManager::Instance()->OnControlDeviceChanged.Add(this, &GamepadControlGameobjectActivator::SetState);
}

void GamepadControlGameobjectActivator::OnDisable() {
    // The input manager may already be gone, and then there is no subscription left to remove.
    if (const auto input = InputManager::Existing()) input->OnControlDeviceChanged.RemoveOwner(this);
}

void GamepadControlGameobjectActivator::SetState(bool isGamepad) {
    SetAllActive(activeOnMouseKeyboard, !isGamepad);
    SetAllActive(activeOnGamepad, isGamepad);
}

void MobilePCGameObjectActivator::Describe(Type<MobilePCGameObjectActivator>& type) {
    type.Field("activeOnMobile", &MobilePCGameObjectActivator::activeOnMobile);
    type.Field("activeOnPC", &MobilePCGameObjectActivator::activeOnPC);
    type.Operation("SetState", &MobilePCGameObjectActivator::SetState);
}

void MobilePCGameObjectActivator::SetState(bool isMobile) {
    SetAllActive(activeOnMobile, isMobile);
    SetAllActive(activeOnPC, !isMobile);
}

void InternalBuildGameobjectActivator::Describe(Type<InternalBuildGameobjectActivator>& type) {
    type.Field("objectsInInternalBuild", &InternalBuildGameobjectActivator::objectsInInternalBuild);
}

}  // namespace pundo
