/*
 * Centres the pointer on the first frame and sets the cursor's lock, which is then set again at
 * each change of control device. Late in each frame, a visible gamepad pointer that has strayed
 * into the margin is moved back.
 */
#include "game/framework/pointer/GamepadVirtualMouse.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/menu/MainMenuManager.h"

namespace pundo {

void GamepadVirtualMouse::Describe(Type<GamepadVirtualMouse>& type) {
    type.Field("padding", &GamepadVirtualMouse::padding);
}

void GamepadVirtualMouse::OnFirstFrame() {
    ResetCursorToCenter();
    // Called directly because the event only reports later changes.
    OnDeviceChangedListener();
    InputManager::Instance()->OnControlDeviceChanged.Add(this, &GamepadVirtualMouse::OnDeviceChangedListener);
}

void GamepadVirtualMouse::ResetCursorToCenter() {
    Input& input = World<Input>();
    input.WarpPointer(input.ScreenSize() / 2.0f);
}

void GamepadVirtualMouse::OnDeviceChangedListener() {
    if (MainMenuManager::HasInstance()) World<Input>().SetCursorLocked(false);
    // This comes second so that the player's answer overrides the menu's. An empty answer leaves
    // the lock alone.
    if (const auto enabled = ThePlayer::IsCursorEnabled()) World<Input>().SetCursorLocked(!*enabled);
}

void GamepadVirtualMouse::OnLateFrame() {
    Input& input = World<Input>();
    if (!input.IsGamepadPointerShown()) return;
    // Padding of 20 at a scale of 1.5 gives a margin of 30.
    const Vec2 margin(padding * Canvas::ScreenScale());
    const Vec2 inside = glm::clamp(input.PointerPosition(), margin, input.ScreenSize() - margin);
    if (inside != input.PointerPosition()) input.WarpPointer(inside);
}

}  // namespace pundo
