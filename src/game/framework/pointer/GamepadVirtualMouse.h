#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

// Keeps the gamepad's pointer away from the window's edges, and the cursor's lock in line with the scene. It switches
// its object off when it is created, and does neither until that is switched on again.
class GamepadVirtualMouse : public Singleton<GamepadVirtualMouse> {
public:
    static void Describe(Type<GamepadVirtualMouse>& type);

    void ResetCursorToCenter();

private:
    void InitializeAwake() override { SetActive(false); }
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDeviceChangedListener();

    float padding = 20;  // canvas units
};

}  // namespace pundo
