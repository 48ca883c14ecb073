#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputActionSet.h"
#include "game/framework/Singleton.h"
#include "game/framework/input/PlayerActions.h"

namespace pundo {

// The player's controls, whichever device they come from: InputManager::Instance()->jumpInputAction->Pressed().
class InputManager : public Singleton<InputManager>, public PlayerActions {
public:
    enum class ActionMapEnum { Main, UI };

    static void Describe(Type<InputManager>& type);

    // The last input came from a gamepad.
    static bool IsGamepad();
    Ref<InputActionSet> InputActions() const { return generalInputActions; }
    // What to show for an action on the device in use: "E", "LMB" or a gamepad button's sprite tag. Empty when the
    // action is unknown or has no such binding.
    std::string BindingLabel(std::string_view actionName) const;
    // The same as a key cap or a button, to stand in a text. On a touch screen, the picture of the on-screen button
    // for the action, where there is one.
    std::string BindingPicture(std::string_view actionName) const;
    // Keyboard and mouse count as one: their hints look alike.
    static InputDevice HintDevice();

    Vec2 GetMouseLookInput() const { return mouseLookInputAction->Vector(); }
    Vec2 GetControllerLookInput() const { return controllerLookInputAction->Vector(); }
    Vec2 GetLookInput(bool useInvert = true, bool bypassDisableMouseLook = false) const;
    bool LookIsGamepad() const { return GetControllerLookInput() != Vec2(); }
    Vec2 GetMovementInput() const { return movementInputAction->Vector(); }
    // Negative for the next item, positive for the one before.
    float GetItemChangeInput() const;
    // 1 to 5, or -1.
    int GetSelectItemInput() const;
    Vec2 GetInvestigateRotationInput(bool useInvert) const;
    float GetInvestigateZoomInput() const { return investigateZoomAction->Axis(); }

    // Both maps end up enabled, whichever is asked for.
    void SwitchActionMap(ActionMapEnum map);
    void SwitchActionMapBuildMode(bool isBuildMode);
    void RefreshUiInputModule();

    bool invertVerticalLook = false;
    bool disableMouseLook = false;
    Event<bool> OnControlDeviceChanged;  // carries whether a gamepad is now in use
    Event<> onHintDeviceChanged;         // texts that name keys show them again

private:
    void InitializeAwake() override;
    void OnFrame() override;
    void SetMapEnabled(std::string_view name, bool on);
    Vec2 Inverted(Vec2 look, bool useInvert) const;

    Ref<InputActionSet> generalInputActions;
    Ref<InputActionSet> mobileUiInputActions;
    bool isGamepad = false;  // as last announced
    InputDevice hintDevice = InputDevice::Keyboard;
};

}  // namespace pundo
