/*
 * Lays a button over a 3D click target so that a gamepad can focus and press it. Each late frame
 * decides whether the spot is wanted, moves it over the target as the camera sees it, and then
 * takes the first focus if that is still owed. A press goes straight to the target's interactable,
 * with no raycast.
 */
#include "game/kitchen/assembling/GamepadClickSpot.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "game/kitchen/assembling/IInteractable3DObject.h"
#include "game/player/PlayerScript.h"

namespace pundo {

void GamepadClickSpot::Describe(Type<GamepadClickSpot>& type) {
    type.Base<Button>();
    type.Field("target", &GamepadClickSpot::target).Required();
    type.Field("group", &GamepadClickSpot::group).Required();
    // This only raises the flag; the focus itself is taken in a later OnLateFrame, once the spot
    // can be pressed.
    type.Operation("Focus", [](GamepadClickSpot& spot) { spot.awaitsFirstFocus = true; });
}

void GamepadClickSpot::OnEnable() {
    Button::OnEnable();
    awaitsFirstFocus = firstFocus;
}

void GamepadClickSpot::OnLateFrame() {
    const Input& input = World<Input>();
    // All three must hold: the gamepad was used last, it is not steering a pointer, and the target
    // is active.
    const bool wanted =
        input.LastDevice() == InputDevice::Gamepad && !input.IsGamepadPointerShown() && target->IsActiveAndEnabled();
    group->SetAlpha(wanted ? 1 : 0);
    if (!wanted) return;

    // The spot must be in place before the test below, which asks whether it can be pressed where
    // it now lies.
    CoverTarget();
    // The target comes into view only as the camera arrives, by when the focus has gone elsewhere.
    if (awaitsFirstFocus && Ui::PressPoint(*Object())) {
        awaitsFirstFocus = false;
        Focus();
    }
}

// It covers the target's level cross-section, which keeps it clear of the rows before and behind.
void GamepadClickSpot::CoverTarget() {
    const Camera& camera = *PlayerScript::Instance()->dialogueCameraComponent;
    const Bounds world = target->WorldBounds();
    // Projects a point given relative to the target's centre, then divides by the canvas scale:
    // screen point (960, 540) at scale 2 becomes (480, 270).
    const auto onCanvas = [&](Vec3 offset) {
        return Vec2(camera.WorldToScreen(world.Center() + offset)) / Canvas::ScreenScale();
    };
    const Vec3 across = kRight * world.Extents().x;
    const Vec3 along = kForward * world.Extents().z;

    GetRect()->SetOffset(onCanvas(Vec3(0)));
    // Each axis takes the larger of the two spans. If the width spans (80, 4) and the depth (10,
    // 50), the size is (80, 50). The absolute value keeps spans positive from whichever side the
    // camera looks.
    GetRect()->SetSize(glm::max(glm::abs(onCanvas(across) - onCanvas(-across)),  //
                                glm::abs(onCanvas(along) - onCanvas(-along))));
}

void GamepadClickSpot::OnClicked() {
    target->Get<IInteractable3DObject>()->OnInteract();
}

}  // namespace pundo
