#pragma once

#include "engine/ui/widgets/Button.h"

namespace pundo {

class UiGroup;

// An unseen button that lies over one of a station's click targets while a gamepad is in use, so that the d-pad can
// step from tray to tray. Its parent must cover the screen.
class GamepadClickSpot : public Button {
public:
    static void Describe(Type<GamepadClickSpot>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnClicked() override;

    void CoverTarget();

    Ref<Collider> target;
    Ref<UiGroup> group;
    bool awaitsFirstFocus = false;
};

}  // namespace pundo
